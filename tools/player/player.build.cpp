#include "tools/player/player.h"
#include "tools/player/player_look.h"

// Building and levelling up rooms: a list is opened only when the purse and the bags pay a row.

#include "app/script_driver.h"
#include "engine/core/engine.h"
#include "engine/io/json.h"
#include "game/progression/build_temp_data.h"

namespace player {

// The placement overlay is up: the first free run of slots wide enough, lowest floor first.
bool Player::placeRoom() {
    auto* temp = bk::Engine::findObjectOfType<BuildTempData>();
    const BuildData* entry = temp != nullptr ? temp->getBuildData() : nullptr;
    const int kind = entry != nullptr ? static_cast<int>(entry->DetailKind()) : 0;
    if (auto at = freeSlot(widthOf(kind))) {
        return tap(kBuilding + std::to_string(at->first) + "/Vacant" + std::to_string(at->second),
                   3);
    }
    return false;
}

// The build list: the first row the purse and bags can pay is opened and built. The list is
// opened only then, so the player never needs its close control.
int Player::affordableBuildRow() {
    const int r = rank();
    const int purse = coins();
    const auto held = heldMaterials();
    const auto built = builtEntries();
    int row = 0;
    std::string refusals;
    for (const auto& entry : catalogue().builds) {
        const int entryRank = entry.value("_rank", 0);
        if (entryRank > r) {
            break;
        }
        int index = 0;
        for (const auto& b : entry["_buildList"]) {
            if (built.count({entryRank, index++}) != 0) {
                continue;
            }
            std::string missing = shortOf(b.value("_money", 0), b["_materialList"], purse, held);
            auto kind = catalogue().kind.find(b.value("_detailKind", ""));
            const bool storey = kind != catalogue().kind.end() && kind->second == 9;
            if (!storey && kind != catalogue().kind.end() && !freeSlot(widthOf(kind->second))) {
                missing += (missing.empty() ? "" : " ") + std::string("a free slot");
            }
            if (missing.empty()) {
                return row;
            }
            refusals += (refusals.empty() ? "" : "; ") + b.value("_languageNameTag", "") +
                        " needs " + missing;
            ++row;
        }
    }
    lastRefusal_ = refusals.empty() ? "nothing left to build at this rank" : refusals;
    return -1;
}

bool Player::stepBuild() {
    const std::string list = "BuildCanvas/BuildListWindow";
    const std::string material = "BuildCanvas/MaterialWindow/Panel";
    if (live("BuildCanvas/PlacementControls/DecideButton") != nullptr) {
        placeBuild();
        return true;
    }
    if (live(material) != nullptr) {
        buildMaterials(material);
        return true;
    }
    if (live(list) != nullptr) {
        buildListRow(list);
        return true;
    }
    if (taskStep_ == 0) {
        row_ = affordableBuildRow();
        if (row_ < 0) {
            builtAt_ = snapshot();
            return false;
        }
        taskStep_ = 1;
        drags_ = 0;
        if (openMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        taskStep_ = 3;
        if (tap(std::string(kBoard) + "MenuBuildButton", 3)) {
            return true;
        }
    }
    return false;
}

// The placement overlay: a free slot, then the decide control (or cancel with none).
void Player::placeBuild() {
    if (taskStep_ == 10) {
        taskStep_ = 11;
        tap("BuildCanvas/PlacementControls/DecideButton", 5);
        return;
    }
    if (placeRoom()) {
        taskStep_ = 10;
        return;
    }
    lastRefusal_ = "no free slots for the room";
    tap("BuildCanvas/PlacementControls/CancelButton", 3);
    builtAt_ = snapshot();
    taskStep_ = 20;
}

// The material window of the row chosen: built when it agrees with the saved files, else
// reported and left.
void Player::buildMaterials(const std::string& material) {
    if (taskStep_ < 5) {
        idle(3);  // the panel fills its verdict in the frames after it shows
        taskStep_ = 5;
        return;
    }
    if (taskStep_ == 5) {
        taskStep_ = 6;
        if (materialsSuffice(material, coins()) &&
            (tap(material + "/PlaceButton", 3) || tap(material + "/StoreyButton", 5))) {
            return;
        }
    }
    // Still here: the window does not agree with what the saved files say.
    lastRefusal_ = "the material window refused " + textAt(material + "/Title") + " (" +
                   textAt(material + "/Sum") + " coins of " + std::to_string(coins()) +
                   "; materials " + materialRows(material) + ")";
    record("refused", lastRefusal_);
    builtAt_ = snapshot();
    tap(material + "/BackButton", 3);
    taskStep_ = 20;
}

// The build list: the chosen row, dragged into reach when it lies below the window's edge.
void Player::buildListRow(const std::string& list) {
    if (taskStep_ == 3) {
        taskStep_ = 4;
        if (tap(list + "/Frame/List/Content/Row" + std::to_string(row_), 3)) {
            return;
        }
    }
    // The row lay below the window's edge: the list is dragged up a screen, and tried again.
    if (taskStep_ == 4 && drags_ < 8) {
        ++drags_;
        taskStep_ = 3;
        app::dragBetween({320.0f, 200.0f}, {320.0f, 900.0f});
        idle(3);
        return;
    }
    // A list it cannot leave: the close control is the only way out.
    if (!tap(list + "/Frame/CloseButton", 3) || !pressable(list + "/Frame/CloseButton")) {
        stop(
            "a screen it cannot leave: the build list's close control does not answer "
            "(row " +
                std::to_string(row_) + ")",
            false);
    }
}

// The first room the purse and bags can raise a level, cheapest first.
int Player::affordableLevelUp() {
    auto j = savedFile("RoomSaveData.json");
    if (!j || !j->contains("_roomList")) {
        return -1;
    }
    const int purse = coins();
    const auto held = heldMaterials();
    const MissionNeeds needs = openMissionNeeds(rank(), savedFile("MissionSaveData.json"));
    int best = -1;
    int bestCost = 1 << 30;
    int i = 0;
    for (const auto& r : (*j)["_roomList"]) {
        const int kind = r.value("_kind", -1);
        const int level = r.value("_level", 0);
        const bool asked = needs.levelUpKinds.count(kind) != 0;
        if (const bk::Json* up = levelUpFrom(kind, level)) {
            const int money = up->value("_money", 0);
            bool holdsBack = false;
            for (const auto& need : (*up)["_materialList"]) {
                holdsBack = holdsBack || needs.materials.count(need.value("_material", "")) != 0;
            }
            if ((!holdsBack || asked) &&
                shortOf(money, (*up)["_materialList"], purse, held).empty() && money < bestCost) {
                best = i;
                bestCost = money;
            }
        }
        ++i;
    }
    return best;
}

bool Player::stepLevelUp() {
    const std::string dialog = "DialogCanvas/LevelUpWindow/Panel";
    const std::string popup = "EnterCanvas/EnterManager";
    if (live(dialog) != nullptr) {
        if (taskStep_ != 5) {
            taskStep_ = 5;
            idle(3);
            return true;
        }
        taskStep_ = 6;
        if (materialsSuffice(dialog, coins())) {
            tap(dialog + "/ConfirmButton", 5);
            return true;
        }
        leveledAt_ = snapshot();
        tap(dialog + "/CancelButton", 3);
        return true;
    }
    if (live(popup + "/EnterWindow") != nullptr) {
        const bool maxed = live(popup + "/EnterWindow/LevelUpButton/MaxLevel") != nullptr;
        if (taskStep_ == 2 && !maxed && pressable(popup + "/EnterWindow/LevelUpButton")) {
            taskStep_ = 3;
            tap(popup + "/EnterWindow/LevelUpButton", 3);
            return true;
        }
        leveledAt_ = snapshot();
        tap(popup + "/CloseArea", 3);
        return true;
    }
    if (taskStep_ == 0) {
        const int room = affordableLevelUp();
        if (room < 0) {
            leveledAt_ = snapshot();
            return false;
        }
        taskStep_ = 1;
        room_ = static_cast<size_t>(room);
        if (closeMenuBoard()) {
            return true;
        }
    }
    if (taskStep_ == 1) {
        auto j = savedFile("RoomSaveData.json");
        if (!j || !j->contains("_roomList") || room_ >= (*j)["_roomList"].size()) {
            return false;
        }
        const auto& r = (*j)["_roomList"][room_];
        taskStep_ = 2;
        if (tapRoom(r.value("_floor", 1), r.value("_number", 1), 3)) {
            taskStep_ = roomDragged_ ? 1 : 2;
            return true;
        }
        leveledAt_ = snapshot();
    }
    return false;
}

}  // namespace player
