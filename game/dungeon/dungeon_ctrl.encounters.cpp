// Encounters: drawing and placing the wave's encounter, and what happens at a box, the priest
// and the pedlar. A found or bought item goes into its bag, saved at once.

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "engine/ui/event_system.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_rules.h"
#include "game/dungeon/dungeon_texts.h"
#include "game/dungeon/encounter_objects.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/item_stats.h"
#include "game/shops/shop_icons.h"

using dungeon_texts::format;
using dungeon_texts::tr;

namespace {

// Draws what a wave holds, puts it on the stage and plays out the encounters that are not battles.
// EncounterEvent turns a draw into a placed monster, box, pedlar or priest; the resolutions,
// started by CheckEncounterCoroutine, show the message, apply the effect and lead to the choice
// phase. A used box or person moves from its slot into _openedBox or _encountHuman_Finish, so the
// next walk carries it off and DestroyEncounter removes it. Found and bought items both go through
// fitsInBag and putIntoBag. The pedlar's event passes through offer, answer and farewell first.
constexpr const char* kItemSprite = "treasurebox_open/ItemSprite";

// An unset rank reads as 0. It is fetched at each call, so a change during the run counts at the
// next draw.
int32_t rank() {
    return bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
}

// Null and objects without item stats give an empty name, so messages can be built without a check
// first.
std::string itemName(const bk::GameObject* item) {
    const BaseItemStats* s = item != nullptr ? item->getComponent<BaseItemStats>() : nullptr;
    return s != nullptr ? s->Name() : std::string();
}

bk::Animator* animatorOf(bk::GameObject* g) {
    return g != nullptr ? g->getComponentInChildren<bk::Animator>(true) : nullptr;
}

}  // namespace

void DungeonCtrl::EncounterEvent(Placement where) {
    // The draw is only a proposal: overrideEncounter gets it together with the state of the weapon
    // bag, the rank and whether a first battle has taken place, and its answer is what counts.
    const int drawn = _encountSelecter.SelectEncounter(_currentAreaNum);
    const int k = dungeon_rules::overrideEncounter(drawn, weaponBagEmpty(), rank(),
                                                   bk::Prefs::getInt("isFirstBattleStart", 0) != 0);
    const dungeon_rules::WavePlacement p =
        dungeon_rules::placeWave(k, _isEncountedPedlar, _isEncountedPriestInArea);
    // Stored before the early return below, so the flag is up to date even when nothing is placed.
    _isEncountedPedlar = p.isEncountedPedlar;
    bk::Log::info("DungeonCtrl: area " + std::to_string(_currentAreaNum + 1) + " wave " +
                  std::to_string(_currentWaveNum) + " draws " + std::to_string(k) +
                  (p.placed ? "" : ", nothing placed"));
    // The slots then stay empty, and CheckEncounterCoroutine reports that there is nothing here.
    if (!p.placed) {
        return;
    }
    switch (*p.placed) {
        case EncounterKind::Monster:
            SetMonster(where);
            break;
        case EncounterKind::Treasure:
            SetTreasure(where);
            break;
        case EncounterKind::Pedlar:
            SetPedlar(where);
            break;
        case EncounterKind::Priest:
            SetPriest(where);
            break;
        case EncounterKind::Nothing:
            break;
    }
}

namespace {
// A placed encounter stands at its template's place, or waits off stage to slide in.
void startAt(bk::GameObject* g, DungeonCtrl::Placement where) {
    // Only a wave that is walked to is moved; at an area's start the template's position stands.
    // The height is kept until slideWaves sets it to kGroundY.
    if (g != nullptr && where == DungeonCtrl::Placement::Arrival) {
        g->transform().localPosition = {dungeon_stage::kArrivalX, g->transform().localPosition.y,
                                        0.0f};
    }
}
}  // namespace

void DungeonCtrl::SetMonster(Placement where) {
    // The area index picks the table. On null the wave is left without a monster and no preference
    // is written.
    const bk::GameObject* tmpl = _monsterSetting.SelectEncounter(_currentAreaNum);
    if (tmpl == nullptr) {
        bk::Log::error("DungeonCtrl: no monster for area " + std::to_string(_currentAreaNum));
        return;
    }
    // The monster book opens at the first meeting; keys are built from the template's name.
    bk::Prefs::setInt(tmpl->name(), 1);
    _currentMonster = place(tmpl);
    startAt(_currentMonster.get(), where);
}

void DungeonCtrl::SetTreasure(Placement where) {
    _treasureBox = place(_treasureBoxTemplate.get());
    startAt(_treasureBox.get(), where);
}

void DungeonCtrl::SetPedlar(Placement where) {
    _encountHuman = place(_dungeonPedlar.get());
    if (bk::GameObject* g = _encountHuman.get()) {
        if (auto* ctrl = g->getComponent<Pediar_Ctrl>()) {
            // The goods are drawn when the pedlar is placed, so they are fixed before PedlarTalks
            // reads them. The panel and the purchase both use this one reference.
            PedlarItem = ctrl->SetPedlar(_currentAreaNum);
        }
    }
    startAt(_encountHuman.get(), where);
}

void DungeonCtrl::SetPriest(Placement where) {
    _encountHuman = place(_priestTemplate.get());
    startAt(_encountHuman.get(), where);
}

// Removes only what has been used. The objects of the wave that just arrived are in other slots
// and are needed by the resolution that follows.
void DungeonCtrl::DestroyEncounter() {
    for (bk::GameObject* g : {_openedBox.get(), _encountHuman_Finish.get()}) {
        if (g != nullptr) {
            bk::destroy(g);
        }
    }
}

// ---- items into the bags ----

bool DungeonCtrl::fitsInBag(const bk::GameObject* item) const {
    // Without an item, an inventory or the matching bag the answer is no, so GetPedlarItem can
    // refuse before it takes coins.
    const PlayerInventory* inv = _myInventory.get();
    if (item == nullptr || inv == nullptr) {
        return false;
    }
    // The derived class first: an attack tool is a weapon by class but goes into the tool bag.
    if (item->getComponent<AttackToolStats>() != nullptr ||
        item->getComponent<HealToolStats>() != nullptr ||
        item->getComponent<::EscapeTool>() != nullptr ||
        item->getComponent<RepairItem>() != nullptr) {
        // Tools and materials ask the bag whether one more piece fits, while weapons and armour
        // count the bag's entries against a fixed limit.
        return inv->_toolBag != nullptr && inv->_toolBag->isAddItem(item, 1);
    }
    if (item->getComponent<WeaponStats>() != nullptr) {
        // The comparison is strict: if the limit were 10, nine weapons would leave room for one
        // more and ten for none.
        return inv->_weaponBag != nullptr && static_cast<int>(inv->_weaponBag->getBag().size()) <
                                                 EquipmentBagList::MAX_EQUIPMENT_NUM;
    }
    if (item->getComponent<ArmorStats>() != nullptr) {
        return inv->_armorBag != nullptr && static_cast<int>(inv->_armorBag->getBag().size()) <
                                                EquipmentBagList::MAX_EQUIPMENT_NUM;
    }
    if (item->getComponent<MaterialStatus>() != nullptr) {
        return inv->_materialBag != nullptr && inv->_materialBag->isAddItem(item, 1);
    }
    return false;
}

// One piece into its bag through the facade, which writes the bag's file. True when taken.
bool DungeonCtrl::putIntoBag(bk::GameObject* item) {
    PlayerInventory* inv = _myInventory.get();
    BagHandler* bags = inv != nullptr ? inv->_bagHandler.get() : nullptr;
    // Room is checked here even if the caller has asked already, so a full bag is left untouched
    // on this path.
    if (item == nullptr || bags == nullptr || !fitsInBag(item)) {
        return false;
    }
    // TOOL is the starting value, so healing, escape and repair items need no branch of their own.
    ConstData::ITEM_KIND kind = ConstData::ITEM_KIND::TOOL;
    // Asked before WeaponStats, which an attack tool also answers to; the other order would file
    // it among the weapons.
    if (item->getComponent<AttackToolStats>() != nullptr) {
        kind = ConstData::ITEM_KIND::TOOL;
    } else if (item->getComponent<WeaponStats>() != nullptr) {
        kind = ConstData::ITEM_KIND::WEAPON;
    } else if (item->getComponent<ArmorStats>() != nullptr) {
        kind = ConstData::ITEM_KIND::ARMOR;
    } else if (item->getComponent<MaterialStatus>() != nullptr) {
        kind = ConstData::ITEM_KIND::MATERIAL;
    }
    bags->addItem(item, kind, 1);
    return true;
}

void DungeonCtrl::showItemPicture(const std::string& sprite) {
    // The item may be shown by the box or by the object in NextSignBoard. An empty slot, or a
    // holder without the picture's path, is passed over.
    for (const auto& holder : {_treasureBox, NextSignBoard}) {
        if (bk::GameObject* g = holder.get()) {
            if (bk::Transform* t = g->transform().find(kItemSprite)) {
                if (auto* img = t->gameObject().getComponent<bk::Image>()) {
                    img->setSprite(sprite);
                }
            }
        }
    }
}

// The result is the reverse of putIntoBag's: true means that a recognised piece could not be
// taken. Null and unknown objects return false and leave the picture alone.
bool DungeonCtrl::GetItem(bk::GameObject* item) {
    if (item == nullptr) {
        return false;
    }
    std::string picture;
    const bool attackTool = item->getComponent<AttackToolStats>() != nullptr;
    const bool tool = attackTool || item->getComponent<HealToolStats>() != nullptr ||
                      item->getComponent<::EscapeTool>() != nullptr ||
                      item->getComponent<RepairItem>() != nullptr;
    // Tools are sorted out first for the same reason as in fitsInBag: an attack tool would
    // otherwise get a weapon's picture.
    if (tool || item->getComponent<MaterialStatus>() != nullptr) {
        picture = "Get_Tool";
    } else if (item->getComponent<WeaponStats>() != nullptr) {
        picture = shopIconSpriteFor(item);
    } else if (item->getComponent<ArmorStats>() != nullptr) {
        picture = "Get_Armor";
    } else {
        return false;  // not an item the bags know
    }
    // The picture is shown whether or not the bag took the piece; the caller adds the refusal to
    // its message.
    const bool taken = putIntoBag(item);
    showItemPicture(picture);
    return !taken;
}

// ---- the box ----

bk::Routine DungeonCtrl::treasureResolution() {
    bk::GameObject* box = _treasureBox.get();
    const bool newPlayer = dungeon_rules::boxHoldsServiceWeapon(weaponBagEmpty(), rank());
    // Short-circuit: when the box holds the service weapon, no treasure-or-coin draw is made.
    const bool holdsItem = newPlayer || _treasureOrCoinSetting.IsTreasure(_currentAreaNum);
    if (holdsItem) {
        bk::GameObject* item = nullptr;
        if (newPlayer) {
            item = _myInventory ? _myInventory->_serviceWeapon.get() : nullptr;
        } else {
            item = _treasureBoxSetting.SelectEncounter(_currentAreaNum);
        }
        const bool full = GetItem(item);
        setMessage(format(
            tr("DUNGEONCTRL_MEET_MONSTER_MSGTEXT", "たからばこだ！\n勇者は『{0}』をみつけた"),
            itemName(item)));
        if (full) {
            appendMessage(
                std::string(dungeon_texts::kBreak) +
                tr("DUNGEONCTRL_MEET_MONSTER_NOT_FULL", "しかしこれはもう持てない・・・"));
        }
    } else {
        // Drawn once and kept, so the message and the payment name the same amount.
        const int v = _treasureOrCoinSetting.GetTreasureCoinValue(_currentAreaNum);
        setMessage(format(tr("DUNGEONCTRL_MEET_MONSTER_MSGTEXT_2",
                             "たからばこだ！\n勇者は{0}コイン を手に入れた"),
                          std::to_string(v)));
        showItemPicture("Get_Coin");
        if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            keeper->addCoin(v);
        }
    }
    appendMessage(std::string(dungeon_texts::kBreak) +
                  tr("DUNGEONCTRL_MEET_MONSTER_5", "このまますすむ？"));
    // The reward and its picture are settled before the lid opens, so the waits below concern only
    // what is seen.
    if (bk::Animator* anim = animatorOf(box)) {
        anim->play("TreasureBox_Open");
    }
    co_await bk::nextFrame();
    WaitForAnimation opened(animatorOf(box), 0);
    co_await bk::wait(opened);
    if (box != nullptr && !box->destroyed()) {
        if (auto* fade = box->getComponent<TreasureBoxDelete>()) {
            fade->_readyToDelete = true;
        }
    }
    // CheckEncounterCoroutine tests _treasureBox, so a box left there would be opened again at the
    // next wave. From _openedBox, slideWaves takes it off the stage.
    _openedBox = _treasureBox;
    _treasureBox.reset();
    co_await bk::seconds(0.5f);
    // Comes last, so the next walk cannot be started while the box is still opening or has not
    // changed its slot.
    enterChoicePhase();
}

// ---- the priest ----

bk::Routine DungeonCtrl::priestResolution() {
    // Read before the flag is set: the first priest met in an area heals, a later one only brings
    // a message.
    const bool blessed = !_isEncountedPriestInArea;
    // Handed over at the start, so both ways out of this routine leave the person slot empty.
    _encountHuman_Finish = _encountHuman;
    _encountHuman.reset();
    if (!blessed) {
        setMessage(tr("DUNGEONCTRL_MEET_HUMAN_0", "いのりの力は もうつかえなさそうだ・・・"));
        enterChoicePhase();
        _isEncountedPriestInArea = true;
        co_return;
    }
    setMessage(
        tr("DUNGEONCTRL_MEET_HUMAN_1", "僧侶と出会った\nいのりの力で 勇者は かいふくした！"));
    if (HeroBattleStats* h = hero()) {
        // Restores the maximum HP and clears three conditions. CheckCondition follows the flags,
        // so what it evaluates is the healed state.
        h->_HP = h->_MaxHP;
        h->_isPoison = false;
        h->_isParalyzed = false;
        h->_isConfusion = false;
        h->CheckCondition();
        // The keeper's static value is updated as well, since start takes the hero's HP from
        // there.
        PlayerStats::PLAYER_CURRENT_HP = h->_HP;
    }
    refreshHpDisplay();
    bk::Ref<bk::GameObject> effect;
    if (bk::GameObject* h = _currentHero.get()) {
        // The effect is placed under the stage and moved to the hero's position; it is not
        // attached to the hero.
        effect = place(_healEffectTemplate.get());
        if (bk::GameObject* e = effect.get()) {
            e->transform().localPosition = h->transform().localPosition;
        }
    }
    co_await bk::nextFrame();
    // The effect removes itself at its end; the wait ends then at the latest.
    WaitForAnimation healed(animatorOf(effect.get()), 0);
    co_await bk::wait(healed);
    enterChoicePhase();
    // Rules out a second healing until StartDungeon clears the flag for the next area.
    _isEncountedPriestInArea = true;
}

// ---- the pedlar ----

void DungeonCtrl::pedlarResolution() {
    setMessage(tr("DUNGEONCTRL_MEET_HUMAN_2", "商人と出会った\nアイテムを売ってくれるようだ"));
    _encountHuman_Finish = _encountHuman;
    _encountHuman.reset();
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PlayBGM(_pedlarBGM, 0.0f, true);
    }
    // Has to precede PedlarTalks: CanclePedlarItem, its way out when the panel or the goods are
    // missing, is accepted only in this state.
    setState(RunState::PedlarOffer);
    startRoutine(PedlarTalks());
}

namespace {
// A missing root, child or Text is ignored, so a panel that lacks one line still gets the others.
void setChildText(bk::GameObject* root, const char* path, const std::string& value) {
    if (root == nullptr) {
        return;
    }
    if (bk::Transform* t = root->transform().find(path)) {
        if (auto* text = t->gameObject().getComponent<bk::Text>()) {
            text->setText(value);
        }
    }
}
}  // namespace

bk::Routine DungeonCtrl::PedlarTalks() {
    // Leaves the meeting message on screen for two seconds before the panel opens.
    co_await bk::seconds(2.0f);
    bk::GameObject* panel = _windows._pedlarConfirm.get();
    bk::GameObject* offer = PedlarItem.get();
    if (panel == nullptr || offer == nullptr) {
        bk::Log::error("DungeonCtrl: the pedlar has no panel or nothing to offer");
        // Takes the path of a declined offer, so the run goes through the farewell to the choice
        // and does not stay in PedlarOffer.
        CanclePedlarItem();
        co_return;
    }
    show(_windows._pedlarConfirm, true);
    const BaseItemStats* stats = offer->getComponent<BaseItemStats>();
    // GetPedlarItem computes the price by the same call, so the sum shown is the sum charged.
    // Missing stats count as a cost of 0.
    const int32_t price = dungeon_rules::pedlarPrice(stats != nullptr ? stats->Cost() : 0);
    setChildText(panel, "ItemName", itemName(offer));
    setChildText(panel, "ItemInfo", stats != nullptr ? stats->Info() : std::string());
    // The panel is used for more than one offer. Lines that this item does not fill have to be
    // blank, or they would show the previous item's values.
    setChildText(panel, "ItemInfo_Stats", "");
    setChildText(panel, "ItemInfo_Durable", "");
    setChildText(panel, "MessageWindow/Text",
                 format(tr("DUNGEONCTRL_MEET_HUMAN_4", "{0} を {1}G で買わない？\n"),
                        itemName(offer), std::to_string(price)));
    if (const auto* armour = offer->getComponent<ArmorStats>()) {
        setChildText(panel, "ItemInfo_Stats",
                     format("{0}:{1}", tr("DUNGEONCTRL_ARMOR_STATS_0", "防御力"),
                            std::to_string(armour->_defence)));
        setChildText(panel, "ItemInfo_Durable",
                     format("{0}:{1}", tr("DUNGEONCTRL_ARMOR_STATS_1", "耐久度"),
                            std::to_string(armour->MaxDurable())));
    } else if (const auto* weapon = offer->getComponent<WeaponStats>()) {
        setChildText(panel, "ItemInfo_Stats",
                     format("{0}:{1}", tr("DUNGEONCTRL_WEAPON_STATS_0", "攻撃力"),
                            std::to_string(weapon->_power)));
        // An attack tool passes the WeaponStats test and shows its power, but gets no durability
        // line.
        if (offer->getComponent<AttackToolStats>() == nullptr) {
            setChildText(panel, "ItemInfo_Durable",
                         format("{0}:{1}", tr("DUNGEONCTRL_WEAPON_STATS_1", "耐久度"),
                                std::to_string(weapon->MaxDurable())));
        }
    }
    co_await bk::nextFrame();
    // The answer buttons appear a frame after the texts and input is enabled last, so that the
    // answer follows a filled panel.
    showChild(_windows._pedlarConfirm, "Button_No", true);
    showChild(_windows._pedlarConfirm, "Button_Yes", true);
    bk::EventSystem::setInputEnabled(true);
}

bk::Routine DungeonCtrl::afterPedlarAnswer() {
    // Leaving PedlarOffer makes a further press on either button ineffective, so one offer is
    // settled once.
    setState(RunState::PedlarFarewell);
    if (BGMManager* music = BGMManager::InstanceBGMManager()) {
        music->PlayBGM(_dungeonBGM, 0.5f, false);
    }
    // The closing message stays for two seconds. Then SetChoiceUI opens the choice and moves the
    // state on if isChoicePhase() agrees.
    invoke("SetChoiceUI", 2.0f);
    co_return;
}

void DungeonCtrl::GetPedlarItem() {
    if (!accepts(RunInput::PedlarAnswer)) {
        return;
    }
    // The buttons are hidden one by one as well as with the panel, so the next offer opens without
    // them until its texts are in place.
    showChild(_windows._pedlarConfirm, "Button_No", false);
    showChild(_windows._pedlarConfirm, "Button_Yes", false);
    show(_windows._pedlarConfirm, false);
    bk::GameObject* offer = PedlarItem.get();
    const BaseItemStats* stats = offer != nullptr ? offer->getComponent<BaseItemStats>() : nullptr;
    const int32_t price = dungeon_rules::pedlarPrice(stats != nullptr ? stats->Cost() : 0);
    const int32_t coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    // Without a keeper no coins can be moved, so its absence is passed to the verdict as if the
    // bag had no room.
    PlayerStats* keeper = PlayerStats::InstancePlayerStats();
    // The bag is asked before any coin moves: a purchase that cannot be carried costs nothing.
    switch (dungeon_rules::pedlarVerdict(coins, price, fitsInBag(offer) && keeper != nullptr)) {
        case dungeon_rules::PedlarVerdict::BagFull:
            // Nothing is charged; the hero gives up, and both lines stay on screen.
            setMessage(tr("DUNGEONCTRL_MEET_MONSTER_NOT_FULL", "しかしこれはもう持てない・・・") +
                       std::string(dungeon_texts::kBreak) +
                       tr("DUNGEONCTRL_CANCEL_ITEM", "勇者は 買うのをあきらめた"));
            PedlarItem.reset();
            break;
        case dungeon_rules::PedlarVerdict::NotEnoughCoins:
            setMessage(tr("DUNGEONCTRL_MONEY_0", "・・・お金足りないよ またこんどね"));
            break;
        case dungeon_rules::PedlarVerdict::Sold: {
            {
                // The coins and the bag: one commit.
                SaveDeal deal("pedlar purchase");
                keeper->addCoin(-price);
                // The bag was asked before the verdict, which is why the result is not looked at
                // here.
                putIntoBag(offer);
            }
            // Stands outside the inner block, so the deal has ended before the purchase is
            // announced.
            setMessage(
                format(tr("DUNGEONCTRL_GET_ITEM", "『{0}』 を 手に入れた"), itemName(offer)));
            PedlarItem.reset();
            break;
        }
    }
    // The three verdicts meet here: a refused purchase ends the offer just as a sale does.
    startRoutine(afterPedlarAnswer());
}

// Serves the refusal message and also PedlarTalks when there is nothing to sell. Neither coins nor
// bags are touched.
void DungeonCtrl::CanclePedlarItem() {
    if (!accepts(RunInput::PedlarAnswer)) {
        return;
    }
    showChild(_windows._pedlarConfirm, "Button_No", false);
    showChild(_windows._pedlarConfirm, "Button_Yes", false);
    show(_windows._pedlarConfirm, false);
    PedlarItem.reset();
    setMessage(tr("DUNGEONCTRL_CANCEL_ITEM", "勇者は 買うのをあきらめた"));
    startRoutine(afterPedlarAnswer());
}
