#pragma once
// The composition shop, which crafts items from materials, and the material panel that its
// confirm dialog shares with the mansion's level-up and build windows.

#include <string>
#include <vector>

#include "engine/core/routine.h"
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

// The material panel of a confirm dialog. Each showing decides afresh: the verdict and the price
// line are reset, the panel waits until its record is filled, then compares the price with the
// coins and every material with the bags. An empty material list counts as enough.
class BaseMaterialDataCreator : public bk::Component {
  public:
    bk::Ref<bk::GameObject> _materialPrefab;
    bk::Ref<bk::GameObject> _materialParent;
    bk::Ref<bk::Text> _paymentText;
    bk::Ref<bk::Text> _goldText;
    bk::Ref<BagHandler> _bagHandler;
    bk::Ref<BaseTempData> _tempData;
    bool _create = false;

    bool Create() const { return _create; }

    virtual bk::Routine createMaterialDatas() = 0;
    // The verdict recomputed now from the record, the coins and the bags, without new rows
    // (the confirm asks it again at the moment of confirmation).
    virtual bool checkNow() { return _create; }

    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;

    bool updateCoinInfo(int money);
    bool setInfoToPrefab(bk::GameObject* row, const std::string& name, int useNum, int haveNum);
    static ConstData::ITEM_KIND getDataKind(const bk::GameObject* item);

  protected:
    BaseMaterialDataCreator();
    BaseMaterialDataCreator(const BaseMaterialDataCreator&) = default;
    // Clears the verdict and the price line at the start of a showing.
    void resetVerdict();
};

class CompositionMaterialDataCreator
    : public bk::ComponentT<CompositionMaterialDataCreator, BaseMaterialDataCreator> {
  public:
    bk::Routine createMaterialDatas() override;
    bool checkNow() override;
    bool createMaterialDataPrefab(int size, const std::vector<CompositionList::MaterialData>& list);
};

// Whether every material of the list is in the bags in the required number (an empty list is
// enough).
bool materialsEnough(BagHandler* bags, const std::vector<CompositionList::MaterialData>& list);

class MaterialCheckButton : public bk::ComponentT<MaterialCheckButton> {
  public:
    MaterialCheckButton();

    bk::Ref<BaseMaterialDataCreator> _materialCreator;
    bk::Ref<VisibleGameObject> _visible;
    bool _check = false;
    bool _visibleExecute = false;

    bool Check() const { return _check; }

    void awake() override;
    void clickMaterialCheckButton();
    void changeCheckVisible();
    void remapRefs(const bk::RefRemap& remap) override;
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
