#include "app/content_pacing.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/foundation/const_data.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_catalogue.h"
#include "game/progression/progression_content.h"

namespace app {

namespace {

using Room = ConstData::ROOM_KIND;

bool isHouse(Room kind) {
    return kind == Room::NORMAL_HOUSE || kind == Room::BIG_HOUSE || kind == Room::CELEB_HOUSE;
}

// The lowest recommended rank of an area where each material drops or lies in a box.
std::map<std::string, int> materialSources(const DungeonAssets& dungeons) {
    std::map<std::string, int> first;
    auto note = [&](const bk::GameObject* item, int rank) {
        if (item == nullptr) {
            return;
        }
        auto [it, fresh] = first.emplace(item->name(), rank);
        if (!fresh) {
            it->second = std::min(it->second, rank);
        }
    };
    for (int d = 1; d <= 4; ++d) {
        const DungeonData* data = dungeons.dungeon(d);
        if (data == nullptr) {
            continue;
        }
        for (size_t a = 0; a < data->_recommendedRank.size(); ++a) {
            const int rank = data->_recommendedRank[a];
            for (const auto& box : data->_treasureBoxSetting._encounterList[a]) {
                note(box.get(), rank);
            }
            for (const auto& monster : data->_monsterSetting._encounterList[a]) {
                const MonsterStats* s =
                    monster.get() != nullptr ? monster->getComponent<MonsterStats>() : nullptr;
                if (s == nullptr) {
                    continue;
                }
                for (const auto& drop : s->_dropItem) {
                    note(drop.get(), rank);
                }
            }
        }
    }
    return first;
}

struct Bill {
    long long coins = 0;
    std::map<std::string, long long> materials;  // in the order of their tags, for stable lines

    void add(const std::string& material, long long n) { materials[material] += n; }
};

// The houses standing, by kind, each with its level.
using Houses = std::map<Room, std::vector<int>>;

double rentPerMinute(const Houses& houses, const RoomCatalogue& rooms) {
    double perMinute = 0;
    for (const auto& [kind, levels] : houses) {
        const RoomKindInfo* info = rooms.kind(kind);
        for (int level : levels) {
            const RoomLevelInfo* l = info != nullptr ? info->level(level) : nullptr;
            if (l != nullptr && l->_updateTimeSpace > 0) {
                perMinute += 60.0 * l->_rent / l->_updateTimeSpace;
            }
        }
    }
    return perMinute;
}

}  // namespace

std::vector<std::string> checkRankAffordability(const std::string& dir) {
    std::vector<std::string> problems;
    std::vector<std::string> loadProblems;  // the other checks report these
    InventoryAssets items;
    items.load(dir, loadProblems);
    ProgressionAssets progression;
    progression.load(dir, items, loadProblems);
    RoomCatalogue rooms;
    rooms.load(dir, loadProblems);
    DungeonAssets dungeons;
    dungeons.load(dir, items, loadProblems);
    const std::map<std::string, int> sources = materialSources(dungeons);

    Houses houses;
    for (const auto& entry : progression._missionList._missionRankList) {
        const int rank = entry.Rank();
        Bill bill;
        std::vector<const BuildData*> built;
        for (const auto& rankEntry : progression._buildList._buildDataList) {
            if (rankEntry.Rank() != rank) {
                continue;
            }
            for (const auto& b : rankEntry.BuildList()) {
                if (b == nullptr) {
                    continue;
                }
                built.push_back(b.get());
                bill.coins += b->Money();
                for (const auto& m : b->MaterialList()) {
                    if (m.Material() != nullptr) {
                        bill.add(m.Material()->name(), m.NeedNum());
                    }
                }
            }
        }
        std::vector<const LevelUpMissionData*> levelUps;
        for (const auto& mission : entry.MissionList()) {
            if (const auto* up = dynamic_cast<const LevelUpMissionData*>(mission.get())) {
                levelUps.push_back(up);
                const RoomKindInfo* info = rooms.kind(up->DetailKind());
                const RoomLevelInfo* from =
                    info != nullptr ? info->level(up->TargetLevel() - 1) : nullptr;
                if (from == nullptr || !from->_levelUp) {
                    continue;  // the progression check names a level the room lacks
                }
                bill.coins += static_cast<long long>(from->_levelUp->_money) * up->MaxNum();
                for (const auto& m : from->_levelUp->_materialList) {
                    bill.add(m._material, static_cast<long long>(m._needNum) * up->MaxNum());
                }
            } else if (const auto* c = dynamic_cast<const CollectMissionData*>(mission.get())) {
                if (c->Material() != nullptr) {
                    bill.add(c->Material()->name(), c->MaxNum());
                } else {
                    bill.coins += c->MaxNum();
                }
            }
        }

        const std::string where = "rank " + std::to_string(rank) + ": ";
        for (const auto& [material, n] : bill.materials) {
            auto it = sources.find(material);
            if (it == sources.end()) {
                problems.push_back(where + "needs " + std::to_string(n) + " " + material +
                                   ", which no monster drops and no treasure box holds");
            } else if (it->second > rank + 1) {
                problems.push_back(where + "needs " + std::to_string(n) + " " + material +
                                   ", first found in an area recommended for rank " +
                                   std::to_string(it->second));
            }
        }
        const double perMinute = rentPerMinute(houses, rooms);
        const int minutes = rank <= kFirstHourLastRank ? kFirstHourRentMinutes : kRentMinutes;
        const double budget =
            rank == 1 ? ConstData::NUM_INIT_GOLD : perMinute * static_cast<double>(minutes);
        if (static_cast<double>(bill.coins) > budget) {
            const std::string of =
                rank == 1 ? std::string("the starting coins")
                          : std::to_string(minutes) + " minutes of the rent of the houses standing";
            problems.push_back(where + "costs " + std::to_string(bill.coins) +
                               " coins, more than " + of + " (" +
                               std::to_string(static_cast<long long>(budget)) + " coins)");
        }

        // The rank's houses stand from the next rank on, raised by its level-up missions.
        for (const BuildData* b : built) {
            if (isHouse(b->DetailKind())) {
                houses[b->DetailKind()].push_back(1);
            }
        }
        for (const LevelUpMissionData* up : levelUps) {
            if (!isHouse(up->DetailKind())) {
                continue;
            }
            int raised = 0;
            for (int& level : houses[up->DetailKind()]) {
                if (raised < up->MaxNum() && level < up->TargetLevel()) {
                    level = up->TargetLevel();
                    ++raised;
                }
            }
        }
    }
    dungeons.destroyTemplates();
    items.destroyTemplates();
    return problems;
}

}  // namespace app
