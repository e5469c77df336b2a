#pragma once
// The bag window: the four bags on one tab each, the equipped weapon and armour marked, and
// equipping another piece after a side-by-side comparison.

#include <vector>

#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"

// The comparison record: the piece worn now and the chosen one.
class BagTempData : public bk::ComponentT<BagTempData, BaseTempData> {
  public:
    bk::Ref<bk::GameObject> _oldEquipment;
    int _oldDurable = 0;
    bk::Ref<bk::GameObject> _newEquipment;
    int _newDurable = 0;
    int _newIndex = 0;

    bk::GameObject* OldEquipment() const { return _oldEquipment.get(); }
    void setOldEquipment(bk::GameObject* g) { _oldEquipment = g; }
    int OldDurable() const { return _oldDurable; }
    void setOldDurable(int v) { _oldDurable = v; }
    bk::GameObject* NewEquipment() const { return _newEquipment.get(); }
    void setNewEquipment(bk::GameObject* g) { _newEquipment = g; }
    int NewDurable() const { return _newDurable; }
    void setNewDurable(int v) { _newDurable = v; }
    int NewIndex() const { return _newIndex; }
    void setNewIndex(int v) { _newIndex = v; }
    void remapRefs(const bk::RefRemap& remap) override;
};

class BagProductWindowCreator
    : public bk::ComponentT<BagProductWindowCreator, BaseProductWindowCreator> {
  public:
    bk::Ref<BagTempData> _bagTempData;

    void createProducts() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

class BagItemToggleButton : public bk::ComponentT<BagItemToggleButton> {
  public:
    BagItemToggleButton();

    bk::Ref<bk::GameObject> _equipmentMark;
    bk::Ref<bk::GameObject> _productData;
    bk::Ref<BaseOwnerSerif> _owner;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<ProductTempData> _tempData;
    int _index = 0;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<PawnSaleProductToggleButton> _pawnToggle;
    bk::Ref<BagTempData> _bagTemp;

    bk::GameObject* ProductData() const { return _productData.get(); }
    void setProductData(bk::GameObject* g) { _productData = g; }
    ConstData::ITEM_KIND ProductKind() const { return _productKind; }
    void setProductKind(ConstData::ITEM_KIND k) { _productKind = k; }
    BaseOwnerSerif* Owner() const { return _owner.get(); }
    void setOwner(BaseOwnerSerif* o) { _owner = o; }
    ProductTempData* TempData() const { return _tempData.get(); }
    // Also takes the comparison record beside the selection record.
    void setTempData(ProductTempData* t);
    // Also marks the row when it holds the equipped piece.
    void setIndex(int index);

    void awake() override;
    // The row's selection step, also as the message "changeBagItem" from the row's entry.
    void changeBagItem(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onChangeBagItem(const bk::MessageArg& a) { changeBagItem(a.asBool()); }
};

class BagTabButton : public bk::ComponentT<BagTabButton> {
  public:
    BagTabButton();
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<bk::GameObject> _equipmentButton;
    bk::Ref<ShopProductKindTabButton> _shopTabButton;

    void awake() override;
    void clickBagTabButton();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg&) { clickBagTabButton(); }
};

class BagElementButton : public bk::ComponentT<BagElementButton> {
  public:
    BagElementButton();
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<ShopOKButton> _okButton;

    void awake() override;
    void clickEquipmentButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

class BagConfirmOKButton : public bk::ComponentT<BagConfirmOKButton, BaseShopConfirmOKButton> {
  public:
    BagConfirmOKButton();
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;
    bk::Ref<BagTempData> _bagTemp;

    void clickEquipmentButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// One figure of the comparison dialog.
class BagConfirmText : public bk::ComponentT<BagConfirmText> {
  public:
    enum class KIND_TIME { OLD = 0, NEW = 1 };
    enum class KIND_ELEMENT { ATTACK = 0, DURABLE = 1, ElEMENT = 2 };

    bk::Ref<bk::GameObject> _tempData;
    KIND_TIME _time = KIND_TIME::OLD;
    KIND_ELEMENT _element = KIND_ELEMENT::ATTACK;
    bk::Ref<bk::Text> _text;

    void awake() override;
    void onEnable() override { changeText(); }
    void changeText();
    void initText();
    static std::string changeElementName(const std::string& element) {
        return BaseOwnerSerif::changeElementName(element);
    }
    void remapRefs(const bk::RefRemap& remap) override;
};

// The attack or defence label of the comparison dialog.
class BagConfirmElementText : public bk::ComponentT<BagConfirmElementText> {
  public:
    bk::Ref<bk::GameObject> _tempData;
    bk::Ref<bk::GameObject> _attackElement;
    bk::Ref<bk::GameObject> _defenceElement;

    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
