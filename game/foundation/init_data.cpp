/*
 * Decides at start-up whether the stored preferences are a sound game, a damaged one or a new one,
 * and repairs or fills them to match. Control runs through applyVersionRule, from awake or from
 * the clear message: it may go back to the previous generation, writes the new-game values if the
 * version is still too low, and finishes by clamping the status values.
 */
#include "game/foundation/init_data.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/const_data.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/foundation/time_tool.h"

InitData::InitData() {
    onMessage("allClearData", &InitData::allClearData);
}

void InitData::awake() {
    applyVersionRule();
}

namespace {
// Preferences that hold a game in progress beside a data version that is missing, mistyped or
// below 100 are damaged, not new: a new game's values would reset the coins over an existing
// bag.
bool versionLostInAGameInProgress() {
    const std::string& version = DataKey::DATAKEY_INT_GAME_VERSION;
    if (bk::Prefs::hasKey(version)) {
        return true;  // present, yet not an integer of 100 or more
    }
    // A first run holds none of these keys and so falls through to false; a single one beside the
    // missing version is enough to count as a game in progress.
    for (const std::string* key : DataKey::ALL) {
        if (*key != version && bk::Prefs::hasKey(*key)) {
            return true;
        }
    }
    return false;
}

// An absent key stays absent, and a value already in range is not rewritten. A stored rank of 0
// with the range 1 to 99 is logged and becomes 1.
void clampKey(const std::string& key, int32_t low, int32_t high) {
    if (!bk::Prefs::hasKey(key)) {
        return;
    }
    const int32_t v = bk::Prefs::getInt(key, low);
    const int32_t fixed = std::clamp(v, low, high);
    if (fixed != v) {
        bk::Log::error(key + ": " + std::to_string(v) + " is out of range; set to " +
                       std::to_string(fixed));
        bk::Prefs::setInt(key, fixed);
    }
}
}  // namespace

void InitData::applyVersionRule() {
    // The new-game values and the version that marks them: one commit, written at once.
    SaveDeal deal("data version");
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION, 0) <= 99 &&
        versionLostInAGameInProgress()) {
        // The version is read again after the restore because the previous generation may itself
        // hold one below 100.
        if (bk::Prefs::restorePreviousGeneration("the data version is not sound") &&
            bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION, 0) > 99) {
            bk::Log::warning("The data version was not sound; the previous preferences are used");
        } else {
            bk::Log::error(
                "The data version is not sound and there is no sound previous "
                "generation; a new game's values are written");
        }
    }
    // Read afresh, since a successful restore has raised the version above 99 and its values must
    // not be overwritten with a new game's.
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION, 0) <= 99) {
        initVersion100();
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, DATA_VERSION);
    }
    validateStatusValues();
}

void InitData::validateStatusValues() {
    clampKey(DataKey::DATAKEY_INT_PLAYER_COIN, 0, PlayerStats::MAX_COIN);
    clampKey(DataKey::DATAKEY_INT_PLAYER_RANK, 1, ConstData::CONST_MAX_RANK);
    clampKey(DataKey::DATAKEY_INT_START_EQUIPMENT, 0, 1);
}

void InitData::allClearData() {
    // With every key gone, the version rule sees a first run and not a damaged game, so it does
    // not bring the previous generation back.
    bk::Prefs::deleteAll();
    applyVersionRule();
}

void InitData::initVersion100() {
    using bk::Prefs;
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, ConstData::NUM_INIT_GOLD);
    // Below the maximum for rank 1, which PlayerStats works out as 25 + 5 * 1 = 30, so a new game
    // starts with healing to do.
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 20);
    Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, TimeTool::getNowUnixTime());
    Prefs::setInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 0);
}
