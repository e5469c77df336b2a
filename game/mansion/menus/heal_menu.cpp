/*
 * Two steps of using a heal bottle: the menu button picks a window from the bottle count, and the
 * use dialog shows the count and carries out the heal. Both count through ownedBottles, which
 * keeps a missing bag entry (-1) apart from a count. The heal raises the hit points first, takes
 * the bottle second, and undoes the first step if the second had no effect.
 */
#include "game/mansion/menus/heal_menu.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"

namespace {

// An index past the end or a reference to a destroyed object shows nothing.
void show(const std::vector<bk::Ref<bk::GameObject>>& list, size_t i) {
    if (i < list.size()) {
        if (bk::GameObject* g = list[i].get()) {
            g->setActive(true);
        }
    }
}

// The bottles owned: -1 when there is no entry in the bag.
int ownedBottles(const MultipleItemBagList* bag, const bk::GameObject* bottle) {
    if (bag == nullptr || bottle == nullptr) {
        return -1;
    }
    const int i = bag->searchBagListIndex(bottle);
    if (i < 0 || i >= static_cast<int>(bag->getBag().size())) {
        return -1;
    }
    return bag->getBag()[static_cast<size_t>(i)].Num();
}

}  // namespace

MansionMenuHeelButton::MansionMenuHeelButton() {
    onMessage("clickMenuHeelButton", &MansionMenuHeelButton::clickMenuHeelButton);
}

void MansionMenuHeelButton::clickMenuHeelButton() {
    const int owned = ownedBottles(_toolBag, _heelBottle.get());
    if (owned < 0) {
        show(_windowList, 1);
    } else if (owned >= 1) {
        show(_windowList, 0);
    }
}

// The tool bag is not remapped: it is a plain pointer to an asset outside the scene.
void MansionMenuHeelButton::remapRefs(const bk::RefRemap& remap) {
    remap(_heelBottle);
    remap(_windowList);
}

MansionCalcHeelNum::MansionCalcHeelNum() {
    onMessage("clickUseHeelButton", &MansionCalcHeelNum::clickUseHeelButton);
}

void MansionCalcHeelNum::awake() {
    _visible = gameObject().getComponent<VisibleGameObject>();
}

void MansionCalcHeelNum::onEnable() {
    const int owned = ownedBottles(_multiBagList, _heelBottle.get());
    if (owned < 0) {
        return;
    }
    // Each text is optional and checked on its own. With 3 bottles they read 3 and 2.
    if (!_textList.empty() && _textList[0]) {
        _textList[0]->setText(std::to_string(owned));
    }
    if (_textList.size() > 1 && _textList[1]) {
        _textList[1]->setText(std::to_string(owned - 1));
    }
}

void MansionCalcHeelNum::clickUseHeelButton() {
    bk::GameObject* bottle = _heelBottle.get();
    // A null bag or bottle counts as -1 and stops here too, so past this check both pointers are
    // set.
    if (ownedBottles(_multiBagList, bottle) < 1) {
        bk::Log::warning("MansionCalcHeelNum: no heal bottle to use");
        return;
    }
    // The hit points first, so that the bag's save writes them in the same commit; if the
    // bottle cannot be taken after all (its stored record is missing), they go back untouched.
    SaveDeal deal("heal bottle");
    const int32_t hp = PlayerStats::PLAYER_CURRENT_HP;
    // The stored value is kept apart from the live one because the two may differ; each is put
    // back to its own. With nothing stored, the live value stands in.
    const int storedHp = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_HP, hp);
    PlayerStats::PLAYER_CURRENT_HP = PlayerStats::PLAYER_MAX_HP;
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PlayerStats::PLAYER_CURRENT_HP);
    const int owned = ownedBottles(_multiBagList, bottle);
    _multiBagList->removeMultipleItem(bottle, 1, ConstData::ITEM_KIND::TOOL);
    // Success is judged by the count going down. Taking the last of 1 leaves 0, or -1 if the entry
    // itself disappears, and both are below 1.
    if (ownedBottles(_multiBagList, bottle) >= owned) {
        bk::Log::error("MansionCalcHeelNum: the heal bottle could not be taken; nothing is healed");
        PlayerStats::PLAYER_CURRENT_HP = hp;
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, storedHp);
        return;
    }
    if (PlayerStats* stats = PlayerStats::InstancePlayerStats()) {
        stats->UpdateStats();
    }
    if (VisibleGameObject* v = _visible.get()) {
        v->changeVisible();
    }
}

void MansionCalcHeelNum::remapRefs(const bk::RefRemap& remap) {
    remap(_textList);
    remap(_heelBottle);
    remap(_visible);
}
