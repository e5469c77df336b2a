/*
 * Turns a chosen recipe into an item. The parts meet in two records on one object: ProductTempData
 * holds the output and price, CompositionProductTempData the materials and yield. Switching a
 * recipe row on fills them and redraws the summary. The buy button asks only whether the yield
 * fits; the dialog's panel waits until the recipe record is filled before it shows price and
 * materials. The confirm repeats the room check and runs the material check before it changes
 * anything, then pays, adds and consumes under one SaveDeal.
 */
#include "game/shops/composition_shop.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_rules.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

// ---- recipe rows ----

void CompositionProductWindowCreator::createProducts() {
    ProductWindowInfo* info = _productInfo.get();
    CompositionList* recipes = info->compositionListAt(0);
    if (recipes == nullptr) {
        bk::Log::error("アイテムリストがない!");
        return;
    }
    ProductTempData* record = productRecord();
    if (record == nullptr) {
        return;
    }
    // May be null when the object has no recipe record; the rows are still built, and their
    // selection step checks for it.
    auto* comp = record->gameObject().getComponent<CompositionProductTempData>();
    for (const CompositionList::CompositionData* r :
         shop_rules::compositionRecipes(*recipes, info->ItemKind(), info->Level())) {
        bk::GameObject* output = &r->CompositionObject()->gameObject();
        std::string name = displayNameOf(output);
        // A yield of 3 adds "3" and the counting label to the name; a yield of 1 leaves the name
        // bare.
        if (r->CompositionNum() > 1) {
            name += std::to_string(r->CompositionNum()) + sceneLabel("个");
        }
        bk::GameObject* row = createRow(output, name, std::nullopt);
        if (row == nullptr) {
            return;
        }
        // The recipe goes to the row's companion component, because the plain sale row knows
        // nothing of materials or yield.
        if (auto* c = row->getComponent<CompositionSaleProductToggleButton>()) {
            c->setMaterialCreator(_materialCreator.get());
            c->setMaterialList(r->NeedMaterialList());
            c->setTempData(comp);
            c->setCompositionNum(r->CompositionNum());
        }
    }
}

void CompositionProductWindowCreator::remapRefs(const bk::RefRemap& remap) {
    BaseProductWindowCreator::remapRefs(remap);
    remap(_materialCreator);
}

CompositionSaleProductToggleButton::CompositionSaleProductToggleButton() {
    onMessage("changeCompositionSaleProduct", &CompositionSaleProductToggleButton::onToggle);
}

void CompositionSaleProductToggleButton::awake() {
    _saleProduct = getComponent<SaleProductToggleButton>();
    _toggle = getComponent<bk::Toggle>();
}

// The sale row's step runs first, for switching off as well as on. The code after it reads the
// output from the product record and then sets the craft price, so running it later could undo
// that price.
void CompositionSaleProductToggleButton::changeCompositionSaleProduct(bool on) {
    if (SaleProductToggleButton* sale = _saleProduct.get()) {
        sale->changeSaleProduct(on);
    }
    const bool isOn = _toggle ? _toggle->isOn() : on;
    if (!isOn) {
        return;
    }
    CompositionProductTempData* comp = _tempData.get();
    if (comp != nullptr) {
        comp->setMaterialList(_materialList);
        comp->setCompositionNum(_compositionNum);
        if (auto* record = comp->gameObject().getComponent<ProductTempData>()) {
            if (bk::GameObject* output = record->ProductData()) {
                // The price of crafting comes from the output's own CompositionItemStats; without
                // that component the record keeps the value it already has.
                if (auto* stats = output->getComponent<CompositionItemStats>()) {
                    record->setProductValue(stats->CompositionCost());
                }
            }
        }
    }
    // Comes last because the summary takes its price and materials from the records just filled.
    // The kind passed here has no effect: createMaterial() ignores it.
    if (CompositionMaterialWindowCreator* summary = _materialCreator.get()) {
        summary->createMaterial(ConstData::ITEM_KIND::WEAPON);
    }
}

void CompositionSaleProductToggleButton::remapRefs(const bk::RefRemap& remap) {
    remap(_materialCreator);
    remap(_tempData);
    remap(_saleProduct);
    remap(_toggle);
}

// ---- recipe summary ----

void CompositionMaterialWindowCreator::createMaterial(ConstData::ITEM_KIND /*unused*/) {
    bk::GameObject* parent = _parent.get();
    bk::GameObject* prefab = _prefab.get();
    bk::GameObject* holder = _tempData.get();
    if (parent == nullptr || prefab == nullptr || holder == nullptr) {
        return;
    }
    bk::Transform& t = parent->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        bk::destroy(&t.child(i)->gameObject());
    }
    auto* record = holder->getComponent<ProductTempData>();
    auto* comp = holder->getComponent<CompositionProductTempData>();
    auto addRow = [&](const std::string& a, const std::string& b) {
        bk::GameObject* row = bk::instantiate(*prefab, &t);
        // The texts are told apart by order alone: the template's first one takes the label and
        // the second the amount. A template with fewer texts shows only what fits.
        auto texts = row->getComponentsInChildren<bk::Text>(true);
        if (!texts.empty()) {
            texts[0]->setText(a);
        }
        if (texts.size() > 1) {
            texts[1]->setText(b);
        }
    };
    // The price row appears even without a product record, as "0G"; a ProductValue of 250 reads
    // "250G".
    addRow(sceneLabel("金额"),
           std::to_string(record != nullptr ? record->ProductValue() : 0) + "G");
    // Without a recipe record the summary ends after the price.
    if (comp == nullptr) {
        return;
    }
    const std::string unit = Localizer::Translate("ITEM_NUMS", "コ");
    for (const auto& m : comp->MaterialList()) {
        addRow(displayNameOf(m.Material()), std::to_string(m.Num()) + unit);
    }
}

void CompositionMaterialWindowCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_tempData);
    remap(_parent);
    remap(_prefab);
}

// ---- buy button ----

CompositionBuyButton::CompositionBuyButton() {
    onMessage("clickCompositionBuyButton", &CompositionBuyButton::clickCompositionBuyButton);
}

// Keeps an OK button that was assigned beforehand and looks on its own object only when there is
// none.
void CompositionBuyButton::awake() {
    if (!_okButton) {
        _okButton = getComponent<ShopOKButton>();
    }
}

void CompositionBuyButton::clickCompositionBuyButton() {
    ProductTempData* r = _tempData.get();
    if (r == nullptr || r->ProductData() == nullptr) {
        return;  // nothing chosen: the dialog would not open either
    }
    // The whole yield has to fit, not one piece: a recipe yielding 3 is tested with 3. Without a
    // recipe record, 1 is assumed.
    const int n = _compTempData ? _compTempData->CompositionNum() : 1;
    if (!shopCanAdd(_bagHandler.get(), r->ProductData(), r->ProductKind(), n)) {
        if (bk::GameObject* full = _fullWindow.get()) {
            full->setActive(true);
        }
        // Returns even when no notice window is set, so a yield that does not fit never opens the
        // dialog.
        return;
    }
    if (ShopOKButton* ok = _okButton.get()) {
        ok->clickOKButton();
    }
}

void CompositionBuyButton::remapRefs(const bk::RefRemap& remap) {
    remap(_bagHandler);
    remap(_tempData);
    remap(_fullWindow);
    remap(_okButton);
    remap(_compTempData);
}

// ---- the composition's material panel ----

bool materialsEnough(BagHandler* bags, const std::vector<CompositionList::MaterialData>& list) {
    // Hands the shared check the member function that reads a material's count, which lets the
    // same check work on lists of other element types.
    return materialsEnough(bags, list, &CompositionList::MaterialData::Num);
}

// Runs across frames. The records are held as Refs and tested again after each wait, because they
// may be destroyed while the routine is suspended; a plain pointer would not show that.
bk::Routine CompositionMaterialDataCreator::createMaterialDatas() {
    resetVerdict();
    BaseTempData* holder = _tempData.get();
    if (holder == nullptr) {
        bk::Log::error("CompositionProductTempDataがない!");
        co_return;
    }
    bk::Ref<CompositionProductTempData> comp =
        holder->gameObject().getComponent<CompositionProductTempData>();
    bk::Ref<ProductTempData> record = holder->gameObject().getComponent<ProductTempData>();
    if (!comp || !record) {
        bk::Log::error("CompositionProductTempDataがない!");
        co_return;
    }
    // Wait for this showing's record; the routine ends with the panel's object.
    while (comp && !comp->isFilled()) {
        co_await bk::nextFrame();
    }
    // The loop also ends when the recipe record is gone, so reaching this line does not yet mean
    // that it is filled. The product record was not watched during the wait and is tested here
    // too.
    if (!comp || !record) {
        co_return;
    }
    _create = false;
    const bool coinOK = updateCoinInfo(record->ProductValue());
    const auto& list = comp->MaterialList();
    // Kept in its own variable and not joined to the coin check, so the material rows are laid out
    // even when the coins fall short.
    const bool materialsOK = createMaterialDataPrefab(static_cast<int>(list.size()), list);
    // Becomes true only here, after both checks, so an early end of the routine never leaves a
    // positive result.
    _create = coinOK && materialsOK;
}

// Works out the answer afresh from the stored coins and the bags, without waiting or drawing. A
// record that is missing or not yet filled counts as no. Having exactly the price is enough: 500
// coins pay for 500.
bool CompositionMaterialDataCreator::checkNow() {
    BaseTempData* holder = _tempData.get();
    if (holder == nullptr) {
        return false;
    }
    auto* comp = holder->gameObject().getComponent<CompositionProductTempData>();
    auto* record = holder->gameObject().getComponent<ProductTempData>();
    if (comp == nullptr || record == nullptr || !comp->isFilled()) {
        return false;
    }
    const int coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    return coins >= record->ProductValue() &&
           materialsEnough(_bagHandler.get(), comp->MaterialList());
}

bool CompositionMaterialDataCreator::createMaterialDataPrefab(
    int size, const std::vector<CompositionList::MaterialData>& list) {
    bool all = true;
    for (int i = 0; i < size && i < static_cast<int>(list.size()); ++i) {
        const auto& m = list[static_cast<size_t>(i)];
        // The call stands to the left of && on purpose: with the operands swapped, the first
        // missing material would stop the remaining rows from being laid out. An empty list gives
        // true.
        all = layMaterialRow(i, m.Material(), m.Num()) && all;
    }
    return all;
}

// ---- craft ----

CompositionShopConfirmBuyButton::CompositionShopConfirmBuyButton() {
    _shopKind = ConstData::SHOP_KIND::COMPOSITION;
    onMessage("clickBuyButton", &CompositionShopConfirmBuyButton::clickBuyButton);
}

// The base class sets itself up first; the material check on the same object is used only when
// none was assigned.
void CompositionShopConfirmBuyButton::awake() {
    BaseShopConfirmOKButton::awake();
    if (!_materialCheck) {
        _materialCheck = getComponent<MaterialCheckButton>();
    }
}

// All the tests come before the SaveDeal, so each early return leaves coins and bags as they were.
// The deal is a local object that lives to the end of the function, so a write that belongs to the
// craft must stay inside it.
void CompositionShopConfirmBuyButton::clickBuyButton() {
    ProductTempData* r = _tempData.get();
    CompositionProductTempData* comp = _compTempData.get();
    MaterialCheckButton* check = _materialCheck.get();
    BagHandler* bags = _bagHandler.get();
    if (r == nullptr || comp == nullptr || check == nullptr || bags == nullptr ||
        r->ProductData() == nullptr) {
        return;
    }
    bk::GameObject* output = r->ProductData();
    const ConstData::ITEM_KIND kind = r->ProductKind();
    const int n = comp->CompositionNum();
    // The yield must fit before anything is paid.
    if (!shopCanAdd(bags, output, kind, n)) {
        return;
    }
    // The click makes the check run now, and Check() then reads its result; the order cannot be
    // turned round without reading an older answer.
    check->clickMaterialCheckButton();
    if (!check->Check()) {
        return;
    }
    // The price, the yield, every consumed material, the equip position and the craft counter:
    // one commit.
    SaveDeal deal("craft");
    updatePayment(true);
    // The yield goes in before the materials come out, so the space they free does not count
    // towards the room it needs.
    bags->addItem(output, kind, n);
    for (const auto& m : comp->MaterialList()) {
        bk::GameObject* material = m.Material();
        if (material == nullptr) {
            continue;
        }
        const ConstData::ITEM_KIND mk = getDataKind(material);
        // Tools and materials lie in stacks, so one call takes the whole count. Weapons and armour
        // are separate entries and are removed one at a time below.
        if (mk == ConstData::ITEM_KIND::TOOL || mk == ConstData::ITEM_KIND::MATERIAL) {
            bags->removeItem(material, mk, m.Num(), -1);
            continue;
        }
        auto* bag = dynamic_cast<EquipmentBagList*>(
            bags->_bagList[static_cast<size_t>(ConstData::itemKindIndex(mk))]);
        if (bag == nullptr) {
            continue;
        }
        const std::string name = displayNameOf(material);
        for (int i = 0; i < m.Num(); ++i) {
            // Searched again for each piece, because a removal shifts the later positions. With
            // matching pieces at durability 5, 2 and 9 and two needed, position 1 goes first; the
            // bag is then 5 and 9, and position 0 follows.
            const int pos = shop_rules::lowestDurabilityPosition(bag->getBag(), name);
            if (pos < 0) {
                break;
            }
            // The equipped piece is stored as a position, so taking out an earlier entry moves it:
            // position 3 becomes 2 once position 1 is gone. This runs before the removal, while
            // pos still points at the piece to be taken.
            keepEquippedAcrossRemoval(mk, pos);
            bag->removeDurableItemInBagIndex(pos, mk);
        }
    }
    // Counts crafts, not pieces: a recipe that yields 3 adds 1.
    bk::Prefs::setInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM,
                      bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 0) + 1);
}

// The base class remaps its own references first; only the two added by this class follow.
void CompositionShopConfirmBuyButton::remapRefs(const bk::RefRemap& remap) {
    BaseShopConfirmOKButton::remapRefs(remap);
    remap(_materialCheck);
    remap(_compTempData);
}
