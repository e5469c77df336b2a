#pragma once
// The list-window framework every shop, the bag window and the free shop are built on: the
// window's settings, its selection records, the row builder's base, the row and tab components,
// the owner panels and the title.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/foundation/const_data.h"
#include "game/foundation/ui_components.h"
#include "game/inventory/bag_list.h"
#include "game/inventory/item_list.h"

class BaseOwnerSerif;
class BaseProductWindowCreator;

// One source of a window's list: the master item list, the recipe list or one bag.
using ProductSource = std::variant<std::monostate, ItemList*, CompositionList*, BagList*>;

// The selection record of a window.
class ProductTempData : public bk::ComponentT<ProductTempData, BaseTempData> {
  public:
    std::string _productName;
    int32_t _productValue = 0;
    bk::Ref<bk::GameObject> _productData;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;

    const std::string& ProductName() const { return _productName; }
    int32_t ProductValue() const { return _productValue; }
    void setProductValue(int32_t v) { _productValue = v; }
    bk::GameObject* ProductData() const { return _productData.get(); }
    // Also takes the template's name and price when it carries item stats.
    void setProductData(bk::GameObject* product);
    ConstData::ITEM_KIND ProductKind() const { return _productKind; }
    void setProductKind(ConstData::ITEM_KIND k) { _productKind = k; }
    // Clears the choice; the kind stays.
    void removeTempData();
    void remapRefs(const bk::RefRemap& remap) override { remap(_productData); }
};

// The chosen bag entry (pawnshop, smith, bag window).
class DurableProductTempData : public bk::ComponentT<DurableProductTempData, BaseTempData> {
  public:
    int _durable = 0;
    int _maxDurable = 0;
    int _selectIndex = 0;

    int Durable() const { return _durable; }
    void setDurable(int v) { _durable = v; }
    int MaxDurable() const { return _maxDurable; }
    void setMaxDurable(int v) { _maxDurable = v; }
    int SelectIndex() const { return _selectIndex; }
    void setSelectIndex(int v) { _selectIndex = v; }
};

// The chosen recipe's materials and yield (composition shop, room level-up).
class CompositionProductTempData : public bk::ComponentT<CompositionProductTempData, BaseTempData> {
  public:
    std::vector<CompositionList::MaterialData> _materialList;
    int _compositionNum = 0;

    const std::vector<CompositionList::MaterialData>& MaterialList() const { return _materialList; }
    void setMaterialList(std::vector<CompositionList::MaterialData> list) {
        _materialList = std::move(list);
        filled_ = true;
    }
    int CompositionNum() const { return _compositionNum; }
    void setCompositionNum(int n) { _compositionNum = n; }
    // Whether a caller has filled the record (an empty list is a filled record too).
    bool isFilled() const { return filled_; }
    void markFilled() { filled_ = true; }

  private:
    bool filled_ = false;
};

// What a window lists now.
class ProductWindowInfo : public bk::ComponentT<ProductWindowInfo> {
  public:
    std::vector<ProductSource> _itemLists;
    bk::Ref<bk::GameObject> _parent;
    bk::Ref<bk::GameObject> _product;
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    ConstData::SHOP_KIND _shopKind = ConstData::SHOP_KIND::DEFAULT;
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<BaseOwnerSerif> _ownerSerif;
    int _level = 0;

    const std::vector<ProductSource>& ItemLists() const { return _itemLists; }
    bk::GameObject* Parent() const { return _parent.get(); }
    bk::GameObject* Product() const { return _product.get(); }
    ConstData::ITEM_KIND ItemKind() const { return _itemKind; }
    void setItemKind(ConstData::ITEM_KIND k) { _itemKind = k; }
    ConstData::SHOP_KIND ShopKind() const { return _shopKind; }
    BaseTempData* TempData() const { return _tempData.get(); }
    BaseOwnerSerif* OwnerSerif() const { return _ownerSerif.get(); }
    int Level() const { return _level; }
    void setLevel(int level) { _level = level; }

    // Element `i` of the sources as that type, or null.
    ItemList* itemListAt(size_t i) const;
    CompositionList* compositionListAt(size_t i) const;
    BagList* bagAt(size_t i) const;

    void remapRefs(const bk::RefRemap& remap) override;
};

// The base of the owner panels: the shopkeeper's greeting and the chosen product's figures.
class BaseOwnerSerif : public bk::Component {
  public:
    std::vector<bk::Ref<bk::Text>> _textList;
    bk::Ref<BaseTempData> _tempData;
    std::vector<bk::Ref<bk::GameObject>> _serifList;
    bk::Ref<bk::GameObject> _startText;

    virtual void changeOwnerSerif() = 0;
    virtual void viewOwnerSerif(bool view);
    // "FIRE" 炎, "WATER" 水, "WOOD" 木, anything else one ideographic space.
    static std::string changeElementName(const std::string& element);

    void onDisable() override;
    void remapRefs(const bk::RefRemap& remap) override;

  protected:
    BaseOwnerSerif() = default;
    BaseOwnerSerif(const BaseOwnerSerif&) = default;
    ProductTempData* record() const;
    void setText(size_t index, const std::string& s) const;
};

// The element names of the item classes, as the owner panels map them.
std::string elementName(int element);

class WeaponOwnerSerif : public bk::ComponentT<WeaponOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

class ArmorOwnerSerif : public bk::ComponentT<ArmorOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

class ToolOwnerSerif : public bk::ComponentT<ToolOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

class PawnProductOwnerSerif;

// The panel of windows that list every kind; with a PawnProductOwnerSerif beside it, the
// durability line shows the chosen bag entry's durability.
class MultiProductOwnerSerif : public bk::ComponentT<MultiProductOwnerSerif, BaseOwnerSerif> {
  public:
    bk::Ref<ProductWindowInfo> _productInfo;
    std::vector<bk::Ref<bk::Text>> _thisProductText;
    std::vector<bk::Ref<bk::Text>> _equipmentStatusList;
    std::string _tone;
    std::string _lastTone;
    bk::Ref<PawnProductOwnerSerif> _pawnSerif;

    void awake() override;
    void changeOwnerSerif() override;
    void viewOwnerSerif(bool view) override;
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void changeStatusSerif();
};

class PawnProductOwnerSerif : public bk::ComponentT<PawnProductOwnerSerif> {
  public:
    bk::Ref<DurableProductTempData> _tempData;
    int getPawnDurable() const;
    void remapRefs(const bk::RefRemap& remap) override { remap(_tempData); }
};

// The row builder's base: builds the rows each time its window is shown.
class BaseProductWindowCreator : public bk::Component {
  public:
    bk::Ref<ProductWindowInfo> _productInfo;

    virtual void createProducts() = 0;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override { remap(_productInfo); }

  protected:
    BaseProductWindowCreator() = default;
    BaseProductWindowCreator(const BaseProductWindowCreator&) = default;
    // The common row steps: a copy of the row template under the container, its first two texts,
    // its toggle in the container's group, and its SaleProductToggleButton (when it has one) set
    // to the product. Null when the window's wiring is incomplete (logged).
    bk::GameObject* createRow(bk::GameObject* product, const std::string& name,
                              const std::optional<std::string>& second);
    ProductTempData* productRecord() const;
};

// On every row: marks the row and puts its product into the selection record.
class SaleProductToggleButton : public bk::ComponentT<SaleProductToggleButton> {
  public:
    SaleProductToggleButton();

    bk::Ref<bk::GameObject> _selectArrow;
    bk::Ref<bk::GameObject> _productData;
    bk::Ref<BaseOwnerSerif> _owner;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::Toggle> _toggle;

    bk::GameObject* ProductData() const { return _productData.get(); }
    void setProductData(bk::GameObject* g) { _productData = g; }
    ConstData::ITEM_KIND ProductKind() const { return _productKind; }
    void setProductKind(ConstData::ITEM_KIND k) { _productKind = k; }
    void setOwner(BaseOwnerSerif* o) { _owner = o; }
    void setTempData(ProductTempData* t) { _tempData = t; }

    void awake() override;
    void changeSaleProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeSaleProduct(a.asBool()); }
};

// On every tab: switches the listed kind and rebuilds the rows.
// A bag row's entry: durability, maximum and position, put into the window's durability record
// when the row is chosen; then the row's selection step runs: the sale row's when there is one,
// else "changeBagItem" goes to the row (the bag window's row answers it; no answer is no fault).
// The pawnshop, the smith and the bag window share it.
class PawnSaleProductToggleButton : public bk::ComponentT<PawnSaleProductToggleButton> {
  public:
    PawnSaleProductToggleButton();

    bk::Ref<DurableProductTempData> _tempData;
    int _durable = 0;
    int _maxDurable = 0;
    int _selectIndex = 0;
    int _cost = -1;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<SaleProductToggleButton> _toggleButton;

    void setTempData(DurableProductTempData* t) { _tempData = t; }
    int Durable() const { return _durable; }
    void setDurable(int v) { _durable = v; }
    void setMaxDurable(int v) { _maxDurable = v; }
    void setSelectIndex(int v) { _selectIndex = v; }
    void setCost(int v) { _cost = v; }

    void awake() override;
    void changePawnProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changePawnProduct(a.asBool()); }
};

class ShopProductKindTabButton : public bk::ComponentT<ShopProductKindTabButton> {
  public:
    ShopProductKindTabButton();

    bk::Ref<ProductWindowInfo> _productInfo;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    std::vector<bk::Ref<bk::GameObject>> _prefabParentList;
    bk::Ref<BaseProductWindowCreator> _creator;
    std::vector<bk::Ref<bk::GameObject>> _serifList;
    bk::Ref<bk::GameObject> _startSerif;
    bk::Ref<ProductTempData> _tempData;
    bool _select = false;
    bk::Ref<bk::Toggle> _toggle;

    bool Select() const { return _select; }
    void setSelect(bool s) { _select = s; }

    void awake() override;
    void changeProductKindTab(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeProductKindTab(a.asBool()); }
    void disableSerif();
};

// Writes the chosen product's name each time it is shown.
class ProductTitleText : public bk::ComponentT<ProductTitleText> {
  public:
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<bk::Text> _productNameText;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
