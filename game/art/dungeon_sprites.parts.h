#pragma once
// The dungeons' scenery painters (dungeon_sprites.scenery.cpp), for the registrations of
// dungeon_sprites.cpp. Not for use outside the dungeons' art.

#include <string>

#include "game/art/paint.h"

namespace art::dungeon_parts {

// Short names the painters draw with.
using bk::Color;
namespace pal = palette;

// The stage's backdrop of `look` ("forest", "cave", "undersea", "volcano"; anything else
// is the forest): its sky and far and near shapes, a tile that chains without a seam.
void paintBackdrop(Painter& p, const std::string& look);
// The ground strip of `look` under the stage, a tile that chains without a seam.
void paintGround(Painter& p, const std::string& look);
// Decoration `n` (0..3: big, small, wide, low) of `look`, standing on the canvas's foot.
void paintDeco(Painter& p, const std::string& look, int n);
// A dungeon's card on the select screen: its backdrop's lower part, three of its decorations
// and its ground, at about 0.42 of the stage's size, framed in dark wood.
void paintCard(Painter& p, const std::string& look);

}  // namespace art::dungeon_parts
