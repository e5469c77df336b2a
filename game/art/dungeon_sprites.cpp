#include "game/art/dungeon_sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/sprite.h"
#include "game/art/dungeon_sprites.parts.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;
namespace pal = palette;
using dungeon_parts::paintBackdrop;
using dungeon_parts::paintCard;
using dungeon_parts::paintDeco;
using dungeon_parts::paintGround;

void paintHero(Painter& p, int legPhase, float bob, bool down) {
    const float cx = 75.0f;
    const float base = 176.0f - bob;
    p.ellipse(cx, 174, 40, 6, withAlpha(Color::black(), 0.25f));
    if (down) {
        // Lying on the ground.
        p.roundRect(20, 140, 110, 30, 14, Color::rgb8(60, 110, 200));
        p.circle(130, 150, 22, Color::rgb8(255, 214, 170));
        p.circle(134, 140, 14, Color::rgb8(120, 70, 40));
        p.rect(30, 158, 40, 10, Color::rgb8(80, 60, 50));
        return;
    }
    // Legs.
    const float swing[4] = {0.0f, 10.0f, 0.0f, -10.0f};
    const float s = swing[legPhase % 4];
    p.roundRect(cx - 20 + s, base - 40, 16, 40, 6, Color::rgb8(80, 60, 50));
    p.roundRect(cx + 4 - s, base - 40, 16, 40, 6, Color::rgb8(80, 60, 50));
    // Cape, body and belt.
    p.polygon(
        {{cx - 30, base - 100}, {cx + 30, base - 100}, {cx + 40, base - 36}, {cx - 40, base - 36}},
        pal::roofDark);
    p.roundRect(cx - 28, base - 100, 56, 62, 16, Color::rgb8(60, 110, 200));
    p.rect(cx - 28, base - 56, 56, 8, pal::woodDark);
    p.rect(cx - 5, base - 57, 10, 10, pal::gold);
    // The arm and its fist; the weapon he holds is drawn over it, from what he has equipped.
    p.roundRect(cx + 22, base - 92, 14, 40, 6, Color::rgb8(60, 110, 200));
    p.circle(cx + 30, base - 54, 8, Color::rgb8(255, 214, 170));
    // Head.
    p.circle(cx, base - 124, 30, Color::rgb8(255, 214, 170));
    p.ellipse(cx - 4, base - 146, 34, 18, Color::rgb8(120, 70, 40));
    p.polygon({{cx - 34, base - 142}, {cx - 20, base - 160}, {cx - 24, base - 128}},
              Color::rgb8(120, 70, 40));
    p.circle(cx + 10, base - 122, 4, pal::ink);
    p.circle(cx + 22, base - 122, 4, pal::ink);
    p.circle(cx + 16, base - 110, 3, withAlpha(pal::red, 0.5f));
}

// dx changes only the colour of the wood. The body is painted first because the closed lid has to
// cover its upper edge.
void paintBox(Painter& p, bool open, bool dx) {
    const Color wood = dx ? Color::rgb8(120, 40, 140) : pal::wood;
    const Color band = pal::gold;
    p.ellipse(80, 124, 66, 8, withAlpha(Color::black(), 0.25f));
    p.roundRect(20, 60, 120, 64, 8, wood);
    p.rect(20, 86, 120, 8, band);
    p.rect(74, 60, 12, 64, band);
    if (open) {
        p.polygon({{20, 60}, {140, 60}, {150, 20}, {30, 20}}, wood);
        p.rect(26, 56, 108, 8, Color::rgb8(60, 30, 20));
        p.circle(80, 50, 34, withAlpha(pal::gold, 0.35f));
    } else {
        // The lid sticks out 4 pixels on each side of the body and reaches down to row 66, over
        // the body's top at 60.
        p.roundRect(16, 30, 128, 36, 14, wood);
        p.rect(16, 50, 128, 8, band);
        p.roundRect(72, 50, 16, 22, 4, pal::goldDark);
    }
}

// pack chooses between the two figures: a pedlar with a load, or a priest with a staff.
// armourShown matters only with pack, where it chooses armour or a sword on top. The load is
// painted before the robe so that it sits behind the back.
void paintPerson(Painter& p, Color robe, Color hat, bool pack, bool armourShown) {
    const float cx = 80.0f;
    p.ellipse(cx, 196, 44, 7, withAlpha(Color::black(), 0.25f));
    if (pack) {
        p.roundRect(cx + 10, 80, 64, 90, 14, pal::wood);
        p.rect(cx + 10, 110, 64, 8, pal::woodDark);
        if (armourShown) {
            p.roundRect(cx + 24, 60, 40, 46, 10, Color::rgb8(170, 180, 200));
        } else {
            p.rect(cx + 40, 40, 6, 60, Color::rgb8(220, 224, 235));
            p.rect(cx + 32, 90, 22, 6, pal::goldDark);
        }
    }
    p.polygon({{cx - 40, 196}, {cx - 28, 100}, {cx + 28, 100}, {cx + 40, 196}}, robe);
    p.circle(cx, 80, 30, Color::rgb8(255, 214, 170));
    p.polygon({{cx - 38, 64}, {cx, 14}, {cx + 38, 64}}, hat);
    p.circle(cx - 10, 84, 4, pal::ink);
    p.circle(cx + 10, 84, 4, pal::ink);
    if (!pack) {
        // The priest's staff with a holy light.
        p.rect(cx - 62, 50, 8, 146, pal::wood);
        p.circle(cx - 58, 46, 16, withAlpha(pal::gold, 0.6f));
        p.circle(cx - 58, 46, 9, Color::white());
    } else {
        p.ellipse(cx, 104, 22, 10, Color::rgb8(120, 70, 40));
    }
}

}  // namespace

Tint dungeonSetTint(int set) {
    static constexpr Tint kTints[3] = {
        {1.0f, 1.0f, 1.0f}, {0.82f, 0.84f, 0.92f}, {0.66f, 0.62f, 0.74f}};
    // A set outside 0 to 2 uses entry 0: -1 and 3 both give 1, 1, 1.
    return kTints[set < 0 || set > 2 ? 0 : set];
}

namespace {

// The backdrop of one look.
void registerBackdrop(const std::string& look) {
    once("dungeon_bg_" + look, 1284, 520, [&](Painter& p) { paintBackdrop(p, look); });
}

// The ground strip of one look.
void registerGround(const std::string& look) {
    once("dungeon_ground_" + look, 1284, 220, [&](Painter& p) { paintGround(p, look); });
}

// Decorations `from` .. `to` - 1 of one look.
void registerDecos(const std::string& look, int from, int to) {
    const int decoSize[4][2] = {{240, 300}, {140, 180}, {200, 160}, {200, 120}};
    for (int n = from; n < to; ++n) {
        once("dungeon_deco_" + look + "_" + std::to_string(n), decoSize[n][0], decoSize[n][1],
             [&](Painter& p) { paintDeco(p, look, n); });
    }
}

// The hero standing, walking and down.
void registerHeroSprites() {
    for (int f = 0; f < 2; ++f) {
        once("hero_idle_" + std::to_string(f), 150, 180,
             [f](Painter& p) { paintHero(p, 0, static_cast<float>(f) * 3.0f, false); });
    }
    for (int f = 0; f < 4; ++f) {
        once("hero_walk_" + std::to_string(f), 150, 180,
             [f](Painter& p) { paintHero(p, f, f % 2 == 1 ? 4.0f : 0.0f, false); });
    }
    once("hero_down", 150, 180, [](Painter& p) { paintHero(p, 0, 0.0f, true); });
}

// What stands on the stage: the boxes, the priest and the pedlar.
void registerStageObjects() {
    once("dungeon_box", 160, 130, [](Painter& p) { paintBox(p, false, false); });
    once("dungeon_box_open", 160, 130, [](Painter& p) { paintBox(p, true, false); });
    once("dungeon_box_dx", 160, 130, [](Painter& p) { paintBox(p, false, true); });
    once("dungeon_box_dx_open", 160, 130, [](Painter& p) { paintBox(p, true, true); });
    once("dungeon_priest", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(240, 240, 250), Color::rgb8(230, 200, 80), false, false);
    });
    once("dungeon_pedlar_0", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(120, 160, 90), Color::rgb8(150, 90, 50), true, true);
    });
    once("dungeon_pedlar_1", 160, 200, [](Painter& p) {
        paintPerson(p, Color::rgb8(120, 160, 90), Color::rgb8(150, 90, 50), true, false);
    });
}

// The gate, the monolith, the area's end sign and the priest's light.
void registerStageMarks() {
    for (int open = 0; open < 2; ++open) {
        once(open ? "dungeon_gate_open" : "dungeon_gate", 260, 300, [open](Painter& p) {
            p.ellipse(130, 294, 120, 8, withAlpha(Color::black(), 0.3f));
            p.roundRect(10, 40, 240, 260, 110, Color::rgb8(120, 120, 140));
            p.roundRect(34, 64, 192, 236, 92,
                        open ? Color::rgb8(250, 240, 190) : Color::rgb8(40, 40, 60));
            if (open) {
                p.circle(130, 180, 80, withAlpha(Color::white(), 0.5f));
            } else {
                p.rect(128, 64, 4, 236, Color::rgb8(90, 90, 110));
            }
            p.circle(130, 40, 22, pal::gold);
        });
    }
    for (int lit = 0; lit < 2; ++lit) {
        once(lit ? "dungeon_monolith_lit" : "dungeon_monolith", 120, 220, [lit](Painter& p) {
            if (lit) {
                p.circle(60, 80, 58, withAlpha(Color::rgb8(140, 230, 255), 0.4f));
            }
            p.ellipse(60, 214, 50, 6, withAlpha(Color::black(), 0.3f));
            p.polygon({{24, 216}, {34, 30}, {60, 10}, {86, 30}, {96, 216}},
                      Color::rgb8(110, 120, 140));
            p.polygon({{48, 90}, {60, 60}, {72, 90}, {60, 120}},
                      lit ? Color::rgb8(160, 250, 255) : Color::rgb8(70, 80, 100));
        });
    }
    once("dungeon_sign", 140, 160, [](Painter& p) {
        p.rect(64, 60, 12, 100, pal::woodDark);
        p.polygon({{10, 20}, {110, 20}, {134, 50}, {110, 80}, {10, 80}}, pal::wood);
        p.polygon({{60, 38}, {100, 38}, {100, 30}, {116, 50}, {100, 70}, {100, 62}, {60, 62}},
                  pal::cream);
    });
    once("dungeon_heal", 220, 220, [](Painter& p) {
        p.circle(110, 110, 100, withAlpha(Color::rgb8(180, 255, 200), 0.25f));
        for (int i = 0; i < 8; ++i) {
            const float a = static_cast<float>(i) * 0.785f;
            const float x = 110 + std::cos(a) * 70;
            const float y = 110 + std::sin(a) * 70;
            p.polygon({{x, y - 16}, {x + 5, y}, {x, y + 16}, {x - 5, y}}, Color::white());
            p.polygon({{x - 16, y}, {x, y - 5}, {x + 16, y}, {x, y + 5}}, Color::white());
        }
    });
}

// The pickups' icons and the message window's frame.
void registerPickupsAndMessage() {
    once("Get_Coin", 64, 64, [](Painter& p) {
        p.circle(32, 32, 28, pal::goldDark);
        p.circle(32, 30, 24, pal::gold);
        p.rect(29, 18, 6, 24, pal::goldDark);
    });
    once("Get_Armor", 64, 64, [](Painter& p) {
        p.roundRect(12, 10, 40, 46, 12, Color::rgb8(170, 180, 200));
        p.rect(28, 10, 8, 46, Color::rgb8(130, 140, 160));
    });
    once("Get_Tool", 64, 64, [](Painter& p) {
        p.roundRect(22, 6, 20, 12, 4, pal::wood);
        p.circle(32, 38, 22, Color::rgb8(120, 200, 255));
        p.circle(26, 32, 6, withAlpha(Color::white(), 0.7f));
    });
    once("dungeon_message", 620, 240, [](Painter& p) {
        p.roundRect(4, 8, 616, 232, 26, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 616, 232, 26, 7, pal::woodDark, Color::rgb8(40, 34, 50));
        p.roundRect(12, 12, 592, 20, 10, withAlpha(Color::white(), 0.12f));
    });
}

// The select screen's and the title card's pieces, below.
void registerAreaNumbers();
void registerTitlePlates();
void registerCard(int d);
void registerStartButtons();
void registerArrowAndBook();

}  // namespace

std::vector<std::function<void()>> dungeonSceneryParts(const std::string& look) {
    return {[look] { registerBackdrop(look); }, [look] { registerGround(look); },
            [look] { registerDecos(look, 0, 2); }, [look] { registerDecos(look, 2, 4); }};
}

const std::vector<void (*)()>& dungeonSharedSpriteParts() {
    static const std::vector<void (*)()> parts = {registerHeroSprites, registerStageObjects,
                                                  registerStageMarks,  registerPickupsAndMessage,
                                                  registerAreaNumbers, registerTitlePlates};
    return parts;
}

std::vector<std::function<void()>> dungeonSpriteParts(const std::string& look) {
    std::vector<std::function<void()>> parts = dungeonSceneryParts(look);
    parts.insert(parts.end(), dungeonSharedSpriteParts().begin(), dungeonSharedSpriteParts().end());
    return parts;
}

void registerDungeonSprites(const std::string& look) {
    for (const std::function<void()>& part : dungeonSpriteParts(look)) {
        part();
    }
}

void registerDungeonTitleSprites() {
    registerAreaNumbers();
    registerTitlePlates();
}

const std::vector<void (*)()>& dungeonSelectSpriteParts() {
    static const std::vector<void (*)()> parts = {registerAreaNumbers,     registerTitlePlates,
                                                  [] { registerCard(0); }, [] { registerCard(1); },
                                                  [] { registerCard(2); }, [] { registerCard(3); },
                                                  registerStartButtons,    registerArrowAndBook};
    return parts;
}

void registerDungeonSelectSprites() {
    for (void (*part)() : dungeonSelectSpriteParts()) {
        part();
    }
}

namespace {

// The area numbers of the title card.
void registerAreaNumbers() {
    for (int a = 1; a <= 9; ++a) {
        once("Area" + std::to_string(a), 240, 64, [a](Painter& p) {
            const std::string s = "AREA " + std::to_string(a);
            const float sc = 7.0f;
            p.outlinedText(s, (240 - Painter::textWidth(s, sc)) / 2, 6, sc, pal::gold,
                           pal::woodDark);
        });
    }
}

// The dungeons' title plates.
void registerTitlePlates() {
    const char* titles[4] = {"NUTS", "MARGA", "GARARIA", "ABRA"};
    for (int d = 0; d < 4; ++d) {
        once("dungeon_title_" + std::to_string(d + 1), 200, 44, [&](Painter& p) {
            p.roundRect(0, 2, 200, 40, 14, withAlpha(pal::woodDark, 0.9f));
            const std::string s = titles[d];
            const float sc = 4.0f;
            p.outlinedText(s, (200 - Painter::textWidth(s, sc)) / 2, 8, sc, pal::cream, pal::ink);
        });
    }
}

// Dungeon `d`'s (0..3) button: a window onto the dungeon, in a wooden frame, a slice of its
// own scenery (the sky and far shapes of its backdrop, its ground) with its own decorations
// standing on it.
void registerCard(int d) {
    const char* looks[4] = {"forest", "cave", "undersea", "volcano"};
    once("dungeon_card_" + std::to_string(d + 1), 560, 150,
         [look = std::string(looks[d])](Painter& p) { paintCard(p, look); });
}

// Start buttons: open, the first area closed by rank (a padlock), a warp point not yet
// activated (a dark, sealed gate).
void registerStartButtons() {
    once("select_start", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, pal::orangeDark, pal::orange);
        p.roundRect(14, 10, 388, 26, 12, withAlpha(Color::white(), 0.25f));
    });
    once("select_start_closed", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, Color::rgb8(96, 96, 104), Color::rgb8(150, 150, 160));
        p.roundRect(34, 20, 36, 40, 16, Color::rgb8(70, 70, 80));
        p.roundRect(42, 28, 20, 30, 10, Color::rgb8(150, 150, 160));
        p.roundRect(26, 44, 52, 40, 8, pal::goldDark);
        p.circle(52, 62, 6, Color::rgb8(70, 50, 20));
    });
    once("select_start_sealed", 420, 110, [](Painter& p) {
        p.roundRect(4, 8, 416, 102, 24, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 416, 100, 24, 6, Color::rgb8(50, 46, 60), Color::rgb8(84, 78, 98));
        p.roundRect(28, 18, 52, 66, 20, Color::rgb8(40, 36, 48));
        p.rect(30, 48, 48, 6, Color::rgb8(120, 110, 130));
        p.rect(51, 20, 6, 62, Color::rgb8(120, 110, 130));
    });
}

// The tutorial's pointer and the monster book's page cell and drop row.
void registerArrowAndBook() {
    // The tutorial's pointer, pointing down.
    once("select_arrow", 80, 90, [](Painter& p) {
        p.polygon({{22, 0}, {58, 0}, {58, 44}, {78, 44}, {40, 88}, {2, 44}, {22, 44}},
                  pal::woodDark);
        p.polygon({{27, 5}, {53, 5}, {53, 49}, {68, 49}, {40, 80}, {12, 49}, {27, 49}}, pal::gold);
    });
    // The monster book: a page cell and a drop row.
    once("book_cell", 180, 150, [](Painter& p) {
        p.roundRect(3, 6, 177, 144, 18, withAlpha(Color::black(), 0.25f));
        p.panel(0, 0, 176, 142, 18, 5, pal::wood, pal::parchment);
    });
    once("book_drop_row", 480, 56, [](Painter& p) {
        p.panel(0, 0, 480, 54, 14, 4, pal::wood, pal::cream);
        p.circle(30, 27, 10, pal::goldDark);
    });
}

}  // namespace

}  // namespace art
