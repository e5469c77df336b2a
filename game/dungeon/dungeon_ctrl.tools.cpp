// The tool and equipment windows of the run, and what a confirmed tool does (the tool use part,
// DungeonToolUse). A tool is used by sending "UseTool" with its row position to a temporary
// copy of its template; the copy's handler calls back one of the part's entry points with the
// template's own values, since the copy is gone at the end of the frame. Each effect takes one
// tool off its row's stack.
//
// When what may be used: in battle every tool (heal, repair and attack take the hero's turn,
// the escape ends the run); in the choice phase only heal and repair tools, with no monster
// phase after them and the input off while they play. Changing equipment never takes a turn.
//
// A use is one deal: the tool taken from the bag and what it changed in the bags reach the
// disk together. An equipment change is one deal too (the equipped position is a preference).

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "game/dungeon/battle/battle_rules.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/equipment_rules.h"
#include "game/inventory/item_stats.h"
#include "game/text/loc_data.h"

using dungeon_texts::tr;

namespace {

using Keys = LocData::DungeonCtrl;

// Finds the animator anywhere below the object and answers null for a null object, so callers can
// pass an expired handle's result straight in.
bk::Animator* animatorOf(bk::GameObject* g) {
    return g != nullptr ? g->getComponentInChildren<bk::Animator>(true) : nullptr;
}

// Writes a label by its path under the parent. A dead parent, a missing path or an object without
// a text component leaves the screen as it was, with no message logged.
void setChildText(const bk::Ref<bk::GameObject>& parent, const char* path,
                  const std::string& text) {
    bk::GameObject* g = parent.get();
    bk::Transform* t = g != nullptr ? g->transform().find(path) : nullptr;
    if (auto* label = t != nullptr ? t->gameObject().getComponent<bk::Text>() : nullptr) {
        label->setText(text);
    }
}

// The item's display name, or an empty string when the object is null or carries no item stats;
// callers put the result into texts unchecked.
std::string nameOf(const bk::GameObject* item) {
    const BaseItemStats* s = item != nullptr ? item->getComponent<BaseItemStats>() : nullptr;
    return s != nullptr ? s->Name() : std::string();
}

}  // namespace

// The three window messages go through lambdas because their targets need a fixed bool that the
// message does not carry; its argument is ignored. The cast relies on the handlers being
// registered on a DungeonCtrl. UseItem and SetEquipUI take no argument, so they are bound
// directly.
void DungeonCtrl::registerToolMessages() {
    registerMessage("OpenToolWindow", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<DungeonCtrl&>(c).SetToolWindow(true);
    });
    registerMessage("CloseToolWindow", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<DungeonCtrl&>(c).SetToolWindow(false);
    });
    registerMessage("CloseConfirmWindow", [](bk::Component& c, const bk::MessageArg&) {
        static_cast<DungeonCtrl&>(c).SetConfirmWindow(false);
    });
    onMessage("UseItem", &DungeonCtrl::UseItem);
    onMessage("SetEquipUI", &DungeonCtrl::SetEquipUI);
}

// ---- the windows ----

void DungeonCtrl::SetToolWindow(bool IsOpen) {
    if (IsOpen && !accepts(RunInput::OpenTools)) {
        return;
    }
    // Rows are rebuilt at every opening, so no row outlives the stack it shows.
    if (IsOpen) {
        hideHints();
        if (PlayerInventory* inv = _myInventory.get()) {
            inv->SetToolBagNode();
        }
    }
    if (isChoicePhase()) {
        if (IsOpen) {
            show(_windows._toolUI, true);
            show(_windows._choiceUI, false);
        } else {
            SetBattleUI();
        }
        return;
    }
    show(_windows._toolUI, IsOpen);
    show(_windows._battleUI, !IsOpen);
}

void DungeonCtrl::SetConfirmWindow(bool IsOpen) {
    show(_windows._toolConfirm, IsOpen);
    show(_windows._toolUI, !IsOpen);
}

void DungeonCtrl::SetConfirmInfo(bk::GameObject* SelectedItem, int Index, bool EnableUse) {
    setChildText(_windows._toolConfirm, "ItemName", nameOf(SelectedItem));
    const BaseItemStats* s =
        SelectedItem != nullptr ? SelectedItem->getComponent<BaseItemStats>() : nullptr;
    setChildText(_windows._toolConfirm, "ItemInfo", s != nullptr ? s->Info() : std::string());
    showChild(_windows._toolConfirm, "Button_Yes", true);
    setChildText(_windows._toolConfirm, "MessageWindow/Text",
                 tr(Keys::CONFIRM_INFO_0, "このアイテムをつかう？"));
    if (isChoicePhase() && !EnableUse) {
        showChild(_windows._toolConfirm, "Button_Yes", false);
        setChildText(_windows._toolConfirm, "MessageWindow/Text",
                     tr(Keys::CONFIRM_INFO_1, "いまこのアイテムはつかえない"));
    }
    _tools.choose(SelectedItem, Index);
}

void DungeonCtrl::UseItem() {
    _tools.UseItem();
}

void DungeonCtrl::SetEquipUI() {
    if (!accepts(RunInput::OpenEquipment)) {
        return;
    }
    show(_windows._battleUI, false);
    show(_windows._choiceUI, false);
    hideHints();
    if (PlayerInventory* inv = _myInventory.get()) {
        inv->SetWeaponBagNode();
    }
    show(_windows._equipUI, true);
}

void DungeonCtrl::hideHints() {
    // A hint banner stands over the middle of the screen, where the list windows keep their
    // tabs and captions: a window that opens sends it away.
    if (bk::GameObject* tutorial = bk::GameObject::find("Canvas_Tutorial")) {
        for (int i = 0; i < tutorial->transform().childCount(); ++i) {
            tutorial->transform().child(i)->gameObject().setActive(false);
        }
    }
}

void DungeonCtrl::HeroWeaponChange(int ListNum) {
    // The deal is opened before the hero is asked to change, so everything GetWeaponStats writes
    // belongs to one commit. With no hero nothing changes, yet the log line is still written.
    SaveDeal deal("weapon change");
    if (HeroBattleStats* h = hero()) {
        h->GetWeaponStats(ListNum);
    }
    bk::Log::info("武器変更 list" + std::to_string(ListNum));
}

void DungeonCtrl::HeroArmorChange(int ListNum) {
    // The same pattern as the weapon change, with the armour's stats.
    SaveDeal deal("armour change");
    if (HeroBattleStats* h = hero()) {
        h->GetArmorStats(ListNum);
    }
    bk::Log::info("防具変更 list" + std::to_string(ListNum));
}

// ---- the tool use part ----

void DungeonToolUse::choose(bk::GameObject* item, int index) {
    WaitingItem = item;
    WaitingItemIndex = index;
}

void DungeonToolUse::UseItem() {
    DungeonCtrl& c = *ctrl_;
    bk::GameObject* item = WaitingItem.get();
    PlayerInventory* inv = c._myInventory.get();
    if (item == nullptr || inv == nullptr || !inv->toolStillAt(WaitingItemIndex, item)) {
        // The row was built before its stack changed: nothing is used, the list is rebuilt.
        bk::Log::warning("UseItem: the chosen tool is no longer at row " +
                         std::to_string(WaitingItemIndex) + "; the list is rebuilt");
        c.SetConfirmWindow(false);
        if (inv != nullptr) {
            inv->SetToolBagNode();
        }
        return;
    }
    if (c.isChoicePhase() && !inventory_rows::usableInChoicePhase(item)) {
        return;
    }
    c.SetConfirmWindow(false);
    c.SetToolWindow(false);
    // The copy hands its template's definition over: its own values die with it.
    SaveDeal deal("tool use");
    bk::GameObject* copy = bk::instantiate(*item);
    copy->sendMessage("UseTool", WaitingItemIndex);
    bk::destroy(copy);
}

const bk::Component& DungeonToolUse::toolUser() const {
    return *ctrl_;
}

bk::GameObject* DungeonToolUse::placeAtHero(const bk::GameObject* effect) {
    bk::GameObject* h = ctrl_->_currentHero.get();
    if (effect == nullptr || h == nullptr) {
        return nullptr;
    }
    bk::GameObject* copy = ctrl_->place(effect);
    if (copy != nullptr) {
        copy->transform().localPosition = h->transform().localPosition;
    }
    return copy;
}

void DungeonToolUse::placeUseItemInHand() {
    bk::GameObject* h = ctrl_->_currentHero.get();
    bk::GameObject* effect = ctrl_->battleEffect("UseItem");
    if (h == nullptr || effect == nullptr) {
        return;
    }
    bk::Transform* hand = h->transform().find("HandPosition");
    bk::GameObject* copy = bk::instantiate(*effect, &h->transform());
    copy->transform().localPosition = hand != nullptr ? hand->localPosition : bk::Vec3{};
}

// ---- attack tools ----

void DungeonToolUse::startAttackToolToMonster(const WeaponStats& toolStats, int indexNum,
                                              bool isMagicAttack) {
    ctrl_->startRoutine(AttackToolToMonster(&toolStats, indexNum, isMagicAttack));
}

void DungeonToolUse::ToolAttack(const WeaponStats& ToolStats, int IndexNum) {
    ctrl_->startRoutine(AttackToolToMonster(&ToolStats, IndexNum, false));
}

bk::Routine DungeonToolUse::AttackToolToMonster(const WeaponStats* ToolStats, int IndexNum,
                                                bool /*IsMagicAttack*/) {
    DungeonCtrl& c = *ctrl_;
    c.show(c._windows._toolUI, false);
    c.show(c._windows._battleUI, false);
    if (PlayerInventory* inv = c._myInventory.get()) {
        inv->RemoveItem(IndexNum, 1);
    }
    bk::Log::info("攻撃アイテム使用");
    c.setMessage(dungeon_texts::format(tr(Keys::ATTACK_TEXT_9, "勇者は {0} をつかった！"),
                                       ToolStats != nullptr ? ToolStats->Name() : std::string()));
    // A tool's blow is always magic. The tool's values are the template's, which outlive the
    // action.
    c.startRoutine(c._battle.AttackHeroToMonster(BattleTurn::AttackSource::Tool, ToolStats,
                                                 BattleTurn::DamageKind::Magic));
    co_await bk::nextFrame();
}

// ---- heal tools ----

void DungeonToolUse::ToolHeal(const HealToolStats& HealStats, int IndexNum) {
    // In the order of BattleTurn::Status.
    const BattleTurn::StatusSet cures = {HealStats._isPoisonVaccine, HealStats._isParalyzeVaccine,
                                         HealStats._isConfusionVaccine};
    ctrl_->startRoutine(HealHero(IndexNum, HealStats._healPoint, cures, HealStats._healEffect));
}

// A vaccine tool's cures and protections, with their lines: the all-vaccine cures all three and
// protects from all three, a single one its own status.
void DungeonToolUse::applyVaccines(HeroBattleStats& h, const BattleTurn::StatusSet& vaccines) {
    using Status = BattleTurn::Status;
    DungeonCtrl& c = *ctrl_;
    BattleTurn& battle = c._battle;
    const bool poison = vaccines[static_cast<size_t>(Status::Poison)];
    const bool paralysis = vaccines[static_cast<size_t>(Status::Paralysis)];
    const bool confusion = vaccines[static_cast<size_t>(Status::Confusion)];
    if (poison && paralysis && confusion) {
        if (h._isPoison || h._isParalyzed || h._isConfusion) {
            h._isPoison = false;
            h._isParalyzed = false;
            h._isConfusion = false;
            c.appendMessage(tr(Keys::ATTACK_TEXT_12, "すべての 状態異常 がなおった！"));
        } else {
            c.appendMessage(tr(Keys::ATTACK_TEXT_11, "しかし なにもおきなかった・・・！"));
        }
        battle.PoisonVaccine = 1;
        battle.ParalyzeVaccine = 1;
        battle.ConfusionVaccine = 1;
    } else {
        if (poison) {
            c.appendMessage(h._isPoison
                                ? tr(Keys::ATTACK_TEXT_13, "勇者の どく がなおった！")
                                : tr(Keys::ATTACK_TEXT_14, "しかし なにもおきなかった・・・！"));
            h._isPoison = false;
            battle.PoisonVaccine = 1;
        }
        if (paralysis) {
            c.appendMessage(h._isParalyzed
                                ? tr(Keys::ATTACK_TEXT_13_B, "勇者の まひ がなおった！")
                                : tr(Keys::ATTACK_TEXT_16, "しかし なにもおきなかった・・・！"));
            h._isParalyzed = false;
            battle.ParalyzeVaccine = 1;
        }
        if (confusion) {
            c.appendMessage(h._isConfusion
                                ? tr(Keys::ATTACK_TEXT_15, "勇者の こんらん がなおった！")
                                : tr(Keys::ATTACK_TEXT_16, "しかし なにもおきなかった・・・！"));
            h._isConfusion = false;
            battle.ConfusionVaccine = 1;
        }
    }
    h.CheckCondition();
}

bk::Routine DungeonToolUse::HealHero(int IndexNum, int HealPoint, BattleTurn::StatusSet cures,
                                     bk::Ref<bk::GameObject> HealEffect) {
    DungeonCtrl& c = *ctrl_;
    bk::EventSystem::setInputEnabled(false);
    c.show(c._windows._toolUI, false);
    c.show(c._windows._battleUI, false);
    c.setMessage("");
    if (bk::Animator* a = animatorOf(c._currentHero.get())) {
        a->play("UseItem");
    }
    co_await bk::nextFrame();

    bk::Ref<bk::GameObject> effect(placeAtHero(HealEffect.get()));
    bk::Ref<bk::Animator> effectAnimator(animatorOf(effect.get()));

    bk::Ref<HeroBattleStats> h(c.hero());
    {
        // The bottle taken and the hit points it gives: one commit, or a kill in between
        // would cost the bottle and keep the wounds.
        SaveDeal deal("heal");
        if (PlayerInventory* inv = c._myInventory.get()) {
            inv->RemoveItem(IndexNum, 1);
        }
        if (HealPoint < 1) {
            if (std::none_of(cures.begin(), cures.end(), [](bool cure) { return cure; })) {
                c.setMessage(
                    tr(Keys::ATTACK_TEXT_10_B, "勇者のHPは これいじょう かいふくしない！"));
            }
        } else if (h) {
            // Always to full, whatever the tool's figure.
            const int amount = std::max(0, PlayerStats::PLAYER_MAX_HP - h->_HP);
            c.setMessage(dungeon_texts::format(
                tr(Keys::ATTACK_TEXT_10, "勇者のHPが{0}かいふくした！"), std::to_string(amount)));
            h->_HP += amount;
            PlayerStats::PLAYER_CURRENT_HP = h->_HP;
            bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, PlayerStats::PLAYER_CURRENT_HP);
        }
    }
    if (HealPoint >= 1 && h) {
        placeUseItemInHand();
        DungeonCtrl::WaitForAnimation used(animatorOf(c._currentHero.get()), 0);
        co_await bk::wait(used);
        c._battle.showHeroHP();
    }

    if ((h = c.hero())) {
        applyVaccines(*h, cures);
    }
    bk::EventSystem::setInputEnabled(false);
    co_await bk::nextFrame();
    DungeonCtrl::WaitForAnimation healed(effectAnimator.get(), 0);
    co_await bk::wait(healed);

    if (!c.isChoicePhase()) {
        co_await c.startRoutine(c._battle.AfterHeroAction());
    }
    bk::EventSystem::setInputEnabled(true);
}

// ---- repair tools ----

void DungeonToolUse::RepairTool(RepairTarget target, bk::GameObject* Effect, int IndexNum) {
    ctrl_->startRoutine(EquipmentRepair(target, bk::Ref<bk::GameObject>(Effect), IndexNum));
}

void DungeonToolUse::repairWornPiece(RepairTarget target, int IndexNum) {
    DungeonCtrl& c = *ctrl_;
    const bool weapon = target == RepairTarget::Weapon;
    const ITEM_KIND kind = weapon ? ITEM_KIND::WEAPON : ITEM_KIND::ARMOR;
    PlayerInventory* inv = c._myInventory.get();
    // The tool and the repaired piece: one commit.
    SaveDeal deal("repair");
    if (inv != nullptr) {
        inv->RemoveItem(IndexNum, 1);
    }
    const std::string& key =
        weapon ? PrefKey::EQUIP_WEAPON_INVENTORY_NUM : PrefKey::EQUIP_ARMOR_INVENTORY_NUM;
    EquipmentBagList* bag = nullptr;
    if (inv != nullptr) {
        bag = weapon ? static_cast<EquipmentBagList*>(inv->_weaponBag)
                     : static_cast<EquipmentBagList*>(inv->_armorBag);
    }
    const int p = bk::Prefs::getInt(key, battle_rules::kNothingEquipped);
    const int count = bag != nullptr ? static_cast<int>(bag->getBag().size()) : 0;
    if (bag == nullptr || !battle_rules::designatesEntry(p, count)) {
        c.setMessage(weapon ? tr(Keys::ATTACK_TEXT_17, "しかし なにもおこらなかった・・・")
                            : tr(Keys::ATTACK_TEXT_19, "しかし なにもおこらなかった・・・"));
        return;
    }
    c.setMessage(weapon ? tr(Keys::ATTACK_TEXT_18, "勇者の ぶき がなおった！")
                        : tr(Keys::ATTACK_TEXT_20, "勇者の ぼうぐ がなおった！"));
    auto& entry = bag->getBag()[static_cast<size_t>(p)];
    bk::GameObject* item = entry.ItemObject();
    const int max = maxDurableOf(item, kind).value_or(0);
    bag->updateDurableItem(p, entry.Durable(), max, kind);
    if (item != nullptr) {
        if (auto* w = weapon ? item->getComponent<WeaponStats>() : nullptr) {
            w->setDurable(max);
        }
        if (auto* a = weapon ? nullptr : item->getComponent<ArmorStats>()) {
            a->setDurable(max);
        }
    }
    const bk::Ref<bk::GameObject>& window =
        weapon ? c._windows._weaponWindow : c._windows._armorWindow;
    setChildText(window, "Text", nameOf(item));
    setChildText(window, "Num", battle_rules::durabilityText(max));
    c.showChild(window, "NearBreak", false);
}

bk::Routine DungeonToolUse::EquipmentRepair(RepairTarget target, bk::Ref<bk::GameObject> Effect,
                                            int IndexNum) {
    DungeonCtrl& c = *ctrl_;
    bk::EventSystem::setInputEnabled(false);
    c.show(c._windows._toolUI, false);
    c.show(c._windows._battleUI, false);
    repairWornPiece(target, IndexNum);
    if (bk::Animator* a = animatorOf(c._currentHero.get())) {
        a->play("UseItem");
    }
    bk::Ref<bk::GameObject> effect(placeAtHero(Effect.get()));
    bk::Ref<bk::Animator> effectAnimator(animatorOf(effect.get()));
    co_await bk::nextFrame();

    DungeonCtrl::WaitForAnimation used(animatorOf(c._currentHero.get()), 0);
    co_await bk::wait(used);
    DungeonCtrl::WaitForAnimation repaired(effectAnimator.get(), 0);
    co_await bk::wait(repaired);

    if (!c.isChoicePhase()) {
        co_await c.startRoutine(c._battle.AfterHeroAction());
    }
    bk::EventSystem::setInputEnabled(true);
}

// ---- the escape tool ----

void DungeonToolUse::EscapeTool(int IndexNum) {
    ctrl_->startRoutine(EscapeToolCol(IndexNum));
}

bk::Routine DungeonToolUse::EscapeToolCol(int IndexNum) {
    DungeonCtrl& c = *ctrl_;
    bk::EventSystem::setInputEnabled(false);
    c.show(c._windows._toolUI, false);
    c.show(c._windows._battleUI, false);
    c.setMessage(tr(Keys::ESCAPE_TOOL_COL, "勇者は けむりにまぎれて にげさった！"));
    if (bk::Animator* a = animatorOf(c._currentHero.get())) {
        a->play("UseItem");
    }
    co_await bk::nextFrame();

    placeUseItemInHand();
    DungeonCtrl::WaitForAnimation used(animatorOf(c._currentHero.get()), 0);
    co_await bk::wait(used);

    placeAtHero(_smokeEffectTemplate.get());
    if (bk::GameObject* h = c._currentHero.get()) {
        h->setActive(false);
    }
    if (PlayerInventory* inv = c._myInventory.get()) {
        inv->RemoveItem(IndexNum, 1);
    }
    c.show(c._windows._choiceUI, false);
    c.show(c._windows._battleUI, false);
    c.startRoutine(c.BackToMansion(DungeonCtrl::Homecoming::Alive));
}
