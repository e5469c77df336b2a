/*
 * Paints the game's backdrops, panels, buttons, icons and digits in code and registers each under
 * a name. Helpers draw a cloud, tree, window, mansion and landscape from simple shapes, and the
 * backdrop functions combine them. Everything is painted back to front, so call order decides what
 * covers what. The sprites have fixed sizes except ui_panel, whose painter reads its measures from
 * the sprite it is handed.
 */
#include "game/art/sprites.h"

#include <algorithm>

#include <cmath>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;
namespace pal = palette;

void cloud(Painter& p, float x, float y, float s, float alpha = 0.95f) {
    const Color shade = withAlpha(Color::rgb8(214, 230, 248), alpha);
    const Color white = withAlpha(Color::white(), alpha);
    // The shade goes first and sits lower than the white puffs: its bottom is at y + 24s, theirs
    // at y + 18s at most, which leaves a shaded belly 6s deep.
    p.ellipse(x + 4 * s, y + 6 * s, 46 * s, 18 * s, shade);
    p.ellipse(x - 30 * s, y, 26 * s, 18 * s, white);
    p.ellipse(x, y - 12 * s, 32 * s, 26 * s, white);
    p.ellipse(x + 32 * s, y - 2 * s, 26 * s, 20 * s, white);
    p.ellipse(x + 2 * s, y + 4 * s, 44 * s, 14 * s, white);
}

// Grows up from baseY. The crown reaches down to baseY - 22s and the trunk up to baseY - 30s, so
// they overlap by 8s at any scale.
void tree(Painter& p, float x, float baseY, float s) {
    p.rect(x - 5 * s, baseY - 30 * s, 10 * s, 30 * s, pal::wood);
    p.circle(x, baseY - 48 * s, 26 * s, pal::grassDark);
    p.circle(x - 12 * s, baseY - 40 * s, 18 * s, pal::grass);
    p.circle(x + 10 * s, baseY - 56 * s, 14 * s, withAlpha(Color::rgb8(150, 214, 110), 1.0f));
}

// x, y, w and h describe the glass; the frame adds 3 on every side. Frame and bars keep that width
// whatever the scale of the house.
void window(Painter& p, float x, float y, float w, float h) {
    p.roundRect(x - 3, y - 3, w + 6, h + 6, 4, pal::woodDark);
    p.rect(x, y, w, h, pal::window);
    p.rect(x, y, w, h * 0.35f, withAlpha(Color::white(), 0.35f));
    p.rect(x + w * 0.5f - 1.5f, y, 3, h, pal::woodDark);
    p.rect(x, y + h * 0.5f - 1.5f, w, 3, pal::woodDark);
}

// The little mansion: centre x, ground line y, scale 1 is about 300 pixels wide.
void mansion(Painter& p, float cx, float gy, float s) {
    const float w = 260 * s;
    const float h = 210 * s;
    const float left = cx - w / 2;
    const float top = gy - h;
    // Shadow on the grass.
    p.ellipse(cx, gy + 6 * s, w * 0.62f, 16 * s, withAlpha(Color::black(), 0.18f));
    // Side tower.
    const float tx = left - 50 * s;
    // The tower's width of 70s runs 20s into the main body, which is painted later and hides the
    // join.
    p.rect(tx, top - 40 * s, 70 * s, h + 40 * s, Color::rgb8(238, 220, 186));
    p.polygon(
        {{tx - 12 * s, top - 40 * s}, {tx + 35 * s, top - 130 * s}, {tx + 82 * s, top - 40 * s}},
        pal::roofDark);
    p.rect(tx + 33 * s, top - 170 * s, 4 * s, 44 * s, pal::woodDark);
    p.polygon(
        {{tx + 37 * s, top - 170 * s}, {tx + 72 * s, top - 158 * s}, {tx + 37 * s, top - 146 * s}},
        pal::gold);
    window(p, tx + 12 * s, top + 10 * s, 26 * s, 40 * s);
    window(p, tx + 12 * s, top + 90 * s, 26 * s, 40 * s);
    // Main body and its trim.
    p.rect(left, top, w, h, pal::wall);
    p.rect(left, top, w, 10 * s, Color::rgb8(226, 206, 170));
    p.rect(left, gy - 16 * s, w, 16 * s, Color::rgb8(200, 176, 140));
    // Chimney and roof.
    p.rect(cx + 60 * s, top - 110 * s, 30 * s, 80 * s, Color::rgb8(170, 90, 70));
    p.rect(cx + 55 * s, top - 116 * s, 40 * s, 10 * s, Color::rgb8(130, 70, 56));
    // Painted after the chimney to hide its foot: at the chimney's right side the roof line is at
    // about top - 47s, while the chimney goes down to top - 30s. The eaves drop 4s below top, so
    // no gap shows above the wall.
    p.polygon({{left - 24 * s, top + 4 * s}, {cx, top - 120 * s}, {left + w + 24 * s, top + 4 * s}},
              pal::roof);
    p.polygon({{left - 24 * s, top + 4 * s},
               {cx, top - 120 * s},
               {cx, top - 104 * s},
               {left - 4 * s, top + 4 * s}},
              withAlpha(Color::white(), 0.18f));
    p.circle(cx, top - 50 * s, 20 * s, pal::woodDark);
    p.circle(cx, top - 50 * s, 15 * s, pal::window);
    // Windows and the door.
    window(p, left + 26 * s, top + 34 * s, 44 * s, 50 * s);
    window(p, left + w - 70 * s, top + 34 * s, 44 * s, 50 * s);
    window(p, left + 26 * s, top + 120 * s, 44 * s, 50 * s);
    window(p, left + w - 70 * s, top + 120 * s, 44 * s, 50 * s);
    p.roundRect(cx - 30 * s, gy - 96 * s, 60 * s, 96 * s, 28 * s, pal::woodDark);
    p.roundRect(cx - 24 * s, gy - 90 * s, 48 * s, 90 * s, 24 * s, pal::wood);
    p.circle(cx + 12 * s, gy - 44 * s, 4 * s, pal::gold);
    // Flower boxes.
    for (float fx : {left + 26 * s, left + w - 70 * s}) {
        // fx repeats the x of the lower windows, whose glass ends at top + 170s, so move box and
        // window together.
        p.rect(fx - 2 * s, top + 172 * s, 48 * s, 10 * s, pal::wood);
        for (int i = 0; i < 5; ++i) {
            p.circle(fx + 4 * s + static_cast<float>(i) * 10 * s, top + 170 * s, 5 * s,
                     i % 2 == 0 ? pal::red : pal::gold);
        }
    }
}

// The sky gradient and the ground follow horizon, but sun and clouds keep fixed places, so they
// sit alike in both backdrops, at horizon 700 and 800.
void landscape(Painter& p, float horizon) {
    p.verticalGradient(0, horizon, pal::skyTop, Color::rgb8(255, 222, 180));
    // Sun with a soft halo.
    p.circle(500, 430, 120, withAlpha(Color::rgb8(255, 240, 170), 0.25f));
    p.circle(500, 430, 86, withAlpha(Color::rgb8(255, 240, 170), 0.35f));
    p.circle(500, 430, 62, Color::rgb8(255, 222, 90));
    cloud(p, 130, 390, 1.3f);
    cloud(p, 420, 470, 0.9f);
    cloud(p, 250, 600, 0.7f, 0.85f);
    // Far hills, near hills, meadow.
    p.ellipse(120, horizon + 40, 260, 110, Color::rgb8(140, 200, 120));
    p.ellipse(560, horizon + 50, 280, 120, Color::rgb8(126, 190, 108));
    // The sky ends at horizon and the meadow starts 20 lower; the two hills fill that strip. The
    // meadow in turn hides the lower parts of the hills.
    p.rect(0, horizon + 20, static_cast<float>(p.width()), static_cast<float>(p.height()) - horizon,
           pal::grass);
    p.verticalGradient(horizon + 120, static_cast<float>(p.height()), withAlpha(pal::grass, 0.0f),
                       withAlpha(pal::grassDark, 1.0f));
}

}  // namespace

// Also used when the digits are registered, so a lookup through it gets the same name. Only 0 to 9
// are registered below; 7 gives number_7.
std::string numberSpriteName(int digit) {
    return "number_" + std::to_string(digit);
}

void registerSplashSprites() {
    once("splash", 640, 1136, [](Painter& p) {
        landscape(p, 800);
        // The path to the door.
        p.polygon({{300, 860}, {340, 860}, {420, 1136}, {220, 1136}}, Color::rgb8(236, 210, 160));
        tree(p, 90, 880, 1.3f);
        tree(p, 560, 900, 1.5f);
        mansion(p, 330, 860, 1.0f);
        // Title on a ribbon.
        p.roundRect(44, 106, 552, 150, 36, withAlpha(pal::woodDark, 0.85f));
        p.roundRect(54, 116, 532, 130, 30, withAlpha(pal::cream, 0.95f));
        const std::string title = "BRIGHTKEEP";
        const float scale = 8.0f;
        const float tw = Painter::textWidth(title, scale);
        p.outlinedText(title, (640 - tw) / 2, 150, scale, pal::orange, pal::woodDark);
        const std::string sub = "MANSION AND DUNGEON";
        const float ss = 3.0f;
        p.text(sub, (640 - Painter::textWidth(sub, ss)) / 2, 280, ss, withAlpha(pal::ink, 0.8f));
    });
}

void registerHubSprites() {
    once("bg_mansion", 640, 1136, [](Painter& p) {
        landscape(p, 700);
        tree(p, 80, 860, 1.2f);
        tree(p, 570, 870, 1.4f);
        mansion(p, 340, 860, 1.05f);
        // Painted after the mansion, so the path covers the shadow at the door. Its top, 40 wide,
        // sits in front of the door and widens to 200 at the lower edge.
        p.polygon({{310, 860}, {350, 860}, {430, 1136}, {230, 1136}}, Color::rgb8(236, 210, 160));
    });
}

void registerCreditSprites() {
    once("bg_credit", 640, 1136, [](Painter& p) {
        p.verticalGradient(0, 1136, pal::night, Color::rgb8(70, 60, 120));
        // A fixed seed gives the same stars every time. The unsigned arithmetic wraps at 32 bits,
        // which is well defined; the first step gives 1025555898, so the first x is 58.
        uint32_t seed = 7;
        for (int i = 0; i < 90; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const float x = static_cast<float>(seed % 640);
            seed = seed * 1664525u + 1013904223u;
            const float y = static_cast<float>(seed % 800);
            p.circle(x, y, 1.0f + static_cast<float>(i % 3) * 0.6f,
                     withAlpha(Color::white(), 0.5f + 0.15f * static_cast<float>(i % 4)));
        }
        // The moon keeps to the top corner, clear of the titles and tabs the screens put on
        // this sky (and under the status panel where there is one).
        p.circle(560, 74, 40, Color::rgb8(250, 244, 210));
        // Cuts the disc to a crescent by covering it with the sky's top colour. That works only
        // near the top, where the gradient has barely left pal::night.
        p.circle(576, 64, 35, pal::night);
        p.ellipse(320, 1136, 520, 200, Color::rgb8(40, 70, 60));
    });
}

namespace {

// The window and status panels and the hit-point gauge.
void registerPanels() {
    // The window panel, painted afresh at the size each window shows it: its wooden edge and
    // corners stay one width and sharp on a small plate and on a full-screen window alike.
    if (!bk::Sprites::has("ui_panel")) {
        bk::Sprites::addPainted("ui_panel", 128, 128, [](bk::Sprite& sprite) {
            Painter p(sprite);
            const auto w = static_cast<float>(sprite.width);
            const auto h = static_cast<float>(sprite.height);
            const float side = std::min(w, h);
            // A share of the shorter side within limits: side 60 gives 2.8, raised to 4; 128 gives
            // 6; 600 gives 28, cut to 9.
            const float border = std::clamp(side * 0.047f, 4.0f, 9.0f);
            const float radius = std::clamp(side * 0.17f, 10.0f, 30.0f);
            p.panel(0, 0, w, h, radius, border, pal::wood, pal::parchment);
            const float in = border + 4.0f;
            const float band = std::clamp(h * 0.16f, 6.0f, 24.0f);
            p.roundRect(in, in, w - 2.0f * in, band, band / 2.0f, withAlpha(Color::white(), 0.35f));
        });
    }
    once("ui_status_panel", 620, 176, [](Painter& p) {
        // The shadow is the panel's size moved by (4, 8), which is why the sprite is 620 by 176
        // while the panel is 616 by 168.
        p.roundRect(4, 8, 616, 168, 30, withAlpha(Color::black(), 0.25f));
        p.panel(0, 0, 616, 168, 30, 7, pal::wood, pal::parchment);
        p.roundRect(14, 12, 588, 26, 13, withAlpha(Color::white(), 0.4f));
        for (float x : {22.0f, 594.0f}) {
            p.circle(x, 22, 5, pal::goldDark);
            p.circle(x, 146, 5, pal::goldDark);
        }
    });
    once("ui_gauge_frame", 364, 40, [](Painter& p) {
        p.roundRect(0, 0, 364, 40, 20, pal::woodDark);
        p.roundRect(4, 4, 356, 32, 16, Color::rgb8(60, 40, 36));
    });
    // Twelve smaller than the frame each way, so when centred it lies 6 in and leaves 2 of the
    // dark channel showing around it.
    once("ui_gauge_fill", 352, 28, [](Painter& p) {
        p.roundRect(0, 0, 352, 28, 14, Color::rgb8(222, 222, 222));
        p.roundRect(2, 2, 348, 14, 7, Color::white());
    });
}

// The status display's icons: heart, coin, rank star and clock.
void registerStatusIcons() {
    once("icon_heart", 56, 56, [](Painter& p) {
        p.circle(18, 20, 14, pal::woodDark);
        p.circle(38, 20, 14, pal::woodDark);
        p.polygon({{4, 24}, {52, 24}, {28, 52}}, pal::woodDark);
        p.circle(18, 20, 11, pal::red);
        p.circle(38, 20, 11, pal::red);
        p.polygon({{8, 24}, {48, 24}, {28, 47}}, pal::red);
        p.circle(16, 16, 4, withAlpha(Color::white(), 0.7f));
    });
    once("icon_coin", 56, 56, [](Painter& p) {
        p.circle(28, 28, 26, pal::goldDark);
        // Raised by 2, so the dark rim is 2 wide at the top and 6 at the bottom and reads as
        // thickness.
        p.circle(28, 26, 22, pal::gold);
        p.circle(28, 26, 14, Color::rgb8(255, 228, 120));
        p.rect(25, 16, 6, 20, pal::goldDark);
        p.circle(20, 18, 4, withAlpha(Color::white(), 0.8f));
    });
    once("icon_rank", 56, 56, [](Painter& p) {
        starShape(p, 28, 30, 27, pal::woodDark);
        starShape(p, 28, 30, 22, pal::gold);
        starShape(p, 26, 27, 9, withAlpha(Color::white(), 0.6f));
    });
    once("icon_clock", 44, 44, [](Painter& p) {
        p.circle(22, 22, 20, pal::woodDark);
        p.circle(22, 22, 16, pal::cream);
        p.rect(21, 10, 3, 13, pal::ink);
        p.rect(21, 21, 10, 3, pal::ink);
    });
}

// The buttons and the gold digits.
void registerButtonsAndDigits() {
    once("ui_button", 280, 96, [](Painter& p) {
        // The darker base ends 10 below the face and forms the button's lower edge. The disabled
        // button has the same outline, so swapping them shifts nothing.
        p.roundRect(0, 6, 280, 90, 30, pal::orangeDark);
        p.roundRect(0, 0, 280, 86, 30, pal::orange);
        p.roundRect(12, 8, 256, 30, 15, withAlpha(Color::white(), 0.35f));
    });
    once("ui_button_disabled", 280, 96, [](Painter& p) {
        p.roundRect(0, 6, 280, 90, 30, Color::rgb8(110, 110, 110));
        p.roundRect(0, 0, 280, 86, 30, pal::grey);
    });
    once("ui_button_close", 80, 80, [](Painter& p) {
        p.circle(40, 42, 37, pal::roofDark);
        p.circle(40, 38, 34, pal::red);
        p.polygon({{24, 18}, {60, 54}, {56, 58}, {20, 22}}, Color::white());
        p.polygon({{56, 18}, {60, 22}, {24, 58}, {20, 54}}, Color::white());
    });
    for (int d = 0; d < 10; ++d) {
        // d is captured by value, so the painter does not depend on the loop variable still being
        // alive.
        once(numberSpriteName(d), 40, 52, [d](Painter& p) {
            p.outlinedText(std::to_string(d), 5, 5, 6.0f, pal::gold, pal::woodDark);
        });
    }
}

}  // namespace

void registerUiSprites() {
    registerPanels();
    registerStatusIcons();
    registerButtonsAndDigits();
}

}  // namespace art
