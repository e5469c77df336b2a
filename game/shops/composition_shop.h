#pragma once
// The composition shop, which crafts items from materials. Its confirm dialog shows the material
// panel (material_panel.h) that the mansion's level-up and build windows share.

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "game/shops/material_panel.h"
#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"

class CompositionMaterialWindowCreator;

class CompositionProductWindowCreator
    : public bk::ComponentT<CompositionProductWindowCreator, BaseProductWindowCreator> {
  public:
    bk::Ref<CompositionMaterialWindowCreator> _materialCreator;

    void createProducts() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// A recipe row's companion: puts the recipe's materials and yield into the window's record.
class CompositionSaleProductToggleButton
    : public bk::ComponentT<CompositionSaleProductToggleButton> {
  public:
    CompositionSaleProductToggleButton();

    bk::Ref<CompositionMaterialWindowCreator> _materialCreator;
    std::vector<CompositionList::MaterialData> _materialList;
    bk::Ref<CompositionProductTempData> _tempData;
    int _compositionNum = 0;
    bk::Ref<SaleProductToggleButton> _saleProduct;
    bk::Ref<bk::Toggle> _toggle;

    void setMaterialCreator(CompositionMaterialWindowCreator* c) { _materialCreator = c; }
    const std::vector<CompositionList::MaterialData>& MaterialList() const { return _materialList; }
    void setMaterialList(std::vector<CompositionList::MaterialData> l) {
        _materialList = std::move(l);
    }
    void setTempData(CompositionProductTempData* t) { _tempData = t; }
    void setCompositionNum(int n) { _compositionNum = n; }

    void awake() override;
    void changeCompositionSaleProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeCompositionSaleProduct(a.asBool()); }
};

// The chosen recipe's summary beside the list: the price and the materials it needs.
class CompositionMaterialWindowCreator : public bk::ComponentT<CompositionMaterialWindowCreator> {
  public:
    bk::Ref<bk::GameObject> _tempData;
    bk::Ref<bk::GameObject> _parent;
    bk::Ref<bk::GameObject> _prefab;

    void createMaterial(ConstData::ITEM_KIND unused);
    void remapRefs(const bk::RefRemap& remap) override;
};

// The window's buy button: the full-bag notice when the yield does not fit, else the dialog.
class CompositionBuyButton : public bk::ComponentT<CompositionBuyButton> {
  public:
    CompositionBuyButton();

    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::GameObject> _fullWindow;
    bk::Ref<ShopOKButton> _okButton;
    bk::Ref<CompositionProductTempData> _compTempData;

    void awake() override;
    void clickCompositionBuyButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

class CompositionMaterialDataCreator
    : public bk::ComponentT<CompositionMaterialDataCreator, BaseMaterialDataCreator> {
  public:
    bk::Routine createMaterialDatas() override;
    bool checkNow() override;
    bool createMaterialDataPrefab(int size, const std::vector<CompositionList::MaterialData>& list);
};

class CompositionShopConfirmBuyButton
    : public bk::ComponentT<CompositionShopConfirmBuyButton, BaseShopConfirmOKButton> {
  public:
    CompositionShopConfirmBuyButton();

    bk::Ref<MaterialCheckButton> _materialCheck;
    bk::Ref<CompositionProductTempData> _compTempData;

    void awake() override;
    void clickBuyButton();
    static ConstData::ITEM_KIND getDataKind(const bk::GameObject* item) {
        return BaseMaterialDataCreator::getDataKind(item);
    }
    void remapRefs(const bk::RefRemap& remap) override;
};
