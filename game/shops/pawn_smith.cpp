/*
 * Lists the bags for the pawnshop and the smith and carries out the sale or repair of a single
 * piece. Each equipment row carries its position in the bag; choosing the row copies that position
 * into the durability record, which sits on the same object as the product record. The confirm
 * buttons read both records and check that the position still holds the same template. They then
 * change coins and bag inside one SaveDeal, rebuild the tab and close the dialog.
 */
#include "game/shops/pawn_smith.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"

namespace {

// The durability record is looked up beside the window's product record; null when the window has
// no record or the object has no such component.
DurableProductTempData* durableRecordOf(const ProductWindowInfo* info) {
    if (info == nullptr || info->TempData() == nullptr) {
        return nullptr;
    }
    return info->TempData()->gameObject().getComponent<DurableProductTempData>();
}

// Null for a kind whose index lies past the bag list, and for a bag that holds stacks instead of
// single pieces.
EquipmentBagList* equipmentBagOf(BagHandler* bags, ConstData::ITEM_KIND kind) {
    if (bags == nullptr) {
        return nullptr;
    }
    const auto i = static_cast<size_t>(ConstData::itemKindIndex(kind));
    return i < bags->_bagList.size() ? dynamic_cast<EquipmentBagList*>(bags->_bagList[i]) : nullptr;
}

// The entry at `p` still holds the chosen template.
bool entryHolds(const EquipmentBagList* bag, int p, const bk::GameObject* item) {
    // The null and range tests run before the entry is read, so the -1 that stack rows carry as
    // their position is refused, not used as an index.
    return bag != nullptr && p >= 0 && p < static_cast<int>(bag->getBag().size()) &&
           item != nullptr && bag->getBag()[static_cast<size_t>(p)].ItemObject() == item;
}

}  // namespace

// ---- pawnshop rows ----

void PawnProductWindowCreator::createProducts() {
    // The kind set by the tab picks the bag, and the bag's class picks the layout: one row per
    // piece for equipment, one row per stack otherwise.
    ProductWindowInfo* info = _productInfo.get();
    const ConstData::ITEM_KIND kind = info->ItemKind();
    BagList* bag = info->bagAt(static_cast<size_t>(ConstData::itemKindIndex(kind)));
    if (bag == nullptr) {
        bk::Log::error("鞄の種類がない!");
        return;
    }
    DurableProductTempData* durable = durableRecordOf(info);
    if (auto* equipment = dynamic_cast<EquipmentBagList*>(bag)) {
        const auto& entries = equipment->getBag();
        // `p` is the position in the bag, not the row number. With entries A, empty, C the two
        // rows carry 0 and 2, which is what the sale needs to find the piece again.
        for (size_t p = 0; p < entries.size(); ++p) {
            bk::GameObject* t = entries[p].ItemObject();
            if (t == nullptr) {
                continue;
            }
            const BaseItemStats* s = t->getComponent<BaseItemStats>();
            if (s == nullptr) {
                continue;
            }
            const int32_t price = shop_rules::pawnPrice(s->Cost());
            bk::GameObject* row = createRow(t, s->Name(), std::to_string(price) + "G");
            // createRow() returns null when the window's settings or record are missing. That
            // would be the same for the next entry, so the listing stops.
            if (row == nullptr) {
                return;
            }
            if (auto* pawn = row->getComponent<PawnSaleProductToggleButton>()) {
                pawn->setTempData(durable);
                pawn->setDurable(entries[p].Durable());
                pawn->setSelectIndex(static_cast<int>(p));
            }
        }
        return;
    }
    auto* stacks = dynamic_cast<MultipleItemBagList*>(bag);
    if (stacks == nullptr) {
        bk::Log::error("鞄の種類がない!");
        return;
    }
    for (int pos : shop_rules::stackListingOrder(stacks->getBag())) {
        // Negative positions must go before the cast to size_t, which would turn them into huge
        // indexes.
        if (pos < 0) {
            continue;
        }
        const auto& stack = stacks->getBag()[static_cast<size_t>(pos)];
        bk::GameObject* t = stack.ItemObject();
        const BaseItemStats* s = t != nullptr ? t->getComponent<BaseItemStats>() : nullptr;
        if (s == nullptr) {
            continue;
        }
        const int32_t price = shop_rules::pawnPrice(s->Cost());
        // The second text joins the price for one item and the count: a pawn price of 50 and a
        // stack of 3 read "50G/3コ".
        bk::GameObject* row = createRow(
            t, s->Name(), std::to_string(price) + "G/" + std::to_string(stack.Num()) + "コ");
        if (row == nullptr) {
            return;
        }
        if (auto* pawn = row->getComponent<PawnSaleProductToggleButton>()) {
            pawn->setTempData(durable);
            // A stack has no durability and no single piece to point at; -1 marks both.
            pawn->setDurable(-1);
            pawn->setSelectIndex(-1);
        }
    }
}

// ---- smith rows ----

void SmithProductWindowCreator::createProducts() {
    ProductWindowInfo* info = _productInfo.get();
    const ConstData::ITEM_KIND kind = info->ItemKind();
    // Only equipment can be repaired: for a bag of stacks the cast gives null and the listing ends
    // with a log line.
    auto* bag = dynamic_cast<EquipmentBagList*>(
        info->bagAt(static_cast<size_t>(ConstData::itemKindIndex(kind))));
    if (bag == nullptr) {
        bk::Log::error("鞄の種類がない!");
        return;
    }
    DurableProductTempData* durable = durableRecordOf(info);
    const auto& entries = bag->getBag();
    for (size_t p = 0; p < entries.size(); ++p) {
        bk::GameObject* t = entries[p].ItemObject();
        const BaseItemStats* s = t != nullptr ? t->getComponent<BaseItemStats>() : nullptr;
        if (s == nullptr) {
            continue;
        }
        // Without a known maximum this is 0, and a piece with 0 or more durability is then skipped
        // below.
        const int max = maxDurableOf(t, kind).value_or(0);
        const int d = entries[p].Durable();
        // Only worn pieces are listed: at a maximum of 50, a piece with 20 left gets a row and one
        // with 50 does not.
        if (d >= max) {
            continue;
        }
        const int32_t price = shop_rules::smithRepairPrice(s->Cost(), max, d);
        bk::GameObject* row = createRow(t, s->Name(), std::to_string(price) + "G");
        if (row == nullptr) {
            return;
        }
        if (auto* pawn = row->getComponent<PawnSaleProductToggleButton>()) {
            pawn->setTempData(durable);
            pawn->setDurable(d);
            pawn->setMaxDurable(max);
            pawn->setSelectIndex(static_cast<int>(p));
            // Choosing a row first puts the template's base price into the product record. The
            // cost given here replaces it, so that the record holds the repair price.
            pawn->setCost(price);
        }
    }
}

// ---- pawnshop OK ----

PawnSellButton::PawnSellButton() {
    onMessage("clickPawnSellButton", &PawnSellButton::clickPawnSellButton);
}

void PawnSellButton::clickPawnSellButton() {
    ProductTempData* r = _tempData.get();
    // The record holds no product before the first choice and after a tab change, which clears it.
    if (r == nullptr || r->ProductData() == nullptr) {
        return;
    }
    const bool piece = r->ProductKind() == ConstData::ITEM_KIND::WEAPON ||
                       r->ProductKind() == ConstData::ITEM_KIND::ARMOR;
    // The order of `_visibleList` matters: entry 0 opens for weapons and armour, entry 1 for tools
    // and materials. A missing entry opens nothing.
    const size_t i = piece ? 0 : 1;
    if (i < _visibleList.size()) {
        if (bk::GameObject* g = _visibleList[i].get()) {
            g->setActive(true);
        }
    }
}

void PawnSellButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_visibleList);
}

// ---- single sale ----

ShopConfirmSingleSellButton::ShopConfirmSingleSellButton() {
    _shopKind = ConstData::SHOP_KIND::PAWN;
    onMessage("clickSellButton", &ShopConfirmSingleSellButton::clickSellButton);
}

// Every check comes before the deal begins, so a refused sale changes neither coins nor bag. The
// kind and position are copied out first and used for the bag lookup, the removal and the tab.
void ShopConfirmSingleSellButton::clickSellButton() {
    if (!isClearButton(nullptr)) {
        return;
    }
    ProductTempData* r = _tempData.get();
    DurableProductTempData* d = _pawnTemp.get();
    if (r == nullptr || d == nullptr) {
        return;
    }
    const ConstData::ITEM_KIND kind = r->ProductKind();
    EquipmentBagList* bag = equipmentBagOf(_bagHandler.get(), kind);
    const int p = d->SelectIndex();
    // The piece must still be where the row said, or the coins would pay for nothing.
    if (!entryHolds(bag, p, r->ProductData())) {
        bk::Log::error("売る装備が見つからない! Index:" + std::to_string(p));
        return;
    }
    {
        SaveDeal deal("sale");  // the piece, its equip position and the coins: one commit
        // The equipped position is handled while the bag still has its old order, the one `p`
        // refers to. The removal therefore comes last.
        changeEquipInventory();
        updatePayment(false);
        bag->removeDurableItemInBagIndex(p, kind);
    }
    // The deal's scope has closed by now, so the new rows are built from the bag as it stands
    // after the sale.
    rebuildTab(_tabList, kind);
    closeDialog();
}

void ShopConfirmSingleSellButton::changeEquipInventory() {
    ProductWindowInfo* info = _windowInfo.get();
    DurableProductTempData* d = _pawnTemp.get();
    if (info == nullptr || d == nullptr) {
        return;
    }
    // The kind comes from the window, not from the product record; changeProductKindTab() sets
    // both to the same kind.
    keepEquippedAcrossRemoval(info->ItemKind(), d->SelectIndex());
}

void ShopConfirmSingleSellButton::remapRefs(const bk::RefRemap& remap) {
    // The base class holds references of its own, which would be left out without this call.
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_tabList);
    remap(_pawnTemp);
    remap(_windowInfo);
}

// ---- repair ----

ShopConfirmSmithButton::ShopConfirmSmithButton() {
    _shopKind = ConstData::SHOP_KIND::SMITH;
    onMessage("clickSmithButton", &ShopConfirmSmithButton::clickSmithButton);
}

// Works like the single sale, with the same check of the position before any coins move. The piece
// stays in the bag, so no equipped position has to change.
void ShopConfirmSmithButton::clickSmithButton() {
    if (!isClearButton(nullptr)) {
        return;
    }
    ProductTempData* r = _tempData.get();
    DurableProductTempData* d = _durableTemp.get();
    BagHandler* bags = _bagHandler.get();
    if (r == nullptr || d == nullptr || bags == nullptr) {
        return;
    }
    const ConstData::ITEM_KIND kind = r->ProductKind();
    const int p = d->SelectIndex();
    if (!entryHolds(equipmentBagOf(bags, kind), p, r->ProductData())) {
        bk::Log::error("修理する装備が見つからない! Index:" + std::to_string(p));
        return;
    }
    {
        SaveDeal deal("repair");
        // The flag is true here because the hero pays; the sale passes false because the hero is
        // paid.
        updatePayment(true);
        bags->updateDurableItem(p, kind, d->Durable(), d->MaxDurable());
    }
    // A piece restored to its maximum no longer passes the smith's wear test, so its row
    // disappears with the rebuild.
    rebuildTab(_tabList, kind);
    closeDialog();
}

void ShopConfirmSmithButton::remapRefs(const bk::RefRemap& remap) {
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_tabList);
    remap(_durableTemp);
}

// ---- durability figures ----

void SmithProductDurableText::awake() {
    // A text that was set beforehand is kept; the lookup only fills a gap.
    if (!_text) {
        _text = getComponent<bk::Text>();
    }
}

// The figure is read once at each showing, so the record must be filled before the object is
// enabled. Without a record or a text, nothing is written.
void SmithProductDurableText::onEnable() {
    DurableProductTempData* d = _tempData.get();
    bk::Text* t = _text.get();
    if (d == nullptr || t == nullptr) {
        return;
    }
    t->setText(
        std::to_string(_durableKind == DURABLE_KIND::Durable ? d->Durable() : d->MaxDurable()));
}

void SmithProductDurableText::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_text);
}
