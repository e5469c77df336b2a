// The tips on a phone, end to end: the game run headless over a scripted Java payment bridge,
// the store's answers posted by the script as the Java side would. Two runs on one data
// folder: the order made in the first is granted in the second, once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "game/foundation/data_key.h"
#include "tests/scenarios/scenario_run.h"

namespace {

constexpr const char* kBridge = "com.varnel.hostbridge.HostBridge";

struct Disk {
    int coins;
    int bonus;
    int adRemoved;
    std::string order;
    bool operator==(const Disk&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Disk& d) {
    return out << "coins " << d.coins << ", IS_RESTORE_REC " << d.bonus << ", px_ad_remove "
               << d.adRemoved << ", order \"" << d.order << "\"";
}

Disk onDisk(const ScenarioRun& run) {
    bk::Prefs::reset();
    bk::Prefs::setPath((run.data / "prefs.json").string());
    Disk d{bk::Prefs::getInt(DataKey::DATAKEY_INT_PLAYER_COIN, -1),
           bk::Prefs::getInt("IS_RESTORE_REC", -1), bk::Prefs::getInt("px_ad_remove", -1),
           bk::Prefs::getString("IAP_OPEN_ORDER", "")};
    bk::Prefs::reset();
    return d;
}

TEST(TipStoreScenario, AnOrderLeftOpenAtCloseIsGrantedOnceWhenTheStoreAnswersAtTheNextStart) {
    ScenarioRun run;
    // A game in progress: full hit points, 100 coins, adverts on, no tip yet.
    bk::Prefs::reset();
    bk::Prefs::setPath((run.data / "prefs.json").string());
    bk::Prefs::setInt(DataKey::DATAKEY_INT_GAME_VERSION, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
    bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 30);
    bk::Prefs::setInt("LastUnitTime", static_cast<int32_t>(bk::DeviceClock::utcNow()));
    bk::Prefs::setInt("LastHealCount", 30);
    ASSERT_TRUE(bk::Prefs::flush());

    // Each run a new process on a phone: a fresh engine, the platform and its Java side.
    std::shared_ptr<bk::ScriptedJava> java;
    auto onAPhone = [&java] {
        bk::Engine::reset();
        bk::Prefs::reset();
        java = bk::ScriptedJava::create();
        java->attach(kBridge);
        java->returns("GetNetworkAndIMEI", true);
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
    };

    onAPhone();
    ASSERT_EQ(run.play("tip_store_order.txt", "AdvertTestScene"), 0);
    EXPECT_EQ(java->count("PurchaseItem"), 2);
    EXPECT_EQ(onDisk(run), (Disk{100, -1, -1, "brightkeep_donate_type_2"}));

    onAPhone();
    ASSERT_EQ(run.play("tip_store_restart.txt", "AdvertTestScene"), 0);
    EXPECT_EQ(java->count("PurchaseItem"), 0) << "nothing sent: the store answered unasked";
    EXPECT_EQ(onDisk(run), (Disk{2100, 1, 1, ""}));
}

}  // namespace
