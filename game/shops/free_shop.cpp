/*
 * Lists the goods of one item kind from the master list as rows labelled "0" and makes a chosen
 * row cost nothing. createProducts builds the rows and hands their companions the shared product
 * record. When a row is toggled, changeFreeProduct runs the ordinary selection first and then sets
 * the price in that record to zero.
 */
#include "game/shops/free_shop.h"

#include "engine/core/log.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"

void FreeProductWindowCreator::createProducts() {
    ProductWindowInfo* info = _productInfo.get();
    ItemList* list = info->itemListAt(0);
    if (list == nullptr) {
        bk::Log::error("アイテムリストがない!");
        return;
    }
    ProductTempData* record = productRecord();
    // Without the record a chosen row would have nowhere to put its zero price, so no rows are
    // built.
    if (record == nullptr) {
        return;
    }
    for (bk::GameObject* t : shop_rules::freeShopGoods(*list, info->ItemKind())) {
        const BaseItemStats* s = t != nullptr ? t->getComponent<BaseItemStats>() : nullptr;
        if (s == nullptr) {
            // A template without item data cannot be given away; skip it rather than list a
            // row that would hand over nothing.
            bk::Log::error("アイテムデータがない! " + (t != nullptr ? t->name() : std::string()));
            continue;
        }
        bk::GameObject* row = createRow(t, s->Name(), std::string("0"));
        if (row == nullptr) {
            return;
        }
        if (auto* free = row->getComponent<FreeSaleProductToggleButton>()) {
            free->setTempData(record);
        }
    }
}

FreeSaleProductToggleButton::FreeSaleProductToggleButton() {
    onMessage("changeFreeProduct", &FreeSaleProductToggleButton::onToggle);
}

void FreeSaleProductToggleButton::awake() {
    _toggle = getComponent<bk::Toggle>();
    _saleButton = getComponent<SaleProductToggleButton>();
}

void FreeSaleProductToggleButton::changeFreeProduct(bool on) {
    if (SaleProductToggleButton* sale = _saleButton.get()) {
        sale->changeSaleProduct(on);
    }
    // The toggle's own state wins; the message argument counts only when the row has no toggle.
    const bool isOn = _toggle ? _toggle->isOn() : on;
    if (isOn) {
        if (ProductTempData* r = _tempData.get()) {
            // Must follow changeSaleProduct, so that zero is the last price written here.
            r->setProductValue(0);
        }
    }
}

void FreeSaleProductToggleButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_toggle);
    remap(_saleButton);
}
