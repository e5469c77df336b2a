// The icon sheet, a debugging scene: there with --debug only, one icon for every shipped item.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite.h"
#include "game/inventory/item_catalogue.h"
#include "game/scenes/registry.h"

namespace {

// Loads the scene twice, with the debugging tools off and then on. Off, the scene must not load;
// on, each child of Sheet must carry an image with a sprite, and the number of different names
// must match the catalogue.
TEST(IconSheet, ShowsEveryShippedIconWithTheDebuggingToolsOnly) {
    {
        // Scoped so that this world is gone before the second one is made.
        bk::testkit::TestWorld world;
        scenes::registerGameScenes({false});
        EXPECT_FALSE(bk::SceneManager::loadSceneNow("IconSheetScene"));
    }
    bk::testkit::TestWorld world;
    scenes::registerGameScenes({true});
    ASSERT_TRUE(bk::SceneManager::loadSceneNow("IconSheetScene"));
    bk::GameObject* sheet = bk::GameObject::find("Sheet");
    ASSERT_NE(sheet, nullptr);
    // Taken from the catalogue's tag lists, so a new tag without an icon fails the test; the 2
    // counts icons outside those lists.
    const size_t shipped = 2 + item_catalogue::kWeaponTags.size() +
                           item_catalogue::kArmorTags.size() + item_catalogue::kToolTags.size() +
                           item_catalogue::kMaterialTags.size();
    // A set, so two icons sharing a name count once and the total falls short.
    std::set<std::string> names;
    for (int i = 0; i < sheet->transform().childCount(); ++i) {
        bk::GameObject& icon = sheet->transform().child(i)->gameObject();
        names.insert(icon.name());
        auto* image = icon.getComponent<bk::Image>();
        ASSERT_NE(image, nullptr) << icon.name();
        EXPECT_NE(image->sprite, nullptr) << icon.name();
    }
    EXPECT_EQ(names.size(), shipped);
    EXPECT_TRUE(names.count("Weapon00") == 1 && names.count("M01_Stone") == 1);
}

}  // namespace
