#include "game/foundation/init_data.h"

#include "engine/io/prefs.h"
#include "game/foundation/const_data.h"
#include "game/foundation/data_key.h"
#include "game/foundation/time_tool.h"

InitData::InitData() {
    onMessage("allClearData", &InitData::allClearData);
}

void InitData::awake() {
    applyVersionRule();
}

void InitData::applyVersionRule() {
    if (bk::Prefs::getInt(DataKey::DATAKEY_INT_GAME_VERSION, 0) <= 99) {
        initVersion100();
        bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, DATA_VERSION);
    }
}

void InitData::allClearData() {
    bk::Prefs::deleteAll();
    applyVersionRule();
}

void InitData::initVersion100() {
    using bk::Prefs;
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, ConstData::NUM_INIT_GOLD);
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
