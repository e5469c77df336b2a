/*
 * Turns the bags into rows on screen and the presses on those rows into requests to the run.
 * Opening a tab fetches the bag's list, tells the old rows to delete themselves, colours the tab
 * and makes one row per entry, storing the entry's position in it; the row writes its own labels
 * when it starts. A pressed row finds the dungeon host and passes that position back. Rows and bag
 * are tied together by position alone, so rows are out of date once entries move. Which equipment
 * is worn is kept in the preferences, and equipment rows compare their position with it.
 */
#include "game/dungeon/player_inventory.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/inventory_host.h"
#include "game/foundation/data_key.h"
#include "game/inventory/bag_data_load.h"
#include "game/inventory/item_stats.h"
#include "game/text/loc_data.h"
#include "game/text/localizer.h"

namespace {

constexpr bk::Color kTabOff = {0.0f, 0.0f, 0.0f, 0.5f};

// A missing child or label is passed over, so a row template may leave out any of the labels.
void setChildText(bk::GameObject& row, const char* child, const std::string& text) {
    if (bk::Transform* t = row.transform().find(child)) {
        if (auto* label = t->gameObject().getComponent<bk::Text>()) {
            label->setText(text);
        }
    }
}

std::string itemName(const bk::Ref<bk::GameObject>& item) {
    const bk::GameObject* g = item.get();
    const BaseItemStats* s = g != nullptr ? g->getComponent<BaseItemStats>() : nullptr;
    return s != nullptr ? s->Name() : std::string();
}

// Gives null when the chain of parents ends before `levels` steps; 0 levels gives the object
// itself.
bk::GameObject* ancestor(bk::GameObject& g, int levels) {
    bk::Transform* t = &g.transform();
    for (int i = 0; i < levels && t != nullptr; ++i) {
        t = t->parent();
    }
    return t != nullptr ? &t->gameObject() : nullptr;
}

// Relies on the scroll view being the container's grandparent, which makes it the third ancestor
// of a row, as EquipItemButton::start() expects.
bk::ScrollRect* scrollViewOfContent(bk::GameObject* content) {
    bk::GameObject* view = content != nullptr ? ancestor(*content, 2) : nullptr;
    return view != nullptr ? view->getComponent<bk::ScrollRect>() : nullptr;
}

// Rows of a container that are not on their way out.
int liveRows(const bk::Transform* container) {
    // Rows told to delete themselves may still be children when the new ones are counted;
    // including them would make `rows` too large and shift the scroll position. A null container
    // counts 0.
    int n = 0;
    for (int i = 0; container != nullptr && i < container->childCount(); ++i) {
        if (!container->child(i)->gameObject().destroyed()) {
            ++n;
        }
    }
    return n;
}

}  // namespace

// ---- pure rules ----

namespace inventory_rows {

// The result is a normalised position, 1 at the top and 0 at the bottom. Row 3 of 10 with height
// 100 in a view of 400: share 0.25, y 0.35, s 0.225, p 0.225 / 0.75 = 0.3, result 0.7.
float scrollPositionForRow(int index, int rows, float rowHeight, float viewHeight) {
    if (rows <= 0 || viewHeight <= 0.0f || rowHeight <= 0.0f) {
        return 1.0f;
    }
    const float share = rowHeight / viewHeight;
    const float denominator = 1.0f - share;
    // A row as high as the view makes this 0 and the division below impossible; the list then
    // stays at the top.
    if (denominator <= 0.0f) {
        return 1.0f;
    }
    const float y = (static_cast<float>(index) + 0.5f) / static_cast<float>(rows);
    const float s = y - 0.5f * share;
    const float p = s / denominator;
    // The first and last rows overshoot and need the clamp: with the numbers above, row 0 gives p
    // = -0.1 and so 1.1, cut to 1, and row 9 gives -0.1, cut to 0.
    return std::clamp(1.0f - p, 0.0f, 1.0f);
}

std::string elementGlyph(int element) {
    switch (element) {
        case 0:
            // A full-width space is not an empty string, so ElementCheck does write it and blanks
            // the label; an unknown element gives an empty string and leaves the label as it was.
            return "\u3000";
        case 1:
            return "火";
        case 2:
            return "水";
        case 3:
            return "木";
        default:
            return {};
    }
}

bool usableInChoicePhase(const bk::GameObject* tool) {
    return tool != nullptr && (tool->getComponent<HealToolStats>() != nullptr ||
                               tool->getComponent<RepairItem>() != nullptr);
}

}  // namespace inventory_rows

// ---- tabs ----

void SelectTab::SelectButton(bool isWeapon) {
    if (bk::Image* first = _weaponButton.get()) {
        first->color = isWeapon ? bk::Color::white() : kTabOff;
    }
    if (bk::Image* second = _armorButton.get()) {
        second->color = isWeapon ? kTabOff : bk::Color::white();
    }
}

void SelectTab::remapRefs(const bk::RefRemap& remap) {
    remap(_weaponButton);
    remap(_armorButton);
}

// ---- tool rows ----

ToolItemButton::ToolItemButton() {
    onMessage("SelectTool", &ToolItemButton::SelectTool);
    // Both kinds of row register this name, since clearRows broadcasts it without knowing which
    // kind a container holds.
    onMessage("DeleteSelef", &ToolItemButton::DeleteSelef);
}

// The labels come from fields that buildStackRows fills after it has instantiated the row, so they
// are written here and not during creation.
void ToolItemButton::start() {
    _myDungeonCtrl = DungeonInventoryHost::find();
    setChildText(gameObject(), "ItemName", itemName(_tool));
    setChildText(gameObject(), "ItemNum",
                 std::to_string(_itemNum) + Localizer::Translate(LocData::UIData::ITEM_NUMS, "コ"));
}

void ToolItemButton::SelectTool() {
    // The host may not have existed when the row started, so an empty reference is looked up again
    // at the press.
    if (!_myDungeonCtrl) {
        _myDungeonCtrl = DungeonInventoryHost::find();
    }
    if (DungeonInventoryHost* ctrl = DungeonInventoryHost::of(_myDungeonCtrl.get())) {
        // Nothing is used up here: the row only hands over its item, its bag position and whether
        // the item may be used in the choice phase.
        ctrl->SetConfirmWindow(true);
        ctrl->SetConfirmInfo(_tool.get(), _indexNum, _enableUseInChoisePhase);
    }
}

void ToolItemButton::DeleteSelef() {
    bk::destroy(&gameObject());
}

// ---- equipment rows ----

EquipItemButton::EquipItemButton() {
    onMessage("EquipChange", &EquipItemButton::EquipChange);
    onMessage("CheckEquipNode_Weapon", &EquipItemButton::CheckEquipNode_Weapon);
    onMessage("CheckEquipNode_Armor", &EquipItemButton::CheckEquipNode_Armor);
    onMessage("DeleteSelef", &EquipItemButton::DeleteSelef);
}

// Rows of one kind share one preference, which is why a single stored position decides which of
// them is worn.
std::string EquipItemButton::equipKey() const {
    return _isWeapon ? PrefKey::EQUIP_WEAPON_INVENTORY_NUM : PrefKey::EQUIP_ARMOR_INVENTORY_NUM;
}

// Needs the fields buildEquipRows sets after instantiating, above all _indexNum and _isWeapon,
// which decide whether this row is the worn one.
void EquipItemButton::start() {
    if (bk::GameObject* view = ancestor(gameObject(), 3)) {
        _parentScrollRect = view->getComponent<bk::ScrollRect>();
    }
    if (auto* r = getComponent<bk::RectTransform>()) {
        _myHeight = r->height();
    }
    _myDungeonCtrl = DungeonInventoryHost::find();
    setChildText(gameObject(), "EquipName", itemName(_tool));
    // With no stored value the default 0 makes the first row count as worn.
    const int equipped = bk::Prefs::getInt(equipKey(), 0);
    if (equipped == _indexNum) {
        setChildText(gameObject(), "EquipName", "E:" + itemName(_tool));
        bk::EventSystem::setSelectedGameObject(&gameObject());
        // The worn row alone scrolls the list to itself. With nothing worn no row would do so, and
        // the rows send the list to the top instead.
        startRoutine(SetScroll());
    }
    if (equipped == battle_rules::kNothingEquipped) {
        startRoutine(SetScrollTopPosition());
    }
    setChildText(gameObject(), "PerformanceNum", std::to_string(_performanceNum));
    setChildText(gameObject(), "DurableNum", std::to_string(_durableNum));
    ElementCheck();
}

void EquipItemButton::ElementCheck() {
    const std::string glyph = inventory_rows::elementGlyph(_elementNum);
    if (!glyph.empty()) {
        setChildText(gameObject(), "Element", glyph);
    }
}

// Writes the name with or without "E:", so the row worn before loses its mark in the same pass
// that gives the new one its own.
void EquipItemButton::markIfEquipped() {
    const bool equipped = bk::Prefs::getInt(equipKey(), 0) == _indexNum;
    setChildText(gameObject(), "EquipName", (equipped ? "E:" : "") + itemName(_tool));
    if (equipped) {
        bk::EventSystem::setSelectedGameObject(&gameObject());
    }
}

// The broadcast goes to whatever rows the container holds; rows of the other kind ignore it.
void EquipItemButton::CheckEquipNode_Weapon() {
    if (_isWeapon) {
        markIfEquipped();
    }
}

void EquipItemButton::CheckEquipNode_Armor() {
    if (!_isWeapon) {
        markIfEquipped();
    }
}

void EquipItemButton::EquipChange() {
    if (!_myDungeonCtrl) {
        _myDungeonCtrl = DungeonInventoryHost::find();
    }
    DungeonInventoryHost* ctrl = DungeonInventoryHost::of(_myDungeonCtrl.get());
    // The click plays on the host's audio source, so without a host it is silent.
    if (ctrl != nullptr && _clickSound) {
        if (auto* source = ctrl->hostComponent().getComponent<bk::AudioSource>()) {
            source->playOneShot(_clickSound);
        }
    }
    bk::EventSystem::setSelectedGameObject(&gameObject());
    if (ctrl == nullptr) {
        return;
    }
    // Read before the host is asked for the change, because pressing the worn row means taking it
    // off: with position 2 stored, row 2 sends 999 and row 4 sends 4.
    const bool wearing = bk::Prefs::getInt(equipKey(), 0) == _indexNum;
    const int choice = wearing ? battle_rules::kNothingEquipped : _indexNum;
    if (_isWeapon) {
        ctrl->HeroWeaponChange(choice);
    } else {
        ctrl->HeroArmorChange(choice);
    }
    // Has to follow the host's change, as the rows read the preference again to place the "E:"
    // mark. Going through the parent reaches this row and its siblings.
    if (bk::Transform* container = transform().parent()) {
        container->gameObject().broadcastMessage(_isWeapon ? "CheckEquipNode_Weapon"
                                                           : "CheckEquipNode_Armor");
    }
}

bk::Routine EquipItemButton::SetScroll() {
    // Waits until the frame's end, as start() runs while the list is still being set up.
    co_await bk::endOfFrame();
    bk::ScrollRect* view = _parentScrollRect.get();
    if (view == nullptr) {
        co_return;
    }
    view->setVerticalNormalizedPosition(1.0f);
    const auto* viewRect = view->getComponent<bk::RectTransform>();
    // Without a rectangle the height is 0, for which scrollPositionForRow answers 1, the top.
    const float height = viewRect != nullptr ? viewRect->height() : 0.0f;
    // Decides only whether one more frame passes before the final position is set: with rows of
    // 100 in a view of 400, row 3 waits (400 >= 300) and row 5 does not (400 < 500).
    if (height >= _myHeight * static_cast<float>(_indexNum)) {
        co_await bk::nextFrame();
    }
    // The view may have been destroyed during the wait, so the pointer is fetched again rather
    // than kept across the suspension.
    if ((view = _parentScrollRect.get()) == nullptr) {
        co_return;
    }
    const int rows = liveRows(transform().parent());
    view->setVerticalNormalizedPosition(
        inventory_rows::scrollPositionForRow(_indexNum, rows, _myHeight, height));
}

bk::Routine EquipItemButton::SetScrollTopPosition() {
    co_await bk::endOfFrame();
    if (bk::ScrollRect* view = _parentScrollRect.get()) {
        view->setVerticalNormalizedPosition(1.0f);
    }
}

void EquipItemButton::DeleteSelef() {
    bk::destroy(&gameObject());
}

// ---- the inventory ----

PlayerInventory::PlayerInventory() {
    onMessage("SetToolBagNode", &PlayerInventory::SetToolBagNode);
    onMessage("SetMaterialBagNode", &PlayerInventory::SetMaterialBagNode);
    onMessage("SetWeaponBagNode", &PlayerInventory::SetWeaponBagNode);
    onMessage("SetArmorBagNode", &PlayerInventory::SetArmorBagNode);
}

// The row templates _toolNode, _materialNode and _equipNode are not remapped and stay the same
// templates.
void PlayerInventory::remapRefs(const bk::RefRemap& remap) {
    remap(_bagHandler);
    remap(_toolContent);
    remap(_equipContent);
}

void PlayerInventory::start() {
    if (auto* load = getComponent<BagDataLoad>()) {
        load->giveStartEquipment();
    }
    takeLists();
}

// The lists are pointers to the bags' own vectors, not copies, so a sort made through them
// reorders the bag itself. A missing bag gives a null list, which the callers test; they call this
// again before each use instead of trusting an earlier pointer.
void PlayerInventory::takeLists() {
    _toolList = _toolBag != nullptr ? &_toolBag->getBag() : nullptr;
    _materialList = _materialBag != nullptr ? &_materialBag->getBag() : nullptr;
    _weaponList = _weaponBag != nullptr ? &_weaponBag->getBag() : nullptr;
    _armorList = _armorBag != nullptr ? &_armorBag->getBag() : nullptr;
}

// Confirms that a remembered position still means the same tool, since entries can move or run
// out. Position 2 fails once the bag has only two entries, and also when another item has moved
// there or the count is below 1.
bool PlayerInventory::toolStillAt(int index, const bk::GameObject* tool) const {
    if (_toolBag == nullptr || tool == nullptr || index < 0) {
        return false;
    }
    const auto& list = _toolBag->getBag();
    if (index >= static_cast<int>(list.size())) {
        return false;
    }
    const auto& entry = list[static_cast<size_t>(index)];
    return entry.ItemObject() == tool && entry.Num() >= 1;
}

void PlayerInventory::RemoveItem(int IndexNum, int RemoveNum) {
    bk::Log::info("RemoveItem");
    takeLists();
    // A non-null _toolList also proves that _toolBag is set, which the removal below relies on.
    if (_toolList == nullptr || IndexNum < 0 || IndexNum >= static_cast<int>(_toolList->size())) {
        bk::Log::error("RemoveItem: no tool at row " + std::to_string(IndexNum));
        return;
    }
    // The position serves only to find the item; the removal itself goes by item and amount. Rows
    // on show are not rebuilt here.
    bk::GameObject* tool = (*_toolList)[static_cast<size_t>(IndexNum)].ItemObject();
    _toolBag->removeMultipleItem(tool, RemoveNum, ConstData::ITEM_KIND::TOOL);
}

void PlayerInventory::clearRows(const bk::Ref<bk::GameObject>& content) {
    if (bk::GameObject* c = content.get()) {
        c->broadcastMessage("DeleteSelef");
    }
}

// The window is the container's third ancestor, and `pair` names its child that carries the
// SelectTab. If any link is missing, no tab is recoloured.
void PlayerInventory::selectTab(const bk::Ref<bk::GameObject>& content, const char* pair,
                                ITEM_KIND kind) {
    bk::GameObject* c = content.get();
    bk::GameObject* window = c != nullptr ? ancestor(*c, 3) : nullptr;
    bk::Transform* tabs = window != nullptr ? window->transform().find(pair) : nullptr;
    if (auto* tab = tabs != nullptr ? tabs->gameObject().getComponent<SelectTab>() : nullptr) {
        tab->SelectButton(kind == ITEM_KIND::WEAPON || kind == ITEM_KIND::TOOL);
    }
}

// Called for filled lists too, so that a note shown for an earlier empty list is hidden again.
void PlayerInventory::showEmptyNote(const bk::Ref<bk::GameObject>& content, bool empty) {
    bk::GameObject* c = content.get();
    bk::GameObject* window = c != nullptr ? ancestor(*c, 3) : nullptr;
    if (bk::Transform* note = window != nullptr ? window->transform().find("Empty") : nullptr) {
        note->gameObject().setActive(empty);
    }
}

void PlayerInventory::scrollToTop(const bk::Ref<bk::GameObject>& content) {
    if (bk::ScrollRect* view = scrollViewOfContent(content.get())) {
        view->setVerticalNormalizedPosition(1.0f);
    }
}

// Sorts the bag before numbering the rows, so that each row's _indexNum is the entry's true
// position, as RemoveItem and toolStillAt need. Sorting afterwards would make rows point at other
// items.
void PlayerInventory::buildStackRows(std::vector<MultipleItemBagList::MultipleItem>& list,
                                     const MultipleItemBagList& bag,
                                     const bk::Ref<bk::GameObject>& node, ITEM_KIND kind) {
    // Master-list order, whatever order the items were picked up in; the bag follows.
    std::stable_sort(list.begin(), list.end(), [&bag](const auto& a, const auto& b) {
        // Items at master-list places 4, 1, 3 end up as 1, 3, 4; entries with equal places keep
        // their order, as the sort is stable.
        return bag.searchItemListIndex(a.ItemObject()) < bag.searchItemListIndex(b.ItemObject());
    });
    bk::GameObject* content = _toolContent.get();
    const bk::GameObject* tmpl = node.get();
    // The sort has already taken effect at this point, even when no rows can be made.
    if (content == nullptr || tmpl == nullptr) {
        bk::Log::error("PlayerInventory: the tool list has no container or row template");
        return;
    }
    showEmptyNote(_toolContent, list.empty());
    for (size_t i = 0; i < list.size(); ++i) {
        bk::GameObject* row = bk::instantiate(*tmpl, &content->transform());
        row->setName(tmpl->name());
        auto* button = row->getComponent<ToolItemButton>();
        if (button == nullptr) {
            continue;
        }
        button->_indexNum = static_cast<int32_t>(i);
        button->_tool = list[i].ItemObject();
        button->_itemNum = list[i].Num();
        // Materials are only listed, so their rows cannot be pressed; for tools the flag set below
        // travels with the press to the confirmation.
        if (kind == ITEM_KIND::MATERIAL) {
            if (auto* b = row->getComponent<bk::Button>()) {
                b->setInteractable(false);
            }
        } else {
            button->_enableUseInChoisePhase =
                inventory_rows::usableInChoicePhase(list[i].ItemObject());
        }
    }
    scrollToTop(_toolContent);
}

void PlayerInventory::SetToolBagNode() {
    takeLists();
    if (_toolList == nullptr) {
        return;
    }
    clearRows(_toolContent);
    selectTab(_toolContent, "Button_Tool", ITEM_KIND::TOOL);
    // Logged before the sort, so it shows the order the bag had until now.
    std::string names = "ToolList:";
    for (const auto& e : *_toolList) {
        names += " " + itemNameOf(e.ItemObject());
    }
    bk::Log::info(names);
    bk::Log::info("どうぐのソートを行う");
    buildStackRows(*_toolList, *_toolBag, _toolNode, ITEM_KIND::TOOL);
}

// Materials and tools share one container, so clearing it also removes the tool rows of the other
// tab; only the row template differs.
void PlayerInventory::SetMaterialBagNode() {
    takeLists();
    if (_materialList == nullptr) {
        return;
    }
    clearRows(_toolContent);
    selectTab(_toolContent, "Button_Tool", ITEM_KIND::MATERIAL);
    bk::Log::info("そざいのソートを行う");
    buildStackRows(*_materialList, *_materialBag, _materialNode, ITEM_KIND::MATERIAL);
}

// Unlike the stack rows, the list is not sorted: the preferences store the worn piece by position,
// and reordering would make that position mean another piece.
void PlayerInventory::buildEquipRows(std::vector<EquipmentBagList::DurableItem>& list,
                                     ITEM_KIND kind) {
    const bool weapons = kind == ITEM_KIND::WEAPON;
    bk::GameObject* content = _equipContent.get();
    const bk::GameObject* tmpl = _equipNode.get();
    if (content == nullptr || tmpl == nullptr) {
        bk::Log::error("PlayerInventory: the equipment list has no container or row template");
        return;
    }
    showEmptyNote(_equipContent, list.empty());
    // No scrolling here, because the equipment rows set the scroll position themselves once they
    // start.
    for (size_t i = 0; i < list.size(); ++i) {
        bk::GameObject* item = list[i].ItemObject();
        bk::GameObject* row = bk::instantiate(*tmpl, &content->transform());
        row->setName(tmpl->name());
        auto* button = row->getComponent<EquipItemButton>();
        if (button == nullptr) {
            continue;
        }
        button->_indexNum = static_cast<int32_t>(i);
        button->_tool = item;
        // Durability comes from the bag entry, the other numbers from the item's stats, so two
        // pieces of the same item can show different wear.
        button->_durableNum = list[i].Durable();
        button->_isWeapon = weapons;
        // Armour shows its defence in the label where weapons show power, and its element number
        // keeps the row's default. An item without the matching stats leaves the numbers
        // untouched.
        if (weapons) {
            if (const auto* w = item != nullptr ? item->getComponent<WeaponStats>() : nullptr) {
                button->_performanceNum = w->_power;
                button->_elementNum = static_cast<int32_t>(w->_elementType);
            }
        } else if (const auto* a = item != nullptr ? item->getComponent<ArmorStats>() : nullptr) {
            button->_performanceNum = a->_defence;
        }
    }
}

void PlayerInventory::SetWeaponBagNode() {
    takeLists();
    if (_weaponList == nullptr) {
        return;
    }
    for (const auto& e : *_weaponList) {
        if (const bk::GameObject* g = e.ItemObject()) {
            bk::Log::info(g->name());
        }
    }
    // The old rows have to be told to go before new ones are made, as the broadcast would
    // otherwise delete the new rows too.
    clearRows(_equipContent);
    selectTab(_equipContent, "Button_Weapon", ITEM_KIND::WEAPON);
    buildEquipRows(*_weaponList, ITEM_KIND::WEAPON);
}

// Uses the same container and row template as the weapons; `kind` alone makes the rows compare
// with the armour preference and call HeroArmorChange.
void PlayerInventory::SetArmorBagNode() {
    takeLists();
    if (_armorList == nullptr) {
        return;
    }
    clearRows(_equipContent);
    selectTab(_equipContent, "Button_Armor", ITEM_KIND::ARMOR);
    buildEquipRows(*_armorList, ITEM_KIND::ARMOR);
}
