#pragma once
// A hub for the game's service glue: the hero's status display (rank 1, 10 of 30 hit points,
// 100 coins), the root "Canvas" with the full-heal and review windows, and the event system.
// Tests pick the platform; a scripted Java side can be attached for each publisher class.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform_messages.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "game/foundation/data_key.h"
#include "game/foundation/player_stats.h"
#include "game/scenes/advert_scenes.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"

namespace glue_testing {

class Hub : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;

    void SetUp() override {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_RANK, 1);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_HP, 10);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_PLAYER_COIN, 100);
        bk::Prefs::setInt(DataKey::DATAKEY_INT_NOTICE, 1);
        bk::Prefs::setInt(PrefKey::LAST_UNIT_TIME, static_cast<int32_t>(world.clock()));
        bk::Prefs::setInt(PrefKey::LAST_HEAL_COUNT, 30);
        scenes::build::hubBase();
        scenes::buildStatusDisplay();
        auto* canvas = scenes::build::canvas("Canvas", 200);
        scenes::buildFullHealWindow(*canvas);
        scenes::buildReviewWindow(*canvas);
        world.step();
    }

    static bool shown(const std::string& path) { return bk::GameObject::find(path) != nullptr; }
    static std::string text(const std::string& path) {
        bk::GameObject* o = bk::GameObject::find(path);
        if (o == nullptr) {
            return "<" + path + " not shown>";
        }
        auto* t = o->getComponent<bk::Text>();
        return t != nullptr ? t->text() : "<no text>";
    }
    static std::string hp() { return text("PlayerStats/StatusDisplay/HPText"); }
    static std::string coins() { return text("PlayerStats/StatusDisplay/CoinText"); }

    // A reply from the Java side to an object by name, delivered at the next frame.
    void reply(const std::string& target, const std::string& method, const std::string& arg = "") {
        bk::PlatformMessages::post(target, method, arg);
        world.step();
    }

    // The preferences as they are on disk.
    static int onDisk(const std::string& key) {
        bk::Prefs::reset();
        return bk::Prefs::getInt(key, -1);
    }
};

}  // namespace glue_testing
