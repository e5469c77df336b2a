#pragma once
// The icon a list row shows for an item: what the thing is (by its tag) in the colour of what it
// is made of. The sprite is drawn on first use and shared by every item of the same look.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "game/art/shop_sprites.h"

// The look of a known item tag ("W08_TetsuNoTsurugi", "Weapon00", ...); none for other tags.
std::optional<art::ItemIcon> shopIconForTag(std::string_view tag);
// The look of an item template: its tag's, else one from its class and element.
art::ItemIcon shopIconFor(const bk::GameObject* item);
// The sprite name of that look, drawn on first use.
std::string shopIconSpriteFor(const bk::GameObject* item);
