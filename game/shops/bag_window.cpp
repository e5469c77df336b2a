/*
 * Lists the open bag as rows, records which piece is worn and which is picked, and equips the
 * picked one after a comparison. Building a row hands it its item, records and index; the row
 * whose index matches the stored equip position fills the old side of BagTempData, and switching a
 * row on fills the new side. The dialog's texts read both sides when they are enabled. Confirming
 * writes the new index to bk::Prefs and then rebuilds the tab, so the mark is worked out again
 * from the stored position. The equipped piece is known by its place in its bag, not by a pointer.
 */
#include "game/shops/bag_window.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"
#include "game/text/scene_labels.h"

namespace {

// Falls back to WEAPON when the holder is null or carries no ProductTempData, so callers get a
// kind in every case and cannot tell a missing record from a weapon.
ConstData::ITEM_KIND recordKind(const bk::GameObject* holder) {
    if (holder != nullptr) {
        if (const auto* r = holder->getComponent<ProductTempData>()) {
            return r->ProductKind();
        }
    }
    return ConstData::ITEM_KIND::WEAPON;
}

bool isEquipmentKind(ConstData::ITEM_KIND k) {
    return k == ConstData::ITEM_KIND::WEAPON || k == ConstData::ITEM_KIND::ARMOR;
}

}  // namespace

void BagTempData::remapRefs(const bk::RefRemap& remap) {
    remap(_oldEquipment);
    remap(_newEquipment);
}

// ---- rows ----

void BagProductWindowCreator::createProducts() {
    // The worn piece belongs to the list being built. Without this reset, a bag in which no row
    // matches the equip position would leave the previous bag's piece on the old side of the
    // comparison.
    if (BagTempData* b = _bagTempData.get()) {
        b->setOldEquipment(nullptr);
        b->setOldDurable(0);
    }
    ProductWindowInfo* info = _productInfo.get();
    const ConstData::ITEM_KIND kind = info->ItemKind();
    BagList* bag = info->bagAt(static_cast<size_t>(ConstData::itemKindIndex(kind)));
    if (bag == nullptr) {
        bk::Log::error("鞄の種類がない!");
        return;
    }
    ProductTempData* record = productRecord();
    if (record == nullptr) {
        return;
    }
    auto* durable = record->gameObject().getComponent<DurableProductTempData>();
    // The order inside matters: setIndex() comes last because it reads the row's kind, item and
    // comparison record, and the durability that the pawn entry was given just above it.
    auto fill = [&](bk::GameObject* row, bk::GameObject* t, int d, int max, int index) {
        if (auto* pawn = row->getComponent<PawnSaleProductToggleButton>()) {
            pawn->setTempData(durable);
            pawn->setDurable(d);
            pawn->setMaxDurable(max);
        }
        if (auto* item = row->getComponent<BagItemToggleButton>()) {
            item->setProductData(t);
            item->setTempData(record);
            item->setOwner(info->OwnerSerif());
            item->setProductKind(kind);
            item->setIndex(index);
        }
    };
    if (auto* equipment = dynamic_cast<EquipmentBagList*>(bag)) {
        const auto& entries = equipment->getBag();
        // The loop counter is the position in the bag, and skipped entries still use up a number.
        // If entry 1 of three has no stats, the two rows get the indexes 0 and 2, which is what
        // the equip key has to hold.
        for (size_t p = 0; p < entries.size(); ++p) {
            bk::GameObject* t = entries[p].ItemObject();
            const BaseItemStats* s = t != nullptr ? t->getComponent<BaseItemStats>() : nullptr;
            if (s == nullptr) {
                continue;
            }
            // A piece without a known maximum is still listed, with 0 as its maximum: durability
            // 12 then reads "12/0".
            const int max = maxDurableOf(t, kind).value_or(0);
            const int d = entries[p].Durable();
            bk::GameObject* row =
                createRow(t, s->Name(), std::to_string(d) + "/" + std::to_string(max));
            if (row == nullptr) {
                return;
            }
            fill(row, t, d, max, static_cast<int>(p));
        }
        return;
    }
    auto* stacks = dynamic_cast<MultipleItemBagList*>(bag);
    if (stacks == nullptr) {
        bk::Log::error("鞄の種類がない!");
        return;
    }
    // Each element is a position in the stack bag, and a negative one stands for nothing to list,
    // so it is skipped before it is used as an index.
    const std::vector<int> order = shop_rules::stackListingOrder(stacks->getBag());
    for (size_t pass = 0; pass < order.size(); ++pass) {
        if (order[pass] < 0) {
            continue;
        }
        const auto& stack = stacks->getBag()[static_cast<size_t>(order[pass])];
        bk::GameObject* t = stack.ItemObject();
        const BaseItemStats* s = t != nullptr ? t->getComponent<BaseItemStats>() : nullptr;
        if (s == nullptr) {
            continue;
        }
        bk::GameObject* row =
            createRow(t, s->Name(), std::to_string(stack.Num()) + sceneLabel("个"));
        if (row == nullptr) {
            return;
        }
        // A stack has no durability: its count takes that slot, and -1 is passed as the maximum.
        fill(row, t, stack.Num(), -1, static_cast<int>(pass));
    }
}

void BagProductWindowCreator::remapRefs(const bk::RefRemap& remap) {
    BaseProductWindowCreator::remapRefs(remap);
    remap(_bagTempData);
}

BagItemToggleButton::BagItemToggleButton() {
    onMessage("changeBagItem", &BagItemToggleButton::onChangeBagItem);
}

void BagItemToggleButton::awake() {
    _toggle = getComponent<bk::Toggle>();
    _pawnToggle = getComponent<PawnSaleProductToggleButton>();
}

// The comparison record is looked up on the object that holds the selection record, so the two
// must sit together; otherwise _bagTemp stays empty and the row skips its comparison steps.
void BagItemToggleButton::setTempData(ProductTempData* t) {
    _tempData = t;
    _bagTemp = t != nullptr ? t->gameObject().getComponent<BagTempData>() : nullptr;
}

// Compares the row's place with the position stored under its kind's equip key. With 2 stored, the
// row given index 2 shows its mark and becomes the old side of the comparison. The kind, item and
// records must be set beforehand.
void BagItemToggleButton::setIndex(int index) {
    _index = index;
    const std::string key = equipKeyOf(_productKind);
    // A kind without an equip key yields -1, which no row index built from a loop counter equals,
    // so its rows stay unmarked. A key that was never written reads as 0, the first piece.
    const int equipped = key.empty() ? -1 : bk::Prefs::getInt(key, 0);
    if (equipped != _index) {
        return;
    }
    bk::Log::info("装備マーク:" + std::to_string(equipped) + "Index:" + std::to_string(_index));
    if (bk::GameObject* mark = _equipmentMark.get()) {
        mark->setActive(true);
    }
    if (BagTempData* b = _bagTemp.get()) {
        b->setOldEquipment(_productData.get());
        b->setOldDurable(_pawnToggle ? _pawnToggle->Durable() : 0);
    }
}

// The toggle's own state wins over the argument, which counts only when the row has no toggle. A
// row being switched off writes nothing, so it cannot overwrite the choice of the row being
// switched on.
void BagItemToggleButton::changeBagItem(bool on) {
    const bool isOn = _toggle ? _toggle->isOn() : on;
    if (!isOn) {
        return;
    }
    if (ProductTempData* r = _tempData.get()) {
        r->setProductData(_productData.get());
    }
    if (BagTempData* b = _bagTemp.get()) {
        b->setNewDurable(_pawnToggle ? _pawnToggle->Durable() : 0);
        b->setNewEquipment(_productData.get());
        // This is the number BagConfirmOKButton later stores as the equip position.
        b->setNewIndex(_index);
    }
    // The panel is told last, once both records hold the new choice.
    if (BaseOwnerSerif* o = _owner.get()) {
        o->changeOwnerSerif();
    }
}

// Passes on every Ref member of the class; a newly added one needs its line here too.
void BagItemToggleButton::remapRefs(const bk::RefRemap& remap) {
    remap(_equipmentMark);
    remap(_productData);
    remap(_owner);
    remap(_tempData);
    remap(_toggle);
    remap(_pawnToggle);
    remap(_bagTemp);
}

// ---- tabs and buttons ----

BagTabButton::BagTabButton() {
    onMessage("clickBagTabButton", &BagTabButton::onToggle);
}

// A tab assigned beforehand is kept; the component on the same object is only the fallback.
void BagTabButton::awake() {
    if (!_shopTabButton) {
        _shopTabButton = getComponent<ShopProductKindTabButton>();
    }
}

// The message's argument is ignored and the kind tab is always switched with true, so each call
// opens this tab's kind.
void BagTabButton::clickBagTabButton() {
    if (bk::GameObject* b = _equipmentButton.get()) {
        b->setActive(isEquipmentKind(_itemKind));
    }
    if (ShopProductKindTabButton* tab = _shopTabButton.get()) {
        tab->changeProductKindTab(true);
    }
}

void BagTabButton::remapRefs(const bk::RefRemap& remap) {
    remap(_equipmentButton);
    remap(_shopTabButton);
}

BagElementButton::BagElementButton() {
    onMessage("clickEquipmentButton", &BagElementButton::clickEquipmentButton);
}

void BagElementButton::awake() {
    if (!_okButton) {
        _okButton = getComponent<ShopOKButton>();
    }
}

void BagElementButton::clickEquipmentButton() {
    // The field is typed as the base record, so the cast filters out other record types; an empty
    // reference gives null as well and ends the click.
    auto* r = dynamic_cast<ProductTempData*>(_tempData.get());
    if (r == nullptr || !isEquipmentKind(r->ProductKind())) {
        return;
    }
    if (ShopOKButton* ok = _okButton.get()) {
        ok->clickOKButton();
    }
}

void BagElementButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_okButton);
}

BagConfirmOKButton::BagConfirmOKButton() {
    onMessage("clickEquipmentButton", &BagConfirmOKButton::clickEquipmentButton);
}

// Acts only for kinds that have an equip key; for the others it returns with the dialog still open
// and nothing stored.
void BagConfirmOKButton::clickEquipmentButton() {
    ProductTempData* r = _tempData.get();
    BagTempData* b = _bagTemp.get();
    if (r == nullptr || b == nullptr) {
        return;
    }
    const ConstData::ITEM_KIND kind = r->ProductKind();
    const std::string key = equipKeyOf(kind);
    if (key.empty()) {
        return;
    }
    {
        SaveDeal deal("equip");  // on disk at once, not at the next flush
        bk::Prefs::setInt(key, b->NewIndex());
    }
    // Must follow the write above, since the rebuilt rows read the equip key in setIndex(). With
    // index 3 stored, the new row 3 gets the mark and becomes the worn piece of the next
    // comparison.
    rebuildTab(_tabList, kind);
    closeDialog();
}

void BagConfirmOKButton::remapRefs(const bk::RefRemap& remap) {
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_tabList);
    remap(_bagTemp);
}

// ---- comparison figures ----

void BagConfirmText::awake() {
    if (!_text) {
        _text = getComponent<bk::Text>();
    }
}

// The blank element goes through changeElementName() like a real one, so both are worded the same
// way.
void BagConfirmText::initText() {
    bk::Text* t = _text.get();
    if (t == nullptr) {
        return;
    }
    if (_element == KIND_ELEMENT::ElEMENT) {
        t->setText(changeElementName("None"));
    } else {
        t->setText("0");
    }
}

void BagConfirmText::changeText() {
    // Writing the empty figure first means that each early return below leaves that figure, not
    // the one from the last showing.
    initText();
    bk::GameObject* holder = _tempData.get();
    bk::Text* t = _text.get();
    if (holder == nullptr || t == nullptr) {
        return;
    }
    const BagTempData* b = holder->getComponent<BagTempData>();
    if (b == nullptr) {
        return;
    }
    const bk::GameObject* piece = nullptr;
    int durable = 0;
    if (_time == KIND_TIME::NEW) {
        piece = b->NewEquipment();
        durable = b->NewDurable();
    } else {
        piece = b->OldEquipment();
        durable = b->OldDurable();
    }
    if (piece == nullptr) {
        return;
    }
    int attack = -1;
    std::string element;
    // One kind serves both sides: the worn and the chosen piece come from the same open bag, so
    // the selection record's kind picks the stats component for either.
    const ConstData::ITEM_KIND kind = recordKind(holder);
    if (kind == ConstData::ITEM_KIND::WEAPON) {
        if (const auto* w = piece->getComponent<WeaponStats>()) {
            attack = w->_power;
            element = changeElementName(elementName(static_cast<int>(w->_elementType)));
        }
    } else if (kind == ConstData::ITEM_KIND::ARMOR) {
        if (const auto* a = piece->getComponent<ArmorStats>()) {
            // Armour reuses the attack slot for its defence, so one ATTACK text serves both kinds.
            // An armour with _defence 8 shows "8" here, under the label that BagConfirmElementText
            // picks.
            attack = a->_defence;
            element = changeElementName(elementName(static_cast<int>(a->_elementType)));
        }
    }
    switch (_element) {
        case KIND_ELEMENT::ATTACK:
            t->setText(std::to_string(attack));
            break;
        case KIND_ELEMENT::DURABLE:
            t->setText(std::to_string(durable));
            break;
        case KIND_ELEMENT::ElEMENT:
            t->setText(element);
            break;
    }
}

void BagConfirmText::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_text);
}

// Switches one label on and the other off as a pair. For kinds other than weapon and armour both
// keep their state, and a label that is not set is skipped.
void BagConfirmElementText::onEnable() {
    const ConstData::ITEM_KIND kind = recordKind(_tempData.get());
    auto show = [](const bk::Ref<bk::GameObject>& g, bool on) {
        if (bk::GameObject* o = g.get()) {
            o->setActive(on);
        }
    };
    if (kind == ConstData::ITEM_KIND::WEAPON) {
        show(_attackElement, true);
        show(_defenceElement, false);
    } else if (kind == ConstData::ITEM_KIND::ARMOR) {
        show(_attackElement, false);
        show(_defenceElement, true);
    }
}

void BagConfirmElementText::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_attackElement);
    remap(_defenceElement);
}
