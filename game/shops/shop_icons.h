#pragma once
// The icon sprite a list row shows for an item template (drawn on first use).

#include <string>

#include "engine/core/game_object.h"

std::string shopIconSpriteFor(const bk::GameObject* item);
