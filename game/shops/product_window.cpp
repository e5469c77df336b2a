/*
 * Builds the rows of a shop window and keeps the chosen row, the shared product record and the
 * owner's panel in step. The window's settings name the kind, the lists and the row template; a
 * creator makes one row for each good from them. Choosing a row writes its template into the
 * record and then asks the owner's panel to redraw from that record. A tab sets the kind, replaces
 * the rows, resets the panel and clears the record.
 */
#include "game/shops/product_window.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_icons.h"

namespace {
// An unset or lost reference is skipped, so a window may leave panels out.
void setActive(const bk::Ref<bk::GameObject>& g, bool on) {
    if (bk::GameObject* o = g.get()) {
        o->setActive(on);
    }
}
}  // namespace

// ---- records ----

void ProductTempData::setProductData(bk::GameObject* product) {
    // Name and price follow only from a template with item data. Passing null changes the
    // reference alone; removeTempData() is what clears all three.
    _productData = product;
    if (product == nullptr) {
        return;
    }
    if (const BaseItemStats* s = product->getComponent<BaseItemStats>()) {
        _productName = s->Name();
        _productValue = s->Cost();
    }
}

// The kind is kept: changeProductKindTab() sets it separately right after this call.
void ProductTempData::removeTempData() {
    _productName.clear();
    _productValue = 0;
    _productData.reset();
}

// ---- window settings ----

ItemList* ProductWindowInfo::itemListAt(size_t i) const {
    if (i >= _itemLists.size()) {
        return nullptr;
    }
    // An entry may hold an item list, a composition list or a bag. Asking for the wrong type gives
    // null, as an index past the end does, so callers have one failure to test.
    auto* p = std::get_if<ItemList*>(&_itemLists[i]);
    return p != nullptr ? *p : nullptr;
}

// Follows the rule of itemListAt() for the entries that hold a composition list.
CompositionList* ProductWindowInfo::compositionListAt(size_t i) const {
    if (i >= _itemLists.size()) {
        return nullptr;
    }
    auto* p = std::get_if<CompositionList*>(&_itemLists[i]);
    return p != nullptr ? *p : nullptr;
}

// The bag windows pass itemKindIndex() of the listed kind, so their entries must stand in that
// order.
BagList* ProductWindowInfo::bagAt(size_t i) const {
    if (i >= _itemLists.size()) {
        return nullptr;
    }
    auto* p = std::get_if<BagList*>(&_itemLists[i]);
    return p != nullptr ? *p : nullptr;
}

void ProductWindowInfo::remapRefs(const bk::RefRemap& remap) {
    remap(_parent);
    remap(_product);
    remap(_tempData);
    remap(_ownerSerif);
}

// ---- owner panels ----

std::string elementName(int element) {
    switch (element) {
        case 1:
            return "FIRE";
        case 2:
            return "WATER";
        case 3:
            return "WOOD";
        // Every other number, 0 included, counts as having no element.
        default:
            return "NORMAL";
    }
}

// Works on the names elementName() gives: 2 becomes "WATER" and then "水". Any other name, "NORMAL"
// included, gives a full-width space, so the field looks blank.
std::string BaseOwnerSerif::changeElementName(const std::string& element) {
    if (element == "FIRE") {
        return "炎";
    }
    if (element == "WATER") {
        return "水";
    }
    if (element == "WOOD") {
        return "木";
    }
    return "\u3000";
}

// The start text and the panels are opposites: one is shown exactly when the other is hidden.
void BaseOwnerSerif::viewOwnerSerif(bool view) {
    setActive(_startText, !view);
    for (const auto& g : _serifList) {
        setActive(g, view);
    }
}

// Returns to the start text on closing, so that the next opening does not begin with the last
// product's panel.
void BaseOwnerSerif::onDisable() {
    viewOwnerSerif(false);
}

void BaseOwnerSerif::remapRefs(const bk::RefRemap& remap) {
    remap(_textList);
    remap(_tempData);
    remap(_serifList);
    remap(_startText);
}

ProductTempData* BaseOwnerSerif::record() const {
    // The reference is held as a general record, so the cast can fail; this is logged, and callers
    // must handle null.
    auto* r = dynamic_cast<ProductTempData*>(_tempData.get());
    if (r == nullptr) {
        bk::Log::error("ProductTempDataがない!");
    }
    return r;
}

// An index past the list or an empty slot is ignored, so a panel may have fewer texts than its
// kind can fill.
void BaseOwnerSerif::setText(size_t index, const std::string& s) const {
    if (index < _textList.size()) {
        if (bk::Text* t = _textList[index].get()) {
            t->setText(s);
        }
    }
}

void WeaponOwnerSerif::changeOwnerSerif() {
    ProductTempData* r = record();
    if (r == nullptr) {
        return;
    }
    if (bk::GameObject* p = r->ProductData()) {
        if (const WeaponStats* w = p->getComponent<WeaponStats>()) {
            setText(0, std::to_string(w->_power));
            // Shop goods are shown as new, with the maximum on both sides: 30 gives "30/30".
            setText(1, std::to_string(w->MaxDurable()) + "/" + std::to_string(w->MaxDurable()));
            setText(2, changeElementName(elementName(static_cast<int>(w->_elementType))));
        }
    }
    viewOwnerSerif(true);
}

// Uses the same three text slots as the weapon panel, with defence in place of power.
void ArmorOwnerSerif::changeOwnerSerif() {
    ProductTempData* r = record();
    if (r == nullptr) {
        return;
    }
    if (bk::GameObject* p = r->ProductData()) {
        if (const ArmorStats* a = p->getComponent<ArmorStats>()) {
            setText(0, std::to_string(a->_defence));
            setText(1, std::to_string(a->MaxDurable()) + "/" + std::to_string(a->MaxDurable()));
            setText(2, changeElementName(elementName(static_cast<int>(a->_elementType))));
        }
    }
    viewOwnerSerif(true);
}

// Tools have no figures to show, so the item's description goes into slot 0.
void ToolOwnerSerif::changeOwnerSerif() {
    ProductTempData* r = record();
    if (r == nullptr) {
        return;
    }
    if (bk::GameObject* p = r->ProductData()) {
        if (const BaseItemStats* s = p->getComponent<BaseItemStats>()) {
            setText(0, s->Info());
        }
    }
    viewOwnerSerif(true);
}

void MultiProductOwnerSerif::awake() {
    // This companion is optional. Where it exists, the durability line shows the chosen piece's
    // own value in place of the maximum.
    _pawnSerif = getComponent<PawnProductOwnerSerif>();
}

void MultiProductOwnerSerif::remapRefs(const bk::RefRemap& remap) {
    BaseOwnerSerif::remapRefs(remap);
    remap(_productInfo);
    remap(_thisProductText);
    remap(_equipmentStatusList);
    remap(_pawnSerif);
}

void MultiProductOwnerSerif::changeOwnerSerif() {
    // Blanks at most the first two of these texts before the new product's figures are written.
    for (size_t i = 0; i < 2 && i < _thisProductText.size(); ++i) {
        if (bk::Text* t = _thisProductText[i].get()) {
            t->setText("");
        }
    }
    changeStatusSerif();
    viewOwnerSerif(true);
}

void MultiProductOwnerSerif::changeStatusSerif() {
    ProductTempData* r = record();
    if (r == nullptr) {
        return;
    }
    bk::GameObject* p = r->ProductData();
    if (p == nullptr) {
        return;
    }
    // The window's kind takes precedence; the record's kind serves panels without window settings.
    const ConstData::ITEM_KIND kind = _productInfo ? _productInfo->ItemKind() : r->ProductKind();
    auto durability = [&](int maxDurable) {
        // With the companion a worn piece reads, for example, "12/30"; without it the same
        // template reads "30/30".
        const int d = _pawnSerif ? _pawnSerif->getPawnDurable() : maxDurable;
        return std::to_string(d) + "/" + std::to_string(maxDurable);
    };
    switch (kind) {
        case ConstData::ITEM_KIND::TOOL:
        case ConstData::ITEM_KIND::MATERIAL:
            if (const BaseItemStats* s = p->getComponent<BaseItemStats>()) {
                // The description has slot 3 to itself; slots 0 to 2 belong to the weapon and
                // armour figures.
                setText(3, s->Info());
            }
            break;
        case ConstData::ITEM_KIND::WEAPON:
            if (const WeaponStats* w = p->getComponent<WeaponStats>()) {
                setText(0, std::to_string(w->_power));
                setText(1, durability(w->MaxDurable()));
                setText(2, changeElementName(elementName(static_cast<int>(w->_elementType))));
            }
            break;
        case ConstData::ITEM_KIND::ARMOR:
            if (const ArmorStats* a = p->getComponent<ArmorStats>()) {
                setText(0, std::to_string(a->_defence));
                setText(1, durability(a->MaxDurable()));
                setText(2, changeElementName(elementName(static_cast<int>(a->_elementType))));
            }
            break;
    }
}

void MultiProductOwnerSerif::viewOwnerSerif(bool view) {
    // -1 matches no index, so a closed panel shows neither a line nor a status block.
    int line = -1;
    int block = -1;
    if (view) {
        ConstData::ITEM_KIND kind = ConstData::ITEM_KIND::WEAPON;
        if (_productInfo) {
            kind = _productInfo->ItemKind();
        } else if (auto* r = dynamic_cast<ProductTempData*>(_tempData.get())) {
            kind = r->ProductKind();
        }
        const bool equipment =
            kind == ConstData::ITEM_KIND::WEAPON || kind == ConstData::ITEM_KIND::ARMOR;
        line = equipment ? 0 : 1;
        // Status block 0 is the weapon's and 1 the armour's; tools and materials show neither.
        block = kind == ConstData::ITEM_KIND::WEAPON  ? 0
                : kind == ConstData::ITEM_KIND::ARMOR ? 1
                                                      : -1;
    }
    const int last = static_cast<int>(_serifList.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        // The last entry is active in every case. With three entries a weapon shows 0 and 2, a
        // tool 1 and 2, and a closed panel only 2.
        setActive(_serifList[static_cast<size_t>(i)], i == line || i == last);
    }
    for (size_t i = 0; i < _equipmentStatusList.size(); ++i) {
        if (bk::Text* t = _equipmentStatusList[i].get()) {
            t->gameObject().setActive(static_cast<int>(i) == block);
        }
    }
    for (const auto& t : _thisProductText) {
        if (bk::Text* text = t.get()) {
            text->gameObject().setActive(view);
        }
    }
    setActive(_startText, !view);
}

int PawnProductOwnerSerif::getPawnDurable() const {
    // Without a durability record the figure falls back to 0.
    return _tempData ? _tempData->Durable() : 0;
}

// ---- row builder ----

void BaseProductWindowCreator::awake() {
    // The settings must sit on the same object as the creator.
    _productInfo = getComponent<ProductWindowInfo>();
}

void BaseProductWindowCreator::onEnable() {
    // Tested before the call because createProducts() may use the settings without a check, as the
    // pawnshop's does.
    if (!_productInfo) {
        bk::Log::error("ProductWindowInfoがない!");
        return;
    }
    createProducts();
}

// Null both without settings and with a record of another type; only the second case is logged
// here.
ProductTempData* BaseProductWindowCreator::productRecord() const {
    if (!_productInfo) {
        return nullptr;
    }
    auto* r = dynamic_cast<ProductTempData*>(_productInfo->TempData());
    if (r == nullptr) {
        bk::Log::error("ProductTempDataがない!");
    }
    return r;
}

// Makes a complete row or none: settings, parent, template and record are all checked before
// anything is instantiated. Null therefore means that the window is not set up, and callers can
// stop listing.
bk::GameObject* BaseProductWindowCreator::createRow(bk::GameObject* product,
                                                    const std::string& name,
                                                    const std::optional<std::string>& second) {
    ProductWindowInfo* info = _productInfo.get();
    if (info == nullptr || info->Parent() == nullptr || info->Product() == nullptr) {
        bk::Log::error("ProductWindowInfoがない!");
        return nullptr;
    }
    ProductTempData* record = productRecord();
    if (record == nullptr) {
        return nullptr;
    }
    bk::GameObject* parent = info->Parent();
    // Rows are named by their place among the live rows ("Row0" at the top), so that a script
    // or a test can address them.
    int place = 0;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        // Rows removed by a tab change can still be children at this point. If four of them were
        // counted, the new list would start at "Row4" instead of "Row0".
        if (!parent->transform().child(i)->gameObject().destroyed()) {
            ++place;
        }
    }
    bk::GameObject* row = bk::instantiate(*info->Product(), &parent->transform());
    row->setName("Row" + std::to_string(place));
    // The order of the texts in the template matters: the first takes the name, the second the
    // price line.
    auto texts = row->getComponentsInChildren<bk::Text>(true);
    if (!texts.empty()) {
        texts[0]->setText(name);
    }
    // Without a second string the template's own text stays.
    if (texts.size() > 1 && second) {
        texts[1]->setText(*second);
    }
    if (bk::Transform* icon = row->transform().find("Icon")) {
        if (auto* image = icon->gameObject().getComponent<bk::Image>()) {
            image->setSprite(shopIconSpriteFor(product));
        }
    }
    if (auto* toggle = row->getComponent<bk::Toggle>()) {
        // All rows take the group found on their common parent, which ties their toggles together.
        toggle->setGroup(parent->getComponent<bk::ToggleGroup>());
    }
    // The row receives all it needs for a later choice here: the template, the record to write to,
    // the panel to redraw and the kind.
    if (auto* sale = row->getComponent<SaleProductToggleButton>()) {
        sale->setProductData(product);
        sale->setTempData(record);
        sale->setOwner(info->OwnerSerif());
        sale->setProductKind(info->ItemKind());
    }
    row->transform().setParent(&parent->transform());
    return row;
}

// ---- rows ----

SaleProductToggleButton::SaleProductToggleButton() {
    onMessage("changeSaleProduct", &SaleProductToggleButton::onToggle);
}

void SaleProductToggleButton::awake() {
    _toggle = getComponent<bk::Toggle>();
}

void SaleProductToggleButton::remapRefs(const bk::RefRemap& remap) {
    remap(_selectArrow);
    remap(_productData);
    remap(_owner);
    remap(_tempData);
    remap(_toggle);
}

void SaleProductToggleButton::changeSaleProduct(bool on) {
    // The toggle's own state outranks the message's argument, which counts only when the row has
    // no toggle.
    const bool isOn = _toggle ? _toggle->isOn() : on;
    if (!isOn) {
        // Letting go hides the arrow and leaves the record alone. When the choice moves to another
        // row, a late "off" from the old one cannot wipe the new product.
        setActive(_selectArrow, false);
        return;
    }
    setActive(_selectArrow, true);
    // The record is written before the owner's panel is called, because the panel reads the
    // product from it.
    if (ProductTempData* r = _tempData.get()) {
        r->setProductData(_productData.get());
    }
    if (BaseOwnerSerif* o = _owner.get()) {
        o->changeOwnerSerif();
    }
}

// ---- bag row companion ----

PawnSaleProductToggleButton::PawnSaleProductToggleButton() {
    onMessage("changePawnProduct", &PawnSaleProductToggleButton::onToggle);
}

void PawnSaleProductToggleButton::awake() {
    _toggle = getComponent<bk::Toggle>();
    _toggleButton = getComponent<SaleProductToggleButton>();
}

void PawnSaleProductToggleButton::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_toggle);
    remap(_toggleButton);
}

// The order of the three steps matters. Durability goes first because the sale row's choice makes
// the owner's panel read it; the row's own price goes last because that same choice writes the
// base price into the record.
void PawnSaleProductToggleButton::changePawnProduct(bool on) {
    const bool isOn = _toggle ? _toggle->isOn() : on;
    if (isOn) {
        if (DurableProductTempData* d = _tempData.get()) {
            d->setDurable(_durable);
            d->setMaxDurable(_maxDurable);
            d->setSelectIndex(_selectIndex);
        }
    }
    if (SaleProductToggleButton* sale = _toggleButton.get()) {
        sale->changeSaleProduct(on);
    } else {
        // A row without a sale button passes the choice on by message to whatever on its own
        // object answers it.
        gameObject().sendMessage("changeBagItem", on);
    }
    // A cost of -1 means the row has no price of its own. With a base price of 200 and a cost of
    // 60, the record holds 200 after the step above and 60 after this one.
    if (isOn && _cost != -1) {
        if (DurableProductTempData* d = _tempData.get()) {
            if (auto* r = d->gameObject().getComponent<ProductTempData>()) {
                r->setProductValue(_cost);
            }
        }
    }
}

// ---- tabs ----

ShopProductKindTabButton::ShopProductKindTabButton() {
    onMessage("changeProductKindTab", &ShopProductKindTabButton::onToggle);
}

void ShopProductKindTabButton::awake() {
    _toggle = getComponent<bk::Toggle>();
}

void ShopProductKindTabButton::remapRefs(const bk::RefRemap& remap) {
    remap(_productInfo);
    remap(_prefabParentList);
    remap(_creator);
    remap(_serifList);
    remap(_startSerif);
    remap(_tempData);
    remap(_toggle);
}

void ShopProductKindTabButton::changeProductKindTab(bool on) {
    const bool isOn = _toggle ? _toggle->isOn() : on;
    // Switching off only clears the mark, so that the tab rebuilds when it is chosen again; the
    // rows are left to the tab that is switched on.
    if (!isOn) {
        _select = false;
        return;
    }
    // A repeated "on" for the tab already showing is ignored, which keeps the current rows and
    // choice.
    if (_select) {
        return;
    }
    // The kind must be set before the rows are built, since creators pick their bag by it and
    // createRow() copies it into each row.
    if (ProductWindowInfo* info = _productInfo.get()) {
        info->setItemKind(_productKind);
    }
    for (const auto& p : _prefabParentList) {
        bk::GameObject* parent = p.get();
        if (parent == nullptr) {
            continue;
        }
        bk::Transform& t = parent->transform();
        // The index only moves forward, so this relies on a destroyed child keeping its place
        // during the loop. The new rows are then built beside the old ones, which createRow()
        // leaves out of its count.
        for (int i = 0; i < t.childCount(); ++i) {
            bk::destroy(&t.child(i)->gameObject());
        }
    }
    if (BaseProductWindowCreator* c = _creator.get()) {
        c->createProducts();
    }
    disableSerif();
    if (ProductTempData* r = _tempData.get()) {
        // The old choice belongs to rows that are gone. Clearing it stops a confirm button from
        // acting on a product of the previous tab.
        r->removeTempData();
        r->setProductKind(_productKind);
    }
    _select = true;
}

// Brings the owner's panel back to its start text, to match the emptied choice.
void ShopProductKindTabButton::disableSerif() {
    for (const auto& g : _serifList) {
        setActive(g, false);
    }
    setActive(_startSerif, true);
}

// ---- title ----

void ProductTitleText::awake() {
    // A text that was already set takes precedence over the one on this object.
    if (!_productNameText) {
        _productNameText = getComponent<bk::Text>();
    }
}

// The name is copied once at each showing, so the product must be chosen before the title is
// enabled; a later change of the record does not reach the text until the next showing.
void ProductTitleText::onEnable() {
    auto* r = dynamic_cast<ProductTempData*>(_tempData.get());
    if (r == nullptr) {
        bk::Log::error("ProductTempDataがない!");
        return;
    }
    if (bk::Text* t = _productNameText.get()) {
        t->setText(r->ProductName());
    }
}

void ProductTitleText::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_productNameText);
}
