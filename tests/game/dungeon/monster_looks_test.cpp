// The monsters' pictures: every shipped monster is drawn, no two alike, the masters larger.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/testing/test_world.h"
#include "engine/world/sprite.h"
#include "game/art/monster_sprites.h"
#include "game/dungeon/battle/monster_stats.h"
#include "game/dungeon/dungeon_content.h"
#include "game/inventory/inventory_assets.h"

namespace {

namespace fs = std::filesystem;

std::string shippedContent() {
    const char* src = std::getenv("BK_SOURCE_DIR");
    return (fs::path(src != nullptr ? src : ".") / "content").string();
}

TEST(MonsterLooks, EveryShippedMonsterHasAPictureOfItsOwnAndTheMastersStandLarger) {
    bk::testkit::TestWorld world;
    InventoryAssets items;
    std::vector<std::string> problems;
    items.load(shippedContent(), problems);
    DungeonAssets assets;
    ASSERT_TRUE(assets.load(shippedContent(), items, problems));

    // Keyed by the pixels as bytes (a map keyed by the byte vector trips a false overread
    // warning in GCC 12 at -O3).
    std::map<std::string, std::string> seen;
    int bosses = 0;
    for (const auto& t : assets.monsters()) {
        const std::string& name = t->name();
        const auto element =
            static_cast<int>(t->getComponent<MonsterStats>()->_elementType_Defence);
        const bk::SpritePtr sprite = bk::Sprites::get(art::monsterSprite(name, element));
        ASSERT_NE(sprite, nullptr) << name;
        const int size = art::monsterIsBoss(name) ? 270 : 200;
        EXPECT_EQ(sprite->width, size) << name;
        EXPECT_EQ(sprite->height, size) << name;
        bosses += art::monsterIsBoss(name) ? 1 : 0;
        auto [it, fresh] =
            seen.emplace(std::string(sprite->pixels.begin(), sprite->pixels.end()), name);
        EXPECT_TRUE(fresh) << name << " looks exactly like " << it->second;
    }
    EXPECT_EQ(seen.size(), 60u);
    EXPECT_EQ(bosses, 4);  // one master at the end of each dungeon
    assets.destroyTemplates();
    items.destroyTemplates();
}

}  // namespace
