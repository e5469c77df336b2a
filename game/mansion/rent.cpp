/*
 * Turns houses due, pays their rent and shows the result. A house becomes due by its own second or
 * by the sweep, and stays so until collectRent() pays it, sets the next due second and updates its
 * record in memory. The callers of collectRent() save the room store, once per deal, so collecting
 * from many houses costs one save. Collect-all takes a detour through an animation: the click only
 * starts it, and its event reaches the back stage, which closes the board and has the button pay.
 */
#include "game/mansion/rent.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/number_image_creator.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/time_tool.h"
#include "game/mansion/floor_rules.h"
#include "game/mansion/room.h"
#include "game/mansion/room_save_data.h"

namespace {

template <class T>
void addOnce(std::vector<bk::Ref<T>>& list, T* item) {
    // Null is ignored, and houses are compared by identity, so wiring the same house again changes
    // nothing.
    if (item == nullptr) {
        return;
    }
    for (const auto& r : list) {
        if (r.get() == item) {
            return;
        }
    }
    list.emplace_back(item);
}

// Drops the houses that are gone.
template <class T>
void dropDestroyed(std::vector<bk::Ref<T>>& list) {
    // A destroyed object can still be reached through its reference, so both tests are needed. The
    // loops over the house lists use their entries without a null check and rely on this having
    // run just before.
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [](const bk::Ref<T>& r) { return r.get() == nullptr || r->destroyed(); }),
        list.end());
}

}  // namespace

// ---- countdown ----

void MansionEnterCoinTime::awake() {
    _text = gameObject().getComponent<bk::Text>();
    _remainTime = 0;
    _spendTime = 0.0f;
}

void MansionEnterCoinTime::setCoinTime(int time) {
    _remainTime = std::max(time, 0);
    // Dropping the part-second already counted gives the new value a full second on screen before
    // its first tick.
    _spendTime = 0.0f;
    updateText();
}

void MansionEnterCoinTime::updateText() {
    if (bk::Text* t = _text.get()) {
        t->setText(floor_rules::countdownText(_remainTime));
    }
}

void MansionEnterCoinTime::update() {
    _spendTime += bk::Time::deltaTime();
    if (_spendTime >= 1.0f) {
        // Subtracting instead of zeroing keeps the remainder: 0.75 + 0.5 gives 1.25, one tick, and
        // 0.25 carried over. A frame longer than a second still takes one tick, and the rest
        // follows in the next frames.
        _spendTime -= 1.0f;
        _remainTime = std::max(_remainTime - 1, 0);
        updateText();
    }
}

// ---- coin pop-up ----

void CoinAnimationCreator::createCoinAnimation(int rent, bk::GameObject& house) {
    bk::GameObject* prefab = _prefab.get();
    bk::GameObject* parent = _parent.get();
    if (prefab == nullptr || parent == nullptr) {
        return;
    }
    bk::GameObject* container = bk::instantiate(*parent, &house.transform());
    // Two neighbouring houses of one slot each pay side by side: the one on an even slot shows
    // its coins a pop-up higher, so the two never overlap (wider houses stand far enough apart).
    const auto* room = house.getComponent<BaseMansionRoom>();
    const bool raised = room != nullptr && room->Width() == 1 && room->Number() % 2 == 0;
    // Set while the container is still a child of the house, so the offset counts from the house;
    // the later move to the holder keeps the place on screen.
    container->transform().localPosition = {0.0f, raised ? kNeighbourRise : 0.0f, 0.0f};
    bk::GameObject* popup = bk::instantiate(*prefab, &container->transform());
    if (bk::GameObject* holder = _parentParent.get()) {
        // Drawn above the building, starting over the house.
        container->transform().setParent(&holder->transform(), true);
    }
    if (auto* anim = popup->getComponent<bk::Animator>()) {
        anim->play("HouseCoinWindowAnimation");
    }
    if (bk::Transform* t = popup->transform().find("RentText")) {
        if (auto* digits = t->gameObject().getComponent<NumberImageCreator>()) {
            digits->NumberString(std::to_string(rent));
        }
    }
    if (bk::Transform* t = popup->transform().find("CoinImage")) {
        if (auto* anim = t->gameObject().getComponent<bk::Animator>()) {
            anim->play("HouseCoinAnimation");
        }
    }
}

void CoinAnimationCreator::remapRefs(const bk::RefRemap& remap) {
    remap(_prefab);
    remap(_parent);
    remap(_parentParent);
}

HouseCoinWindowAnime::HouseCoinWindowAnime() {
    onMessage("endAnimation", &HouseCoinWindowAnime::endAnimation);
}

void HouseCoinWindowAnime::endAnimation() {
    // Each pop-up has a container of its own, and removing only the pop-up would leave that
    // container behind in the holder. A pop-up placed directly under a shared parent would take
    // that parent with it.
    if (bk::Transform* p = transform().parent()) {
        bk::destroy(&p->gameObject());
    } else {
        bk::destroy(&gameObject());
    }
}

// ---- a house ----

void MansionHouseRoom::showCoinLabel(bool on) {
    if (bk::Transform* t = transform().find("CoinLabel")) {
        // update() comes through here every frame, so the label is touched only when its state
        // really changes.
        if (t->gameObject().activeSelf() != on) {
            t->gameObject().setActive(on);
        }
    }
}

// Clearing the flag alone does not last: once _updateTime has passed, the next update() sets it
// again. collectRent() therefore moves the due second on as well.
void MansionHouseRoom::RentEnable(bool due) {
    _rentEnable = due;
    showCoinLabel(due);
}

void MansionHouseRoom::Building(bool building) {
    _building = building;
    bk::Log::info(std::string("Building中:") + (building ? "True" : "False"));
}

void MansionHouseRoom::update() {
    if (_building) {
        showCoinLabel(false);
        return;
    }
    // The flag latches, so a house made due early by the sweep stays due although its own second
    // is still ahead, and a clock set back does not take the rent away.
    if (_rentEnable || TimeTool::getNowUnixTime() >= _updateTime) {
        _rentEnable = true;
    }
    showCoinLabel(_rentEnable);
}

void MansionHouseRoom::enterRoom() {
    if (_rentEnable) {
        getCoin();
        if (bk::GameObject* missions = _missionClearAccessor.get()) {
            missions->setActive(true);
            missions->sendMessage("updateCoinClear");
        }
        if (SoundPlayer* s = _soundPlayer.get()) {
            s->clickPlaySound(1);
        }
        return;
    }
    // The popup is shown before its countdown is set, because the countdown's awake() zeroes the
    // seconds and would wipe a value given earlier.
    BaseMansionRoom::enterRoom();
    const int remain = floor_rules::remainingSeconds(TimeTool::getNowUnixTime(),
                                                     static_cast<int64_t>(_updateTime));
    if (MansionEnterCoinTime* t = _enterCoinTime.get()) {
        t->setCoinTime(remain);
    }
    if (SoundPlayer* s = _soundPlayer.get()) {
        s->clickPlaySound(0);
    }
}

bool MansionHouseRoom::collectRent() {
    if (!_rentEnable) {
        return false;
    }
    if (PlayerStats* stats = PlayerStats::InstancePlayerStats()) {
        stats->addCoin(_rent);
    }
    RentEnable(false);
    if (CoinAnimationCreator* c = _coinAnimeCreate.get()) {
        c->createCoinAnimation(_rent, gameObject());
    }
    const int64_t now = TimeTool::getNowUnixTime();
    // Counted from the moment of collection, not from the old due second, so a house left waiting
    // for hours pays once and then starts a full new wait.
    _updateTime = floor_rules::nextDue(now, _updateTimeSpace);
    if (RoomSaveData::RoomData* record = RoomSaveData::Instance().searchRoomData(_floor, _number)) {
        record->UpdateTime(_updateTime);
    } else {
        bk::Log::error("RoomSaveData: no record of the house on floor " + std::to_string(_floor) +
                       " slot " + std::to_string(_number) + "; its due time is not saved");
    }
    return true;
}

void MansionHouseRoom::getCoin() {
    // An undue house changes nothing, so nothing is written.
    if (collectRent()) {
        RoomSaveData::Instance().Save();
    }
}

void MansionHouseRoom::moneyCollect() {
    if (_rentEnable) {
        getCoin();
    }
}

void MansionHouseRoom::remapRefs(const bk::RefRemap& remap) {
    // This override replaces the base's, so the shop window, mover and other references of the
    // base are remapped only through this call.
    BaseMansionRoom::remapRefs(remap);
    remap(_soundPlayer);
    remap(_enterCoinTime);
    remap(_coinAnimeCreate);
    remap(_missionClearAccessor);
}

// ---- the sweep ----

void HouseCoinUpdator::addHouse(MansionHouseRoom* house) {
    addOnce(_houseList, house);
}

void HouseCoinUpdator::update() {
    // The saved second is left alone while an overlay is open, so a sweep that falls due meanwhile
    // runs on the first update after the overlay closes.
    if (!_touchAreaList.empty()) {
        return;
    }
    const int32_t now = TimeTool::getNowUnixTime();
    // With nothing saved yet the second reads as 0 and the first sweep runs at once. Missed sweeps
    // are not made up: with 1000 saved and the game back at 5000, one sweep runs and the next is
    // reckoned from 5000.
    if (now < bk::Prefs::getInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, 0)) {
        return;
    }
    dropDestroyed(_houseList);
    for (const auto& h : _houseList) {
        // Only the flag and label change; the house's own due second stays until it is collected.
        h->RentEnable(true);
    }
    bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME,
                      floor_rules::nextDue(now, TIME_RENT_SPACE));
}

void HouseCoinUpdator::remapRefs(const bk::RefRemap& remap) {
    remap(_houseList);
    remap(_touchAreaList.overlays());
}

// ---- collect-all ----

MenuMoneyCollectButton::MenuMoneyCollectButton() {
    onMessage("clickMoneyCollectButton", &MenuMoneyCollectButton::clickMoneyCollectButton);
}

void MenuMoneyCollectButton::addHouse(MansionHouseRoom* house) {
    addOnce(_houseList, house);
}

bool MenuMoneyCollectButton::isMoneyCollect() {
    dropDestroyed(_houseList);
    for (const auto& h : _houseList) {
        if (h->RentEnable()) {
            return true;
        }
    }
    return false;
}

// No coins move here. Payment waits for the animation's event, so without an animator the click
// has no effect.
void MenuMoneyCollectButton::clickMoneyCollectButton() {
    if (!isMoneyCollect()) {
        return;
    }
    if (bk::Animator* a = _backStageAnimator.get()) {
        a->play("MoneyCollect");
    }
}

void MenuMoneyCollectButton::moneyCollect() {
    dropDestroyed(_houseList);
    bool paid = false;
    for (const auto& h : _houseList) {
        // collectRent() has to stand on the left: with paid first, the || would skip the call
        // after the first paying house and leave the others uncollected.
        paid = h->collectRent() || paid;
    }
    if (paid) {
        RoomSaveData::Instance().Save();
    }
    // Plays even if no house paid.
    if (SoundPlayer* s = _soundPlayer.get()) {
        s->clickPlaySound();
    }
}

void MenuMoneyCollectButton::remapRefs(const bk::RefRemap& remap) {
    remap(_backStageAnimator);
    remap(_soundPlayer);
    remap(_houseList);
}

MansionMenuBackStage::MansionMenuBackStage() {
    onMessage("openMenuBoard", &MansionMenuBackStage::openMenuBoard);
    onMessage("closeMenuBoard", &MansionMenuBackStage::closeMenuBoard);
    onMessage("moneyCollect", &MansionMenuBackStage::moneyCollect);
}

void MansionMenuBackStage::openMenuBoard() {
    if (bk::GameObject* g = _closeArea.get()) {
        g->setActive(true);
    }
}

void MansionMenuBackStage::closeMenuBoard() {
    if (bk::GameObject* g = _closeArea.get()) {
        g->setActive(false);
    }
}

void MansionMenuBackStage::moneyCollect() {
    closeMenuBoard();
    if (MenuMoneyCollectButton* b = _bMoneyCollect.get()) {
        b->moneyCollect();
    }
}

void MansionMenuBackStage::remapRefs(const bk::RefRemap& remap) {
    remap(_closeArea);
    remap(_bMoneyCollect);
}
