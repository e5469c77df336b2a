#pragma once
// The free shop, a debugging tool: every template of the kind's master list, all at price 0.

#include "game/shops/product_window.h"

class FreeProductWindowCreator
    : public bk::ComponentT<FreeProductWindowCreator, BaseProductWindowCreator> {
  public:
    void createProducts() override;
};

class FreeSaleProductToggleButton : public bk::ComponentT<FreeSaleProductToggleButton> {
  public:
    FreeSaleProductToggleButton();

    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<SaleProductToggleButton> _saleButton;

    void setTempData(ProductTempData* t) { _tempData = t; }

    void awake() override;
    void changeFreeProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeFreeProduct(a.asBool()); }
};
