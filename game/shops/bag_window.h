#pragma once
// The bag window: the four bags on one tab each, the equipped weapon and armour marked, and
// equipping another piece after a side-by-side comparison.

#include <vector>

#include "game/shops/product_window.h"
#include "game/shops/shop_confirm.h"

// The comparison record: the piece worn now and the chosen one.
class BagTempData : public bk::ComponentT<BagTempData, BaseTempData> {
  public:
    // The worn piece and its durability (found while the rows are built), and the chosen piece with
    // its durability and place in its bag.
    bk::Ref<bk::GameObject> _oldEquipment;
    int _oldDurable = 0;
    // Written together with its durability and index when a row is turned on, not while the rows
    // are built.
    bk::Ref<bk::GameObject> _newEquipment;
    int _newDurable = 0;
    // Row index of the new piece, the number stored in the preferences on confirming.
    int _newIndex = 0;

    // Read and set the comparison figures.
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

// Builds the rows of the open bag: equipment with its durability, stacks with their count; the
// worn piece is forgotten first and found again while its row is built.
class BagProductWindowCreator
    : public bk::ComponentT<BagProductWindowCreator, BaseProductWindowCreator> {
  public:
    // Set by the scene builder: the comparison record.
    bk::Ref<BagTempData> _bagTempData;

    void createProducts() override;
    void remapRefs(const bk::RefRemap& remap) override;
};

// On every bag row: marks the worn piece and, when chosen, fills the selection and comparison
// records and updates the owner panel.
class BagItemToggleButton : public bk::ComponentT<BagItemToggleButton> {
  public:
    BagItemToggleButton();

    // The mark shown on the worn piece (set by the scene builder on the row template); the row's
    // piece, owner panel, kind, records and place (set by the row builder); the toggle and the
    // row's entry (found on awake).
    bk::Ref<bk::GameObject> _equipmentMark;
    bk::Ref<bk::GameObject> _productData;
    bk::Ref<BaseOwnerSerif> _owner;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<ProductTempData> _tempData;
    // Bag position for weapons and armour, place in the listing for stacked items.
    int _index = 0;
    bk::Ref<bk::Toggle> _toggle;
    // Source of the row's durability; without it 0 is recorded.
    bk::Ref<PawnSaleProductToggleButton> _pawnToggle;
    // Found by setTempData, and null until that has run.
    bk::Ref<BagTempData> _bagTemp;

    // Read and set the row's piece, kind, owner panel and selection record.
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

// A bag's tab: shows the equip button only for weapons and armour, then opens its kind.
class BagTabButton : public bk::ComponentT<BagTabButton> {
  public:
    BagTabButton();
    // Set by the scene builder: the tab's kind, the equip button and the kind tab it drives (the
    // own one by default).
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<bk::GameObject> _equipmentButton;
    bk::Ref<ShopProductKindTabButton> _shopTabButton;

    void awake() override;
    // Shows or hides the equip button, then switches the kind tab on.
    void clickBagTabButton();
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg&) { clickBagTabButton(); }
};

// The equip button: opens the comparison dialog when a weapon or armour is chosen.
class BagElementButton : public bk::ComponentT<BagElementButton> {
  public:
    BagElementButton();
    // Set by the scene builder: the selection record and the OK button that opens the dialog (the
    // own one by default).
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<ShopOKButton> _okButton;

    void awake() override;
    // Opens the dialog through the OK button when the chosen piece is a weapon or armour.
    void clickEquipmentButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// The comparison dialog's confirm: equips the chosen piece.
class BagConfirmOKButton : public bk::ComponentT<BagConfirmOKButton, BaseShopConfirmOKButton> {
  public:
    BagConfirmOKButton();
    // Set by the scene builder: the kind tabs to rebuild and the comparison record.
    std::vector<bk::Ref<ShopProductKindTabButton>> _tabList;
    bk::Ref<BagTempData> _bagTemp;

    // Stores the chosen piece's place as the equipped one at once, rebuilds its tab and closes
    // the dialog.
    void clickEquipmentButton();
    void remapRefs(const bk::RefRemap& remap) override;
};

// One figure of the comparison dialog.
class BagConfirmText : public bk::ComponentT<BagConfirmText> {
  public:
    // Which piece the figure is about: the worn one or the chosen one.
    enum class KIND_TIME { OLD = 0, NEW = 1 };
    // Which figure: attack (defence for armour), durability or element.
    enum class KIND_ELEMENT { ATTACK = 0, DURABLE = 1, ElEMENT = 2 };

    // Set by the scene builder: the object holding the records, which piece, which figure and the
    // text (the own text by default).
    bk::Ref<bk::GameObject> _tempData;
    KIND_TIME _time = KIND_TIME::OLD;
    KIND_ELEMENT _element = KIND_ELEMENT::ATTACK;
    bk::Ref<bk::Text> _text;

    void awake() override;
    // The record is read afresh on each enabling. A change made while the text is showing appears
    // only when changeText runs again.
    void onEnable() override { changeText(); }
    // Writes the figure; 0 (a blank element) when the piece is missing.
    void changeText();
    // Writes the empty figure: 0, or a blank for the element.
    void initText();
    // The element's name as the owner panels show it.
    static std::string changeElementName(const std::string& element) {
        return BaseOwnerSerif::changeElementName(element);
    }
    void remapRefs(const bk::RefRemap& remap) override;
};

// The attack or defence label of the comparison dialog.
class BagConfirmElementText : public bk::ComponentT<BagConfirmElementText> {
  public:
    // Set by the scene builder: the object holding the selection record and the two labels.
    bk::Ref<bk::GameObject> _tempData;
    bk::Ref<bk::GameObject> _attackElement;
    bk::Ref<bk::GameObject> _defenceElement;

    // Picks the label from the kind recorded at this moment, so the choice must be recorded before
    // the dialog opens.
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
