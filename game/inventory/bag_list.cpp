/*
 * Ties each bag in memory to its save store. An item is resolved to a master index through the
 * template list of the bag's kind, and each change then goes to the entry list and to the store's
 * records before the store is written. Equipment finds its record by position within its kind,
 * stacks find theirs by master index. Removing or updating looks the record up first and gives up
 * when there is none, so the bag is not changed alone.
 */
#include "game/inventory/bag_list.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/item_stats.h"
#include "game/inventory/tool_item_save_data.h"

BagList::~BagList() = default;

// A null object and one without BaseItemStats both give an empty name, so a caller that must not
// match on empty names tests for the component first, as searchDurable does.
std::string itemNameOf(const bk::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    const BaseItemStats* stats = object->getComponent<BaseItemStats>();
    return stats != nullptr ? stats->Name() : std::string();
}

// Null until _itemList is set. The bag's kind picks the list, so the same index means a different
// item in each kind of bag.
const ItemList::TemplateList* BagList::masterList() const {
    if (_itemList == nullptr) {
        return nullptr;
    }
    return &_itemList->listOf(itemKind());
}

int BagList::indexByName(const std::string& name, const char* emptyNote) const {
    const ItemList::TemplateList* list = masterList();
    if (list == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const bk::GameObject* t = (*list)[i].get();
        // Empty places are skipped but still counted, because the result must be a position in the
        // master list: in {A, null, B}, B is 2.
        if (t == nullptr) {
            if (emptyNote != nullptr) {
                bk::Log::info("i:" + std::to_string(i) + emptyNote);
            }
            continue;
        }
        const BaseItemStats* stats = t->getComponent<BaseItemStats>();
        if (stats != nullptr && stats->Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- equipment ----

EquipmentBagList::DurableItem::DurableItem(bk::GameObject* itemObject, int itemIndex, int durable)
    : _itemObject(itemObject) {
    // Uses the setters so that their clamping also holds for a newly made piece.
    setItemIndex(itemIndex);
    setDurable(durable);
}

void EquipmentBagList::initBagList() {
    _list.clear();
}

bool EquipmentBagList::isAddItem(const bk::GameObject* /*object*/, int n) const {
    // The sum is taken in 64 bits so that a huge n cannot wrap round and seem to fit. With 98
    // pieces one more fits, two do not.
    return static_cast<int64_t>(_list.size()) + n <= MAX_EQUIPMENT_NUM;
}

bool EquipmentBagList::addDurableItem(bk::GameObject* item, int durable, ConstData::ITEM_KIND kind,
                                      bool save) {
    // Both refusals come before the append, so a failed add leaves bag and store as they were.
    if (!isAddItem(item, 1)) {
        return false;
    }
    const int index = searchItemListIndex(item);
    if (index < 0) {
        return false;
    }
    // The piece goes last in the bag and its record last in the file, so both are the last of
    // their kind and their positions agree.
    _list.emplace_back(item, index, durable);
    if (save) {
        EquipmentSaveData& store = EquipmentSaveData::Instance();
        store.createEquipmentData(index, durable, kind);
        store.Save();
    }
    return true;
}

void EquipmentBagList::removeDurableItem(int bagIndex, ConstData::ITEM_KIND kind) {
    EquipmentSaveData& store = EquipmentSaveData::Instance();
    // bagIndex counts pieces of one kind, filePos counts all records. With records weapon, armour,
    // weapon, weapon position 1 is file position 2.
    const int filePos = store.searchEquipmentIndex(bagIndex, kind);
    if (filePos < 0) {
        bk::Log::error("削除する同じ装備アイテムがセーブにない!");
        return;
    }
    // The record lookup says nothing about the bag's length, and erasing past the end is
    // undefined, so the position is tested separately.
    if (bagIndex < 0 || bagIndex >= static_cast<int>(_list.size())) {
        return;
    }
    // Piece and record go together; later ones of the kind move down by one on both sides and stay
    // paired.
    _list.erase(_list.begin() + bagIndex);
    store.removeEquipmentData(filePos);
    store.Save();
}

void EquipmentBagList::removeDurableItemInBagIndex(int bagIndex, ConstData::ITEM_KIND kind) {
    removeDurableItem(bagIndex, kind);
}

void EquipmentBagList::updateDurableItem(int bagIndex, int /*oldDurable*/, int newDurable,
                                         ConstData::ITEM_KIND kind) {
    if (bagIndex < 0) {
        bk::Log::error("更新する同じ装備アイテムがない!");
        return;
    }
    EquipmentSaveData& store = EquipmentSaveData::Instance();
    const int filePos = store.searchEquipmentIndex(bagIndex, kind);
    if (filePos < 0) {
        bk::Log::error("更新する同じ装備アイテムがセーブにない!");
        return;
    }
    // A record whose piece is not in the bag: nothing to show the new value on.
    if (bagIndex >= static_cast<int>(_list.size())) {
        bk::Log::error("更新する同じ装備アイテムがない!");
        return;
    }
    _list[static_cast<size_t>(bagIndex)].setDurable(newDurable);
    store._equipmentList[static_cast<size_t>(filePos)].setDurable(newDurable);
    store.Save();
}

namespace {
// Among equal pieces the earliest wins: for one name with durabilities 10, 7, 7, asking for 7
// gives position 1. The component test keeps a nameless object from matching an entry whose name
// is also empty.
int searchDurable(const std::vector<EquipmentBagList::DurableItem>& list,
                  const bk::GameObject* object, int durable) {
    if (object == nullptr || object->getComponent<BaseItemStats>() == nullptr) {
        return -1;
    }
    const std::string name = itemNameOf(object);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Durable() == durable && itemNameOf(list[i].ItemObject()) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
}  // namespace

template <class Stats, ITEM_KIND BagKind>
int PieceBagList<Stats, BagKind>::searchItemListIndex(const bk::GameObject* object) const {
    // Testing for `Stats` before the name keeps an item of another kind out, even if its name
    // stands in this bag's master list.
    if (object == nullptr || object->getComponent<Stats>() == nullptr) {
        return -1;
    }
    return indexByName(itemNameOf(object));
}

template <class Stats, ITEM_KIND BagKind>
int PieceBagList<Stats, BagKind>::searchDurableItemIndex(const bk::GameObject* object,
                                                         int durable) const {
    return searchDurable(_list, object, durable);
}

// The member bodies are in this source file, so other sources can link only the instantiations
// listed here.
template class PieceBagList<WeaponStats, ITEM_KIND::WEAPON>;
template class PieceBagList<ArmorStats, ITEM_KIND::ARMOR>;

// ---- stacks ----

MultipleItemBagList::MultipleItem::MultipleItem(bk::GameObject* itemObject, int itemIndex, int num)
    : _itemObject(itemObject) {
    setItemIndex(itemIndex);
    setNum(num);
}

void MultipleItemBagList::MultipleItem::setNum(int value) {
    // 120 becomes 99 and -3 becomes 0.
    _num = std::clamp(value, 0, MAX_MULTIPLE_NUM);
}

void MultipleItemBagList::initBagList() {
    _list.clear();
}

// Gives a position, not a yes or no: 0 is a hit, so callers compare with 0 instead of testing for
// truth.
int MultipleItemBagList::isExistItem(int itemIndex) const {
    for (size_t i = 0; i < _list.size(); ++i) {
        if (_list[i].ItemIndex() == itemIndex) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool MultipleItemBagList::isAddItem(const bk::GameObject* object, int n) const {
    if (object == nullptr) {
        return false;
    }
    const int index = searchItemListIndex(object);
    if (index < 0) {
        return false;
    }
    const int pos = isExistItem(index);
    const int64_t held = pos < 0 ? 0 : _list[static_cast<size_t>(pos)].Num();
    // An item has one stack and no overflow into a second: with 95 held, 4 more fit and 5 do not.
    return static_cast<int64_t>(n) + held <= MAX_MULTIPLE_NUM;
}

void MultipleItemBagList::addMultipleItem(bk::GameObject* item, int n, ConstData::ITEM_KIND kind,
                                          bool save) {
    // Adding nothing or a negative count would make an empty stack or take items away.
    if (n <= 0 || !isAddItem(item, n)) {
        return;
    }
    const int index = searchItemListIndex(item);
    if (index < 0) {
        return;
    }
    const int pos = isExistItem(index);
    bk::Log::info("addMultipleItem:itemIndex:" + std::to_string(index));
    bk::Log::info("addMultipleItem:existIndex:" + std::to_string(pos));
    ToolItemSaveData& store = ToolItemSaveData::Instance();
    if (pos < 0) {
        _list.emplace_back(item, index, n);
        // `save` is read only here; an existing stack has its record updated or created whatever
        // its value.
        if (save) {
            store.createMultipleData(index, n, kind);
        }
    } else {
        MultipleItem& stack = _list[static_cast<size_t>(pos)];
        stack.setNum(stack.Num() + n);
        if (ToolItemSaveData::ToolData* rec = store.searchMultipleDatas(index, kind)) {
            // Copies the bag's total instead of adding n, so a record that differed from the stack
            // agrees with it again.
            rec->setNum(stack.Num());
        } else {
            // A stack without a record gets one, so the two stay tied.
            store.createMultipleData(index, stack.Num(), kind);
        }
    }
    store.Save();
}

void MultipleItemBagList::removeMultipleItem(bk::GameObject* item, int n,
                                             ConstData::ITEM_KIND kind) {
    if (n < 0) {
        return;
    }
    const int index = searchItemListIndex(item);
    if (index < 0) {
        return;
    }
    const int pos = isExistItem(index);
    if (pos < 0) {
        return;
    }
    ToolItemSaveData& store = ToolItemSaveData::Instance();
    // Found before the stack is touched; without a record the stack keeps its count.
    const int filePos = store.searchToolIndex(index, kind);
    if (filePos < 0) {
        bk::Log::error("道具セーブの中にない!");
        return;
    }
    MultipleItem& stack = _list[static_cast<size_t>(pos)];
    const int64_t left = static_cast<int64_t>(stack.Num()) - n;
    if (left <= 0) {
        // Taking 5 from a stack of 3 leaves -2 and ends here. The erase makes `stack` invalid, so
        // this branch must not use it afterwards.
        _list.erase(_list.begin() + pos);
        store.removeMultipleData(filePos);
    } else {
        stack.setNum(static_cast<int>(left));
        store._toolList[static_cast<size_t>(filePos)].setNum(stack.Num());
    }
    store.Save();
}

// Compares object names, not the translated names used for the master index, and so needs no stats
// component.
int MultipleItemBagList::searchBagListIndexByObjectName(const bk::GameObject* object) const {
    if (object == nullptr) {
        return -1;
    }
    for (size_t i = 0; i < _list.size(); ++i) {
        const bk::GameObject* t = _list[i].ItemObject();
        if (t != nullptr && t->name() == object->name()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ToolBagList::ToolBagList() {
    // The base default is WEAPON, so without this line names would be looked up in the weapon
    // list.
    _kind = ITEM_KIND::TOOL;
}

int ToolBagList::searchItemListIndex(const bk::GameObject* object) const {
    if (object == nullptr || object->getComponent<BaseItemStats>() == nullptr) {
        return -1;
    }
    return indexByName(itemNameOf(object));
}

int ToolBagList::searchBagListIndex(const bk::GameObject* object) const {
    return searchBagListIndexByObjectName(object);
}

MaterialBagList::MaterialBagList() {
    _kind = ITEM_KIND::MATERIAL;
}

int MaterialBagList::searchItemListIndex(const bk::GameObject* object) const {
    if (object == nullptr) {
        return -1;
    }
    // The MaterialStatus test turns away other items before their names are compared; the note
    // passed below makes empty places in the list show up in the log.
    const MaterialStatus* mat = object->getComponent<MaterialStatus>();
    if (mat == nullptr) {
        bk::Log::info("資材情報なし");
        return -1;
    }
    return indexByName(mat->Name(), " マテリアルリストなし");
}

int MaterialBagList::searchBagListIndex(const bk::GameObject* object) const {
    return searchBagListIndexByObjectName(object);
}
