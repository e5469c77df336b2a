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

// Builds a row for every recipe the room's level offers for the listed kind (the yield's count
// in the name when above 1) and hands each row its recipe.
class CompositionProductWindowCreator
    : public bk::ComponentT<CompositionProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Set by the scene builder: the summary each recipe row refreshes.
    bk::Ref<CompositionMaterialWindowCreator> _materialCreator;

    void createProducts() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// A recipe row's companion: puts the recipe's materials and yield into the window's record.
class CompositionSaleProductToggleButton
    : public bk::ComponentT<CompositionSaleProductToggleButton> {
  public:
    CompositionSaleProductToggleButton();

    // The summary to refresh, the recipe's materials, the recipe record and the yield (set by the
    // row builder); the sale row and the toggle (found on awake).
    bk::Ref<CompositionMaterialWindowCreator> _materialCreator;
    std::vector<CompositionList::MaterialData> _materialList;
    bk::Ref<CompositionProductTempData> _tempData;
    int _compositionNum = 0;
    bk::Ref<SaleProductToggleButton> _saleProduct;
    bk::Ref<bk::Toggle> _toggle;

    // Read and set the row's recipe; the row builder sets them.
    void setMaterialCreator(CompositionMaterialWindowCreator* c) { _materialCreator = c; }
    const std::vector<CompositionList::MaterialData>& MaterialList() const { return _materialList; }
    void setMaterialList(std::vector<CompositionList::MaterialData> l) {
        _materialList = std::move(l);
    }
    // The recipe record to fill and the yield to put into it.
    void setTempData(CompositionProductTempData* t) { _tempData = t; }
    void setCompositionNum(int n) { _compositionNum = n; }

    void awake() override;
    // Runs the sale row's step; chosen: fills the recipe record, sets the craft price and
    // refreshes the summary.
    void changeCompositionSaleProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeCompositionSaleProduct(a.asBool()); }
};

// The chosen recipe's summary beside the list: the price and the materials it needs.
class CompositionMaterialWindowCreator : public bk::ComponentT<CompositionMaterialWindowCreator> {
  public:
    // Set by the scene builder: the object holding the records, the summary's container and its
    // row template.
    bk::Ref<bk::GameObject> _tempData;
    bk::Ref<bk::GameObject> _parent;
    bk::Ref<bk::GameObject> _prefab;

    // Rebuilds the summary: the price row, then one row per material with its count.
    void createMaterial(ConstData::ITEM_KIND unused);
    void remapRefs(const bk::RefRemap& remap) override;
};

// The window's buy button: the full-bag notice when the yield does not fit, else the dialog.
class CompositionBuyButton : public bk::ComponentT<CompositionBuyButton> {
  public:
    CompositionBuyButton();

    // Set by the scene builder: the hero's bags, the two records, the full-bag notice and the OK
    // button that opens the dialog (the own one by default).
    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::GameObject> _fullWindow;
    bk::Ref<ShopOKButton> _okButton;
    bk::Ref<CompositionProductTempData> _compTempData;

    void awake() override;
    // Nothing chosen: nothing; the yield does not fit: shows the notice; else opens the dialog.
    void clickCompositionBuyButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The composition dialog's material panel: the recipe's price against the coins, each material
// against the bags.
class CompositionMaterialDataCreator
    : public bk::ComponentT<CompositionMaterialDataCreator, BaseMaterialDataCreator> {
  public:
    bk::Routine createMaterialDatas() override;
    bool checkNow() override;
    // Lists one row per material (when the panel has a template); whether every material is
    // there in full.
    bool createMaterialDataPrefab(int size, const std::vector<CompositionList::MaterialData>& list);
};

// The composition dialog's confirm: crafts the chosen recipe.
class CompositionShopConfirmBuyButton
    : public bk::ComponentT<CompositionShopConfirmBuyButton, BaseShopConfirmOKButton> {
  public:
    CompositionShopConfirmBuyButton();

    // Set by the scene builder: the material check (the own one by default) and the recipe record.
    bk::Ref<MaterialCheckButton> _materialCheck;
    bk::Ref<CompositionProductTempData> _compTempData;

    void awake() override;
    // Checks the room for the yield, then the materials and coins; then pays, adds the yield,
    // consumes the materials (the most worn pieces first) and counts the craft, as one saved deal.
    void clickBuyButton();
    // The bag an item template belongs in.
    static ConstData::ITEM_KIND getDataKind(const bk::GameObject* item) {
        return BaseMaterialDataCreator::getDataKind(item);
    }
    void remapRefs(const bk::RefRemap& remap) override;
};
