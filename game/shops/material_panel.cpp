/*
 * Compares a price with the saved coins and materials with the bags, and lets a button confirm on
 * the result. Enabling a panel starts its routine by name; the derived panel supplies that routine
 * and can use the helpers here to clear the verdict, show the price and lay the rows. The button
 * then needs both the stored verdict and a fresh check.
 */
#include "game/shops/material_panel.h"

#include "engine/core/engine.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_confirm.h"

namespace {

// Null when the row has no child of that name or the child carries no text, so a row template may
// leave out a column.
bk::Text* childText(bk::GameObject* row, const char* name) {
    bk::Transform* t = row->transform().find(name);
    return t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr;
}

}  // namespace

// ---- material panel ----

BaseMaterialDataCreator::BaseMaterialDataCreator() {
    onRoutine("createMaterialDatas", &BaseMaterialDataCreator::createMaterialDatas);
}

void BaseMaterialDataCreator::onEnable() {
    startRoutine("createMaterialDatas");
}

void BaseMaterialDataCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_materialPrefab);
    remap(_materialParent);
    remap(_paymentText);
    remap(_goldText);
    remap(_bagHandler);
    remap(_tempData);
}

// The verdict drops first, so a confirm pressed before the new one is reached is refused. The
// price line ends up blank rather than showing 0.
void BaseMaterialDataCreator::resetVerdict() {
    _create = false;
    if (bk::Text* t = _paymentText.get()) {
        showPaymentAmount(t, 0);
        t->setText("");
    }
}

// An exact match suffices: 500 coins for a price of 500 stay white, 499 turn red. A missing save
// entry counts as 0 coins. The result is only returned; `_create` is left to the caller.
bool BaseMaterialDataCreator::updateCoinInfo(int money) {
    showPaymentAmount(_paymentText.get(), money);
    const int coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    const bool enough = coins >= money;
    TextColorChanger::changeColor(_paymentText.get(), enough ? "White" : "Red");
    TextColorChanger::changeColor(_goldText.get(), enough ? "White" : "Red");
    return enough;
}

bool BaseMaterialDataCreator::layMaterialRow(int i, bk::GameObject* material, int need) {
    // Stays 0 without a material or bags, so nothing is counted as held.
    int have = 0;
    if (material != nullptr && _bagHandler) {
        have = _bagHandler->getBagItemNum(material, getDataKind(material));
    }
    bk::GameObject* prefab = _materialPrefab.get();
    bk::GameObject* parent = _materialParent.get();
    if (prefab == nullptr || parent == nullptr) {
        return material != nullptr && have >= need;
    }
    bk::GameObject* row = bk::instantiate(*prefab, &parent->transform());
    const bk::Vec3 base = prefab->transform().localPosition;
    // Offsets start from the template's own position: with the template at y 100, row 0 lies at
    // 100 and row 2 at 20.
    row->transform().localPosition = {base.x, base.y - 40.0f * static_cast<float>(i), base.z};
    const bool enough = setInfoToPrefab(row, displayNameOf(material), need, have);
    // The material is tested again because a need of 0 would pass the count even with no material.
    return material != nullptr && enough;
}

bool BaseMaterialDataCreator::setInfoToPrefab(bk::GameObject* row, const std::string& name,
                                              int useNum, int haveNum) {
    bk::Text* nameText = childText(row, "NameText");
    bk::Text* useText = childText(row, "UseText");
    bk::Text* haveText = childText(row, "HaveText");
    if (nameText != nullptr) {
        nameText->setText(name);
    }
    if (useText != nullptr) {
        useText->setText(std::to_string(useNum));
    }
    if (haveText != nullptr) {
        haveText->setText(std::to_string(haveNum));
    }
    // Holding exactly the need is enough: 3 of 3 passes, 2 of 3 turns the three texts red.
    if (haveNum >= useNum) {
        return true;
    }
    TextColorChanger::changeColor(nameText, "Red");
    TextColorChanger::changeColor(useText, "Red");
    TextColorChanger::changeColor(haveText, "Red");
    return false;
}

// Anything without tool, weapon or armour data counts as a material, null included. The answer
// decides which bag is searched, so a wrong kind would give a wrong count.
ConstData::ITEM_KIND BaseMaterialDataCreator::getDataKind(const bk::GameObject* item) {
    if (item == nullptr) {
        return ConstData::ITEM_KIND::MATERIAL;
    }
    // An attacking tool is a weapon by class: the tools are tested first.
    if (item->getComponent<AttackToolStats>() != nullptr ||
        item->getComponent<HealToolStats>() != nullptr) {
        return ConstData::ITEM_KIND::TOOL;
    }
    if (item->getComponent<WeaponStats>() != nullptr) {
        return ConstData::ITEM_KIND::WEAPON;
    }
    if (item->getComponent<ArmorStats>() != nullptr) {
        return ConstData::ITEM_KIND::ARMOR;
    }
    return ConstData::ITEM_KIND::MATERIAL;
}

// Gives the same answer as layMaterialRow() but touches no row, which suits a recheck at
// confirmation.
bool bagsHold(BagHandler* bags, const bk::GameObject* material, int need) {
    if (material == nullptr || bags == nullptr) {
        return false;
    }
    return bags->getBagItemNum(material, BaseMaterialDataCreator::getDataKind(material)) >= need;
}

// ---- check button ----

MaterialCheckButton::MaterialCheckButton() {
    onMessage("clickMaterialCheckButton", &MaterialCheckButton::clickMaterialCheckButton);
    onMessage("changeCheckVisible", &MaterialCheckButton::changeCheckVisible);
}

void MaterialCheckButton::awake() {
    _visible = getComponent<VisibleGameObject>();
}

// The stored verdict is asked first, so checkNow() is not consulted while a showing is still
// undecided. A refused click also clears the success of an earlier one.
void MaterialCheckButton::clickMaterialCheckButton() {
    BaseMaterialDataCreator* panel = _materialCreator.get();
    // The showing's verdict, confirmed against the coins and bags of this moment.
    if (panel != nullptr && panel->Create() && panel->checkNow()) {
        if (_visibleExecute) {
            changeCheckVisible();
        }
        _check = true;
        return;
    }
    _check = false;
}

void MaterialCheckButton::changeCheckVisible() {
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void MaterialCheckButton::remapRefs(const bk::RefRemap& remap) {
    remap(_materialCreator);
    remap(_visible);
}
