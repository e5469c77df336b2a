// A debugging scene: every item icon the game ships on one screen, in master-list order
// (bare hands and body first, then weapons, armour, tools and materials), to look at the art
// side by side. scripts/icon-sheet captures it to a PNG.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "game/art/paint.h"
#include "game/art/shop_sprites.h"
#include "game/art/sprites.h"
#include "game/inventory/item_catalogue.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/shops/shop_icons.h"

namespace scenes {

namespace {

std::vector<std::string_view> shippedTags() {
    std::vector<std::string_view> tags{"Weapon00", "Armor00"};
    auto add = [&tags](const auto& list) {
        for (std::string_view tag : list) {
            tags.push_back(tag);
        }
    };
    add(item_catalogue::kWeaponTags);
    add(item_catalogue::kArmorTags);
    add(item_catalogue::kToolTags);
    add(item_catalogue::kMaterialTags);
    return tags;
}

}  // namespace

void buildIconSheetScene(bk::Scene&) {
    art::registerUiSprites();
    art::registerShopSprites();
    build::mainCamera(art::palette::parchment);
    auto* canvas = build::canvas("Canvas", 0);
    auto* sheet = build::stretched(*canvas, "Sheet");
    constexpr int kColumns = 10;
    constexpr float kCell = 64.0f;
    const auto tags = shippedTags();
    for (size_t n = 0; n < tags.size(); ++n) {
        const auto icon = shopIconForTag(tags[n]);
        if (!icon) {
            continue;
        }
        const float x = kCell * (static_cast<float>(n % kColumns) + 0.5f);
        const float y = -kCell * (static_cast<float>(n / kColumns) + 0.5f) - 16.0f;
        build::image(*sheet, std::string(tags[n]), art::itemIconSprite(*icon), {0.0f, 1.0f}, {x, y},
                     {60.0f, 60.0f});
    }
}

}  // namespace scenes
