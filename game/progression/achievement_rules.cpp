/*
 * Decides when achievements are met and pays out their presents. On start AchievementSaveCreator
 * gives list positions without a record a new one; on each update AchievementClearUpdator reads
 * the counters from the preferences, clears the met records and switches the badges. The
 * achievement window takes its row order from windowOrder and its payments from claimPresent,
 * which work on the same records. The list position joins an entry to its record, so a record must
 * exist before an achievement can be cleared or claimed.
 */
#include "game/progression/achievement_rules.h"

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/foundation/save_deal.h"
#include "game/inventory/bag_handler.h"
#include "game/inventory/bag_list.h"

namespace achievement_rules {

using Kind = AchievementList::ACHIEVEMENT_KIND;

// Numbers start at 1 so that 0 can mean no match: "Gararia" at position 2 gives 3. The comparison
// is exact, including case.
int dungeonNumber(std::string_view name) {
    for (size_t p = 0; p < kDungeonNames.size(); ++p) {
        if (kDungeonNames[p] == name) {
            return static_cast<int>(p) + 1;
        }
    }
    return 0;
}

std::string dungeonGoalKey(int number) {
    return "Dungeon" + std::to_string(number) + "ReachedGoal";
}

Counters Counters::fromPrefs() {
    Counters c;
    c.rank = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_RANK, 0);
    c.enemies = bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_ENEMY_NUM, 0);
    c.coins = bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, 0);
    c.compositions = bk::Prefs::getInt(DataKey::DATAKEY_INT_ACHIEVE_COMPOSITION_NUM, 0);
    // Dungeon n goes to slot n - 1, so "Dungeon3ReachedGoal" fills goals[2]. A flag not yet
    // written reads as 0, which isAchieved takes as not reached.
    for (int n = 1; n <= 4; ++n) {
        c.goals[static_cast<size_t>(n - 1)] = bk::Prefs::getInt(dungeonGoalKey(n), 0);
    }
    return c;
}

bool isAchieved(const AchievementList::AchievementData& entry, const Counters& counters) {
    switch (entry._achieveKind) {
        case Kind::RANK:
            return counters.rank >= entry._achieveNum;
        case Kind::ENEMY_NUM:
            return counters.enemies >= entry._achieveNum;
        case Kind::DUNGEON: {
            const int n = dungeonNumber(entry._achieveDetailKind);
            // The test for 0 must come first: n - 1 would be -1, which as size_t lies far outside
            // the four goals.
            return n != 0 && counters.goals[static_cast<size_t>(n - 1)] > 0;
        }
        case Kind::COIN:
            return counters.coins >= entry._achieveNum;
        case Kind::COMPOSITION:
            return counters.compositions >= entry._achieveNum;
    }
    return false;
}

int createMissingRecords(const AchievementList& list, AchievementSaveData& store) {
    int created = 0;
    for (int i = 0; i < list.getAchievementCount(); ++i) {
        // Looks up with findAchievementData because a gap is expected here and getAchievementData
        // would log an error for it.
        if (store.findAchievementData(i) == nullptr) {
            store.createAchievement(i);
            ++created;
        }
    }
    return created;
}

bool updateClears(const AchievementList& list, AchievementSaveData& store,
                  const Counters& counters) {
    bool pending = false;
    for (int i = 0; i < list.getAchievementCount(); ++i) {
        AchievementSaveData::AchievementData* record = store.findAchievementData(i);
        if (record == nullptr) {
            continue;  // created at the next start of the mansion screen
        }
        if (record->Clear()) {
            // A cleared record is not measured again, so a COIN achievement met at 1000 coins
            // stays cleared after the coins are spent.
            pending = pending || !record->GetPresent();
            continue;
        }
        if (isAchieved(list._achievementList[static_cast<size_t>(i)], counters)) {
            record->Clear(true);
        }
    }
    return pending;
}

// Fills two lists in one pass and joins them: with four entries of which 1 and 3 wait, the order
// is 1, 3, 0, 2. An entry without a record counts as not waiting.
std::vector<int> windowOrder(const AchievementList& list, AchievementSaveData& store) {
    std::vector<int> order;
    std::vector<int> rest;
    for (int i = 0; i < list.getAchievementCount(); ++i) {
        const AchievementSaveData::AchievementData* r = store.findAchievementData(i);
        const bool waiting = r != nullptr && r->Clear() && !r->GetPresent();
        (waiting ? order : rest).push_back(i);
    }
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

std::string presentName(const AchievementList::AchievementData& entry) {
    if (const bk::GameObject* item = entry.PresetnObject()) {
        return itemNameOf(item);
    }
    return std::to_string(entry._presentNum) + "G";
}

Claim claimPresent(const AchievementList& list, int index, AchievementSaveData& store,
                   PlayerStats* keeper, BagHandler* bags) {
    Claim claim;
    const AchievementList::AchievementData* entry = list.getAchievementData(index);
    AchievementSaveData::AchievementData* record = store.getAchievementData(index);
    // The null tests stand before the record is read. The claimed mark is tested here too, so a
    // second claim of the same present gets NotClaimable, the default result.
    if (entry == nullptr || record == nullptr || !record->Clear() || record->GetPresent()) {
        return claim;
    }
    const int n = entry->_presentNum;
    // The present (coins or the item's bag) and the claimed mark: one commit.
    SaveDeal deal("achievement present");
    ConstData::ITEM_KIND itemKind{};
    // False means coins, and a kind outside 1 to 4 takes this branch as well; itemKind then keeps
    // its initial value and is not used.
    if (!presentItemKind(entry->_presentKind, &itemKind)) {
        if (keeper == nullptr) {
            claim.result = ClaimResult::NoPresent;
            return claim;
        }
        bk::Log::info("プレゼントコイン:" + std::to_string(n));
        keeper->addCoin(n);
        claim.noticeText = presentName(*entry);
    } else {
        bk::GameObject* item = entry->PresetnObject();
        if (item == nullptr || bags == nullptr) {
            bk::Log::error("Achievement " + std::to_string(index) +
                           ": the present item cannot be given");
            claim.result = ClaimResult::NoPresent;
            return claim;
        }
        // A present that does not fit is not given: the window shows the full-bag notice and
        // the achievement stays claimable.
        if (bags->isOverBag(item, itemKind, n)) {
            claim.result = ClaimResult::BagFull;
            return claim;
        }
        bk::Log::info("Obj:" + item->name() + "プレゼントもの:" +
                      std::to_string(static_cast<int>(itemKind)) + " 個数:" + std::to_string(n));
        bags->addItem(item, itemKind, n);
        claim.noticeText = presentName(*entry);
    }
    // Reached only after the present was handed over. The NoPresent and BagFull returns above
    // leave the record unmarked, so the claim can be tried again.
    record->GetPresent(true);
    store.Save();
    claim.result = ClaimResult::Paid;
    return claim;
}

}  // namespace achievement_rules

void AchievementSaveCreator::start() {
    createAchievementSaves();
}

void AchievementSaveCreator::createAchievementSaves() {
    // Without the list (content that did not load) the store is left exactly as it is.
    if (_achievementList == nullptr || _achievementList->getAchievementCount() == 0) {
        bk::Log::error("AchievementSaveCreator: the achievement list is nothing");
        return;
    }
    AchievementSaveData& store = AchievementSaveData::Instance();
    const bool first = bk::Prefs::getInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 0) == 0;
    const int created = achievement_rules::createMissingRecords(*_achievementList, store);
    // The preference is also set, and the store saved, on a first run that created nothing, for
    // instance when the records were there already.
    if (created > 0 || first) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_CREATE_ACHIEVEMENT, 1);
        store.Save();
    }
}

void AchievementClearUpdator::remapRefs(const bk::RefRemap& remap) {
    remap(_attentionLabelList);
}

void AchievementClearUpdator::update() {
    if (_achieveList == nullptr) {
        return;
    }
    const bool pending = achievement_rules::updateClears(
        *_achieveList, AchievementSaveData::Instance(), achievement_rules::Counters::fromPrefs());
    for (auto& label : _attentionLabelList) {
        if (bk::GameObject* g = label.get()) {
            g->setActive(pending);
        }
    }
}
