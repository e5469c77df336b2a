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
    // The chosen product: its name and price (taken from its stats when it is set), the template
    // itself, and the kind of the list it was chosen from.
    std::string _productName;
    int32_t _productValue = 0;
    bk::Ref<bk::GameObject> _productData;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;

    // The chosen product's name, price and template (null when nothing is chosen).
    const std::string& ProductName() const { return _productName; }
    int32_t ProductValue() const { return _productValue; }
    void setProductValue(int32_t v) { _productValue = v; }
    bk::GameObject* ProductData() const { return _productData.get(); }
    // Also takes the template's name and price when it carries item stats.
    void setProductData(bk::GameObject* product);
    // The kind of the list the product was chosen from.
    ConstData::ITEM_KIND ProductKind() const { return _productKind; }
    void setProductKind(ConstData::ITEM_KIND k) { _productKind = k; }
    // Clears the choice; the kind stays.
    void removeTempData();
    void remapRefs(const bk::RefRemap& remap) override { remap(_productData); }
};

// The chosen bag entry (pawnshop, smith, bag window).
class DurableProductTempData : public bk::ComponentT<DurableProductTempData, BaseTempData> {
  public:
    // The chosen bag entry: its durability, its maximum and its place in its bag.
    int _durable = 0;
    int _maxDurable = 0;
    int _selectIndex = 0;

    // Read and set the entry's durability, maximum and place.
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
    // The chosen recipe: the materials it takes and how many pieces it yields.
    std::vector<CompositionList::MaterialData> _materialList;
    int _compositionNum = 0;

    // The materials; setting them fills the record.
    const std::vector<CompositionList::MaterialData>& MaterialList() const { return _materialList; }
    void setMaterialList(std::vector<CompositionList::MaterialData> list) {
        _materialList = std::move(list);
        filled_ = true;
    }
    // How many pieces the recipe yields.
    int CompositionNum() const { return _compositionNum; }
    void setCompositionNum(int n) { _compositionNum = n; }
    // Whether a caller has filled the record (an empty list is a filled record too).
    bool isFilled() const { return filled_; }
    // Marks the record filled without changing its list.
    void markFilled() { filled_ = true; }

  private:
    bool filled_ = false;
};

// What a window lists now.
class ProductWindowInfo : public bk::ComponentT<ProductWindowInfo> {
  public:
    // Set by the scene builder: the sources, the row container, the row template, the listed kind,
    // the shop, the selection record, the owner panel and the shop's level.
    std::vector<ProductSource> _itemLists;
    bk::Ref<bk::GameObject> _parent;
    bk::Ref<bk::GameObject> _product;
    ConstData::ITEM_KIND _itemKind = ConstData::ITEM_KIND::WEAPON;
    ConstData::SHOP_KIND _shopKind = ConstData::SHOP_KIND::DEFAULT;
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<BaseOwnerSerif> _ownerSerif;
    int _level = 0;

    // Read the window's settings; the listed kind and the level can change while it is open.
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
    // The same for the recipe list and for a bag.
    CompositionList* compositionListAt(size_t i) const;
    BagList* bagAt(size_t i) const;

    void remapRefs(const bk::RefRemap& remap) override;
};

// The base of the owner panels: the shopkeeper's greeting and the chosen product's figures.
class BaseOwnerSerif : public bk::Component {
  public:
    // Set by the scene builder: the figure texts, the selection record, the lines shown with a
    // product and the greeting shown without one.
    std::vector<bk::Ref<bk::Text>> _textList;
    bk::Ref<BaseTempData> _tempData;
    std::vector<bk::Ref<bk::GameObject>> _serifList;
    bk::Ref<bk::GameObject> _startText;

    // Writes the chosen product's figures and shows them.
    virtual void changeOwnerSerif() = 0;
    // Shows the product lines (view) or the greeting instead.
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

// The weapon shop's panel: power, full durability and element of the chosen weapon.
class WeaponOwnerSerif : public bk::ComponentT<WeaponOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

// The armour shop's panel: defence, full durability and element of the chosen armour.
class ArmorOwnerSerif : public bk::ComponentT<ArmorOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

// The tool shop's panel: the chosen tool's description.
class ToolOwnerSerif : public bk::ComponentT<ToolOwnerSerif, BaseOwnerSerif> {
  public:
    void changeOwnerSerif() override;
};

class PawnProductOwnerSerif;

// The panel of windows that list every kind; with a PawnProductOwnerSerif beside it, the
// durability line shows the chosen bag entry's durability.
class MultiProductOwnerSerif : public bk::ComponentT<MultiProductOwnerSerif, BaseOwnerSerif> {
  public:
    // Set by the scene builder: the window (for the listed kind), the texts about this product
    // and the weapon and armour status blocks; the durability panel is found on awake. The two
    // tones are kept with the panel's data; nothing reads them.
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

// Beside a MultiProductOwnerSerif: gives it the chosen bag entry's durability.
class PawnProductOwnerSerif : public bk::ComponentT<PawnProductOwnerSerif> {
  public:
    // Set by the scene builder: the durability record.
    bk::Ref<DurableProductTempData> _tempData;
    // The chosen entry's durability (0 without a record).
    int getPawnDurable() const;
    void remapRefs(const bk::RefRemap& remap) override { remap(_tempData); }
};

// The row builder's base: builds the rows each time its window is shown.
class BaseProductWindowCreator : public bk::Component {
  public:
    // The window's settings, found on awake.
    bk::Ref<ProductWindowInfo> _productInfo;

    // Builds the rows of the listed kind.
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

    // The arrow shown while the row is chosen (set by the scene builder on the row template);
    // the row's product, kind, owner panel and selection record (set by the row builder on each
    // copy); the row's toggle (found on awake).
    bk::Ref<bk::GameObject> _selectArrow;
    bk::Ref<bk::GameObject> _productData;
    bk::Ref<BaseOwnerSerif> _owner;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    bk::Ref<ProductTempData> _tempData;
    bk::Ref<bk::Toggle> _toggle;

    // Read and set the row's product, kind, owner panel and record.
    bk::GameObject* ProductData() const { return _productData.get(); }
    void setProductData(bk::GameObject* g) { _productData = g; }
    ConstData::ITEM_KIND ProductKind() const { return _productKind; }
    void setProductKind(ConstData::ITEM_KIND k) { _productKind = k; }
    void setOwner(BaseOwnerSerif* o) { _owner = o; }
    void setTempData(ProductTempData* t) { _tempData = t; }

    void awake() override;
    // Chosen: shows the arrow, puts the product into the record and updates the panel; otherwise
    // hides the arrow.
    void changeSaleProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeSaleProduct(a.asBool()); }
};

// A bag row's entry: durability, maximum and position, put into the window's durability record
// when the row is chosen; then the row's selection step runs: the sale row's when there is one,
// else "changeBagItem" goes to the row (the bag window's row answers it; no answer is no fault).
// The pawnshop, the smith and the bag window share it.
class PawnSaleProductToggleButton : public bk::ComponentT<PawnSaleProductToggleButton> {
  public:
    PawnSaleProductToggleButton();

    // The durability record and this entry's durability, maximum, place and price (-1 keeps the
    // record's price); the toggle and the sale row are found on awake.
    bk::Ref<DurableProductTempData> _tempData;
    int _durable = 0;
    int _maxDurable = 0;
    int _selectIndex = 0;
    int _cost = -1;
    bk::Ref<bk::Toggle> _toggle;
    bk::Ref<SaleProductToggleButton> _toggleButton;

    // Read and set the entry's figures; the row builders set them.
    void setTempData(DurableProductTempData* t) { _tempData = t; }
    int Durable() const { return _durable; }
    void setDurable(int v) { _durable = v; }
    void setMaxDurable(int v) { _maxDurable = v; }
    void setSelectIndex(int v) { _selectIndex = v; }
    void setCost(int v) { _cost = v; }

    void awake() override;
    // Chosen: fills the durability record, runs the row's selection step, then sets the price
    // when the entry has its own.
    void changePawnProduct(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changePawnProduct(a.asBool()); }
};

// On every tab: switches the listed kind and rebuilds the rows.
class ShopProductKindTabButton : public bk::ComponentT<ShopProductKindTabButton> {
  public:
    ShopProductKindTabButton();

    // Set by the scene builder: the window, the tab's kind, the row containers to empty, the row
    // builder, the panel lines to hide and the greeting to show, the selection record; _select
    // tells whether the tab is the open one; the toggle is found on awake.
    bk::Ref<ProductWindowInfo> _productInfo;
    ConstData::ITEM_KIND _productKind = ConstData::ITEM_KIND::WEAPON;
    std::vector<bk::Ref<bk::GameObject>> _prefabParentList;
    bk::Ref<BaseProductWindowCreator> _creator;
    std::vector<bk::Ref<bk::GameObject>> _serifList;
    bk::Ref<bk::GameObject> _startSerif;
    bk::Ref<ProductTempData> _tempData;
    bool _select = false;
    bk::Ref<bk::Toggle> _toggle;

    // Whether the tab is the open one; cleared after a sale so that the tab rebuilds its rows.
    bool Select() const { return _select; }
    void setSelect(bool s) { _select = s; }

    void awake() override;
    // Switched on while closed: lists its kind, rebuilds the rows, clears the choice and shows the
    // greeting; switched off: marks itself closed.
    void changeProductKindTab(bool on);
    void remapRefs(const bk::RefRemap& remap) override;

  private:
    void onToggle(const bk::MessageArg& a) { changeProductKindTab(a.asBool()); }
    void disableSerif();
};

// Writes the chosen product's name each time it is shown.
class ProductTitleText : public bk::ComponentT<ProductTitleText> {
  public:
    // Set by the scene builder: the selection record and the title text (the own text by default).
    bk::Ref<BaseTempData> _tempData;
    bk::Ref<bk::Text> _productNameText;

    void awake() override;
    void onEnable() override;
    void remapRefs(const bk::RefRemap& remap) override;
};
