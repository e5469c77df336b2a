#pragma once
// The free shop, a debugging tool: every template of the kind's master list, all at price 0.

#include "game/shops/product_window.h"

// The free shop's rows: every template of the chosen kind.
class FreeProductWindowCreator
    : public bk::ComponentT<FreeProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Lists every template of the listed kind as a row priced 0 (templates without item data are
    // skipped and logged).
    void createProducts() override;
};

// A row's toggle in the free shop: choosing the row makes its price 0.
class FreeSaleProductToggleButton : public bk::ComponentT<FreeSaleProductToggleButton> {
  public:
    // Answers the toggle's message "changeFreeProduct".
    FreeSaleProductToggleButton();

    // The selection record (set by the row builder); the toggle and the sale row (found on awake).
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<SaleProductToggleButton> _saleButton;

    // The record whose price a chosen row sets to 0.
    void setTempData(ProductTempData* t) { _tempData = t; }

    // Finds the row's toggle and sale button beside it.
    void awake() override;
    // Chooses or lets go of the row as a sale row does; a chosen row costs 0.
    void changeFreeProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeFreeProduct(a.asBool()); }
};
