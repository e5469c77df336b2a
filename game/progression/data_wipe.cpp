#include "game/progression/data_wipe.h"

#include "engine/io/commit.h"
#include "engine/io/prefs.h"
#include "game/foundation/const_data.h"
#include "game/foundation/data_key.h"
#include "game/foundation/fade_manager.h"
#include "game/foundation/init_data.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_data_assistant.h"
#include "game/foundation/save_deal.h"
#include "game/foundation/time_tool.h"
#include "game/inventory/equipment_save_data.h"
#include "game/inventory/tool_item_save_data.h"
#include "game/mansion/room_save_data.h"
#include "game/progression/achievement_save_data.h"
#include "game/progression/build_save_data.h"
#include "game/progression/mission_save_data.h"

DebugDeleteDataButton::DebugDeleteDataButton() {
    onMessage("clickDeleteDataButton", &DebugDeleteDataButton::clickDeleteDataButton);
}

void DebugDeleteDataButton::writeNewGamePrefs() {
    using bk::Prefs;
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, ConstData::NUM_INIT_GOLD);
    Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 20);
    Prefs::setInt(DataKey::DATAKEY_INT_MANSION_FLOOR, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_SOUND, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_CREATE_RENT_TIME, TimeTool::getNowUnixTime());
    Prefs::setInt(DataKey::DATAKEY_INT_START_EQUIPMENT, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_MANSION_ENTRANCE_LEVEL, 1);
    Prefs::setInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_VIEW_TITLE, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_BASE, 0);
    Prefs::setInt(DataKey::DATAKEY_INT_TUTORIAL_RANK, 0);
    // Without the version the next start would write a new game over this one again.
    Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, InitData::DATA_VERSION);
}

void DebugDeleteDataButton::wipeDeal() {
    BaseSaveData* stores[] = {&BuildSaveData::Instance(),    &EquipmentSaveData::Instance(),
                              &MissionSaveData::Instance(),  &RoomSaveData::Instance(),
                              &ToolItemSaveData::Instance(), &AchievementSaveData::Instance()};
    {
        // The new game and the six stores emptied reach the disk as one commit: a stop at any
        // moment leaves the old game or the new one, never a mixture.
        SaveDeal deal("data wipe");
        bk::Prefs::deleteAll();
        writeNewGamePrefs();
        for (BaseSaveData* s : stores) {
            s->Delete();
        }
        for (BagList* bag : _bagList) {
            if (bag != nullptr) {
                bag->initBagList();
            }
        }
        // Rank 1 with full hit points (30 of 30), and the coins shown from the new preferences.
        if (PlayerStats* keeper = PlayerStats::InstancePlayerStats()) {
            keeper->rankReset(1);
            keeper->addCoin(0);
        } else {
            bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        }
        // The files go with their previous generations (which hold the old game) in the same
        // commit: removed one by one after it, a stop between two left some of the old game
        // on disk beside the new one.
        for (BaseSaveData* s : stores) {
            bk::Commit::stageRemoval(SaveDataAssistant::GetSaveFilePath(s->getFileName()));
        }
    }
}

void DebugDeleteDataButton::clickDeleteDataButton() {
    wipeDeal();
    bk::Prefs::flush();
    if (FadeManager* fader = FadeManager::Instance()) {
        fader->LoadLevel("MansionScene", 0.5f, 0.5f);
    }
}
