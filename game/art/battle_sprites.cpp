#include "game/art/battle_sprites.h"

#include <cmath>
#include <string>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;
namespace pal = palette;

// A sprite painted at the size it is shown: `draw` gets the painter and the pixel size.
template <class F>
void atShownSize(const std::string& name, int w, int h, F draw) {
    if (!bk::Sprites::has(name)) {
        bk::Sprites::addPainted(name, w, h, [draw](bk::Sprite& sprite) {
            Painter p(sprite);
            draw(p, static_cast<float>(sprite.width), static_cast<float>(sprite.height));
        });
    }
}

// The outline of a rectangle with its corners cut by `c`, inset by `in`.
std::vector<bk::Vec2> cutCorners(float w, float h, float in, float c) {
    return {{in + c, in},         {w - in - c, in}, {w - in, in + c}, {w - in, h - in - c},
            {w - in - c, h - in}, {in + c, h - in}, {in, h - in - c}, {in, in + c}};
}

// A star burst of `points` rays around the centre.
void burst(Painter& p, float cx, float cy, float inner, float outer, int points, Color c) {
    // Corners alternate between the outer and inner radius at steps of pi / points, starting with
    // a tip on the right. Five points give ten corners 36 degrees apart.
    std::vector<bk::Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
        const float r = i % 2 == 0 ? outer : inner;
        v.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    p.polygon(v, c);
}

// Expects the 200 x 200 canvas, centred on (100, 100). Element 0 and every number other than 1 to
// 3 get the normal star.
void paintHit(Painter& p, int element) {
    switch (element) {
        case 1:  // fire: a flame burst
            // Nine rays under seven: apart from the first tip on the right the two stars do not
            // line up, which makes the flame ragged.
            burst(p, 100, 100, 40, 92, 9, withAlpha(Color::rgb8(255, 120, 30), 0.9f));
            burst(p, 100, 100, 28, 64, 7, Color::rgb8(255, 200, 60));
            p.circle(100, 100, 24, Color::rgb8(255, 250, 210));
            break;
        case 2:  // water: a splash ring with drops
            p.circle(100, 100, 78, withAlpha(Color::rgb8(80, 170, 255), 0.55f));
            p.circle(100, 100, 58, withAlpha(Color::rgb8(200, 240, 255), 0.0f));
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 0.785f;
                p.ellipse(100 + std::cos(a) * 74, 100 + std::sin(a) * 74, 12, 12,
                          Color::rgb8(120, 200, 255));
            }
            p.circle(100, 100, 30, Color::rgb8(220, 245, 255));
            break;
        case 3:  // wood: leaves in a whirl
            for (int i = 0; i < 6; ++i) {
                const float a = static_cast<float>(i) * 1.047f;
                p.ellipse(100 + std::cos(a) * 52, 100 + std::sin(a) * 52, 22, 12,
                          i % 2 == 0 ? Color::rgb8(90, 200, 70) : Color::rgb8(150, 220, 80));
            }
            burst(p, 100, 100, 18, 48, 5, Color::rgb8(220, 255, 180));
            break;
        default:  // normal: a white slash star
            burst(p, 100, 100, 26, 90, 8, withAlpha(Color::rgb8(255, 240, 160), 0.9f));
            burst(p, 100, 100, 16, 56, 8, Color::white());
            break;
    }
}

// The battle's effects: the four hits, the statuses striking, a break and an item used.
void registerEffects() {
    for (int e = 0; e < 4; ++e) {
        once("effect_hit_" + std::to_string(e), 200, 200, [e](Painter& p) { paintHit(p, e); });
    }
    once("effect_poison", 200, 200, [](Painter& p) {
        for (int i = 0; i < 7; ++i) {
            const float x = 40.0f + static_cast<float>(i % 4) * 40.0f;
            const float y = 150.0f - static_cast<float>(i) * 18.0f;
            const float r = 16.0f + static_cast<float>(i % 3) * 6.0f;
            p.circle(x, y, r + 3, Color::rgb8(70, 20, 90));
            p.circle(x, y, r, Color::rgb8(160, 70, 200));
            p.circle(x - r * 0.3f, y - r * 0.3f, r * 0.3f, Color::rgb8(220, 170, 240));
        }
    });
    once("effect_paralyze", 200, 200, [](Painter& p) {
        const Color bolt = Color::rgb8(255, 230, 40);
        const Color edge = Color::rgb8(160, 110, 0);
        for (float dx : {-46.0f, 46.0f}) {
            const float x = 100 + dx;
            const std::vector<bk::Vec2> shape = {{x - 4, 10},  {x + 22, 10},  {x + 6, 80},
                                                 {x + 28, 80}, {x - 16, 190}, {x - 2, 100},
                                                 {x - 24, 100}};
            std::vector<bk::Vec2> outline;
            for (auto v : shape) {
                outline.push_back({x + (v.x - x) * 1.12f, 100 + (v.y - 100) * 1.06f});
            }
            p.polygon(outline, edge);
            p.polygon(shape, bolt);
        }
    });
    once("effect_confusion", 200, 200, [](Painter& p) {
        // Stars circling a dizzy head.
        p.ellipse(100, 100, 88, 34, withAlpha(Color::rgb8(255, 255, 255), 0.35f));
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i) * 1.2566f;
            const float x = 100 + std::cos(a) * 80;
            const float y = 100 + std::sin(a) * 30;
            burst(p, x, y, 8, 20, 5, Color::rgb8(120, 60, 30));
            burst(p, x, y, 6, 16, 5, Color::rgb8(255, 220, 60));
        }
    });
    once("effect_break", 200, 200, [](Painter& p) {
        const Color steel = Color::rgb8(200, 210, 225);
        const Color dark = Color::rgb8(70, 80, 100);
        burst(p, 100, 100, 14, 40, 6, withAlpha(Color::white(), 0.8f));
        const float shards[6][2] = {{40, 40},   {160, 50}, {30, 130},
                                    {170, 150}, {95, 20},  {100, 180}};
        for (const auto& s : shards) {
            const float x = s[0];
            const float y = s[1];
            p.polygon({{x - 16, y - 4}, {x + 2, y - 18}, {x + 16, y + 6}, {x - 4, y + 16}}, dark);
            p.polygon({{x - 12, y - 3}, {x + 2, y - 14}, {x + 12, y + 5}, {x - 3, y + 12}}, steel);
        }
    });
    once("effect_useitem", 120, 120, [](Painter& p) {
        burst(p, 60, 60, 10, 54, 4, withAlpha(Color::rgb8(255, 255, 200), 0.9f));
        burst(p, 60, 60, 6, 30, 4, Color::white());
    });
}

// The three statuses' icons over the hero.
void registerStatusIcons() {
    once("icon_status_poison", 48, 48, [](Painter& p) {
        p.circle(24, 24, 22, Color::rgb8(70, 20, 90));
        p.circle(24, 24, 18, Color::rgb8(160, 70, 200));
        p.circle(18, 18, 6, Color::rgb8(230, 190, 250));
    });
    once("icon_status_paralyze", 48, 48, [](Painter& p) {
        p.circle(24, 24, 22, Color::rgb8(150, 110, 0));
        p.circle(24, 24, 18, Color::rgb8(255, 220, 40));
        p.polygon({{26, 6}, {14, 27}, {23, 27}, {19, 42}, {34, 19}, {25, 19}},
                  Color::rgb8(120, 80, 0));
    });
    once("icon_status_confuse", 48, 48, [](Painter& p) {
        p.circle(24, 24, 22, Color::rgb8(140, 30, 40));
        p.circle(24, 24, 18, Color::rgb8(240, 90, 90));
        burst(p, 24, 24, 5, 13, 5, Color::rgb8(255, 235, 120));
    });
}

// The battle's widgets: the condition frame, the equipment windows, the near-break badge, the
// list row and the attack button.
void registerBattleWidgets() {
    once("ui_condition_frame", 170, 60, [](Painter& p) {
        p.roundRect(0, 0, 170, 60, 26, withAlpha(Color::rgb8(30, 20, 20), 0.75f));
        p.roundRect(4, 4, 162, 52, 22, withAlpha(Color::rgb8(255, 250, 235), 0.2f));
    });
    atShownSize("ui_equip_window", 300, 70, [](Painter& p, float w, float h) {
        p.polygon(cutCorners(w, h, 0.0f, 10.0f), withAlpha(Color::rgb8(24, 20, 32), 0.88f));
        p.rect(12, 5, w - 24, 3, withAlpha(Color::white(), 0.12f));
    });
    atShownSize("ui_equip_frame", 300, 70, [](Painter& p, float w, float h) {
        // One path of the outer and the inner outline: the even-odd fill leaves the inside
        // clear.
        std::vector<bk::Vec2> ring = cutCorners(w, h, 0.0f, 10.0f);
        ring.push_back(ring.front());
        for (const bk::Vec2& v : cutCorners(w, h, 3.0f, 9.0f)) {
            ring.push_back(v);
        }
        ring.push_back(cutCorners(w, h, 3.0f, 9.0f).front());
        p.polygon(ring, Color::white());
    });
    once("ui_near_break", 48, 48, [](Painter& p) {
        p.circle(24, 24, 23, Color::rgb8(110, 10, 10));
        p.circle(24, 24, 20, Color::rgb8(235, 50, 40));
        p.roundRect(20, 9, 8, 21, 4, Color::white());
        p.circle(24, 37, 4.5f, Color::white());
    });
    atShownSize("ui_list_row", 520, 76, [](Painter& p, float w, float h) {
        p.panel(0, 0, w, h, 14, 3, pal::wood, pal::parchment);
        p.roundRect(8, 5, w - 16, 10, 5, withAlpha(Color::white(), 0.35f));
    });
    once("ui_battle_attack", 200, 96, [](Painter& p) {
        p.roundRect(0, 4, 200, 92, 24, Color::rgb8(110, 20, 20));
        p.roundRect(0, 0, 200, 90, 24, Color::rgb8(200, 50, 40));
        p.roundRect(8, 6, 184, 30, 14, withAlpha(Color::white(), 0.3f));
    });
}

}  // namespace

void registerBattleSprites() {
    registerEffects();
    registerStatusIcons();
    registerBattleWidgets();
}

}  // namespace art
