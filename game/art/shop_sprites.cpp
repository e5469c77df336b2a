#include "game/art/shop_sprites.h"

#include <cmath>

#include "game/art/paint.h"

namespace art {

namespace {

namespace pal = palette;
using bk::Color;

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

Color elementColour(int element) {
    switch (element) {
        case 1:
            return Color::rgb8(236, 84, 52);  // fire
        case 2:
            return Color::rgb8(64, 150, 236);  // water
        case 3:
            return Color::rgb8(86, 178, 70);  // wood
        default:
            return Color::rgb8(196, 204, 214);  // plain steel
    }
}

template <class F>
void once(const std::string& name, int w, int h, F&& draw) {
    if (!bk::Sprites::has(name)) {
        paintSprite(name, w, h, std::forward<F>(draw));
    }
}

void sword(Painter& p, Color blade) {
    // Blade from the lower left to the upper right, hilt below.
    p.polygon({{44, 8}, {56, 8}, {56, 20}, {24, 46}, {18, 40}}, pal::ink);
    p.polygon({{46, 11}, {53, 11}, {53, 18}, {24, 42}, {21, 39}}, blade);
    p.polygon({{47, 12}, {52, 12}, {26, 37}}, withAlpha(Color::white(), 0.6f));
    p.polygon({{10, 36}, {14, 32}, {32, 50}, {28, 54}}, pal::goldDark);
    p.polygon({{16, 44}, {20, 48}, {10, 58}, {6, 54}}, pal::wood);
    p.circle(7, 57, 4, pal::gold);
}

void armour(Painter& p, Color body) {
    p.polygon({{14, 10},
               {24, 6},
               {32, 12},
               {40, 6},
               {50, 10},
               {58, 22},
               {50, 28},
               {48, 58},
               {16, 58},
               {14, 28},
               {6, 22}},
              pal::ink);
    p.polygon({{16, 13},
               {24, 9},
               {32, 15},
               {40, 9},
               {48, 13},
               {54, 22},
               {47, 25},
               {45, 55},
               {19, 55},
               {17, 25},
               {10, 22}},
              body);
    p.rect(30, 16, 4, 38, withAlpha(pal::ink, 0.35f));
    p.roundRect(20, 18, 8, 14, 4, withAlpha(Color::white(), 0.45f));
}

void potion(Painter& p, Color liquid) {
    p.roundRect(24, 6, 16, 12, 3, pal::wood);
    p.circle(32, 38, 22, pal::ink);
    p.rect(25, 14, 14, 12, pal::ink);
    p.circle(32, 38, 19, Color::rgb8(230, 240, 250));
    p.rect(27, 15, 10, 12, Color::rgb8(230, 240, 250));
    p.circle(32, 42, 15, liquid);
    p.circle(25, 34, 4, withAlpha(Color::white(), 0.8f));
}

void orb(Painter& p, Color c) {
    p.circle(32, 34, 24, pal::ink);
    p.circle(32, 34, 21, c);
    p.circle(36, 38, 14, withAlpha(pal::ink, 0.18f));
    p.circle(24, 26, 6, withAlpha(Color::white(), 0.75f));
}

void ore(Painter& p) {
    p.polygon({{8, 44}, {18, 20}, {36, 12}, {54, 24}, {58, 46}, {40, 56}, {18, 56}}, pal::ink);
    p.polygon({{12, 44}, {20, 23}, {36, 16}, {51, 26}, {54, 44}, {39, 52}, {20, 52}},
              Color::rgb8(150, 128, 110));
    p.polygon({{22, 26}, {34, 20}, {30, 34}}, Color::rgb8(120, 220, 230));
    p.polygon({{38, 32}, {48, 30}, {44, 42}}, pal::gold);
}

// A shopkeeper: a round face with the shop's hat colour and an apron, on a warm backdrop.
void keeper(Painter& p, Color hat, Color apron, bool beard, bool glasses) {
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    p.circle(w / 2, w * 0.42f, w * 0.56f, withAlpha(Color::rgb8(255, 214, 150), 0.6f));
    // Body and apron.
    p.ellipse(w / 2, w + 10, w * 0.42f, w * 0.36f, apron);
    p.ellipse(w / 2, w + 14, w * 0.2f, w * 0.3f, withAlpha(Color::white(), 0.55f));
    // Face.
    const float fx = w / 2;
    const float fy = w * 0.5f;
    const float fr = w * 0.24f;
    p.circle(fx, fy, fr + 3, pal::ink);
    p.circle(fx, fy, fr, Color::rgb8(255, 214, 176));
    p.circle(fx - fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx + fr * 0.4f, fy, fr * 0.11f, pal::ink);
    p.circle(fx - fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    p.circle(fx + fr * 0.62f, fy + fr * 0.3f, fr * 0.14f, withAlpha(pal::red, 0.35f));
    if (glasses) {
        p.circle(fx - fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.26f, withAlpha(pal::ink, 0.8f));
        p.circle(fx - fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
        p.circle(fx + fr * 0.4f, fy, fr * 0.19f, withAlpha(Color::rgb8(200, 230, 255), 0.9f));
    }
    if (beard) {
        p.ellipse(fx, fy + fr * 0.7f, fr * 0.8f, fr * 0.5f, Color::rgb8(150, 96, 60));
        p.ellipse(fx, fy + fr * 0.45f, fr * 0.3f, fr * 0.12f, pal::ink);
    } else {
        p.ellipse(fx, fy + fr * 0.5f, fr * 0.28f, fr * 0.1f, pal::ink);
    }
    // Hat.
    p.ellipse(fx, fy - fr * 0.78f, fr * 1.2f, fr * 0.3f, pal::ink);
    p.roundRect(fx - fr * 0.8f, fy - fr * 1.6f, fr * 1.6f, fr * 0.9f, fr * 0.3f, hat);
    p.ellipse(fx, fy - fr * 0.8f, fr * 1.14f, fr * 0.24f, hat);
    p.rect(fx - fr * 0.8f, fy - fr * 1.0f, fr * 1.6f, fr * 0.16f, withAlpha(pal::gold, 0.9f));
}

void satchel(Painter& p) {
    const float w = static_cast<float>(p.width());
    p.panel(0, 0, w, w, 26, 6, pal::woodDark, Color::rgb8(255, 236, 200));
    p.roundRect(w * 0.2f, w * 0.36f, w * 0.6f, w * 0.46f, 18, pal::ink);
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.42f, 16, Color::rgb8(176, 112, 60));
    p.roundRect(w * 0.22f, w * 0.38f, w * 0.56f, w * 0.18f, 16, Color::rgb8(140, 84, 44));
    p.roundRect(w * 0.45f, w * 0.48f, w * 0.1f, w * 0.12f, 4, pal::gold);
    p.roundRect(w * 0.34f, w * 0.2f, w * 0.32f, w * 0.2f, 12, pal::ink);
    p.roundRect(w * 0.37f, w * 0.23f, w * 0.26f, w * 0.16f, 10, Color::rgb8(255, 236, 200));
}

}  // namespace

std::string shopIconName(ShopIcon kind, int variant) {
    switch (kind) {
        case ShopIcon::Weapon:
            return "shop_icon_weapon_" + std::to_string(variant);
        case ShopIcon::Armor:
            return "shop_icon_armor_" + std::to_string(variant);
        case ShopIcon::Tool:
            return "shop_icon_tool_" + std::to_string(variant);
        case ShopIcon::Material:
            break;
    }
    return "shop_icon_material_0";
}

std::string shopOwnerName(const std::string& shop) {
    return "shop_owner_" + shop;
}

void registerShopSprites() {
    for (int e = 0; e < 4; ++e) {
        once(shopIconName(ShopIcon::Weapon, e), 64, 64,
             [e](Painter& p) { sword(p, elementColour(e)); });
        once(shopIconName(ShopIcon::Armor, e), 64, 64,
             [e](Painter& p) { armour(p, e == 0 ? Color::rgb8(170, 120, 80) : elementColour(e)); });
    }
    const Color toolColours[5] = {Color::rgb8(120, 120, 130), Color::rgb8(236, 90, 110),
                                  Color::rgb8(86, 178, 70), Color::rgb8(64, 150, 236),
                                  Color::rgb8(236, 100, 40)};
    for (int k = 0; k < 5; ++k) {
        once(shopIconName(ShopIcon::Tool, k), 64, 64, [k, &toolColours](Painter& p) {
            if (k <= 1) {
                potion(p, toolColours[k]);
            } else {
                orb(p, toolColours[k]);
            }
        });
    }
    once(shopIconName(ShopIcon::Material, 0), 64, 64, [](Painter& p) { ore(p); });

    once("shop_owner_weapon", 180, 180,
         [](Painter& p) { keeper(p, pal::roof, Color::rgb8(120, 120, 140), true, false); });
    once("shop_owner_armor", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(64, 110, 190), pal::wood, false, false); });
    once("shop_owner_tool", 180, 180,
         [](Painter& p) { keeper(p, pal::green, Color::rgb8(236, 150, 170), false, true); });
    once("shop_owner_composition", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(130, 80, 170), pal::night, true, true); });
    once("shop_owner_pawn", 180, 180,
         [](Painter& p) { keeper(p, pal::goldDark, Color::rgb8(90, 70, 60), false, true); });
    once("shop_owner_smith", 180, 180,
         [](Painter& p) { keeper(p, Color::rgb8(70, 70, 70), pal::orangeDark, true, false); });
    once("shop_owner_free", 180, 180,
         [](Painter& p) { keeper(p, pal::grey, pal::grey, false, false); });
    once("shop_owner_bag", 180, 180, [](Painter& p) { satchel(p); });

    once("shop_bubble", 360, 180, [](Painter& p) {
        p.polygon({{0, 90}, {34, 70}, {34, 110}}, pal::woodDark);
        p.roundRect(24, 0, 336, 180, 34, pal::woodDark);
        p.polygon({{6, 90}, {36, 75}, {36, 105}}, pal::cream);
        p.roundRect(29, 5, 326, 170, 30, pal::cream);
    });
    once("shop_window", 600, 1000, [](Painter& p) {
        p.roundRect(6, 12, 594, 988, 40, withAlpha(Color::black(), 0.3f));
        p.panel(0, 0, 594, 988, 40, 10, pal::woodDark, Color::rgb8(122, 80, 50));
        p.roundRect(22, 22, 550, 944, 28, Color::rgb8(246, 226, 186));
        for (float y = 60; y < 960; y += 46) {
            p.rect(30, y, 534, 2, withAlpha(pal::wood, 0.12f));
        }
    });
    once("shop_dialog", 540, 660, [](Painter& p) {
        p.roundRect(6, 10, 534, 650, 36, withAlpha(Color::black(), 0.35f));
        p.panel(0, 0, 534, 650, 36, 9, pal::woodDark, pal::parchment);
        p.roundRect(18, 16, 498, 30, 15, withAlpha(Color::white(), 0.4f));
    });
    once("shop_plate", 300, 72, [](Painter& p) {
        p.roundRect(0, 0, 300, 72, 20, pal::woodDark);
        p.roundRect(4, 4, 292, 64, 17, Color::rgb8(62, 44, 36));
    });
    once("shop_row", 520, 92, [](Painter& p) {
        p.roundRect(0, 4, 520, 88, 18, withAlpha(pal::woodDark, 0.5f));
        p.roundRect(0, 0, 520, 86, 18, pal::cream);
        p.roundRect(10, 10, 72, 66, 12, Color::rgb8(232, 214, 176));
    });
    once("shop_row_on", 532, 102, [](Painter& p) {
        p.roundRect(0, 0, 532, 102, 24, pal::orange);
        p.roundRect(3, 3, 526, 30, 14, withAlpha(pal::gold, 0.6f));
    });
    once("shop_arrow", 40, 48, [](Painter& p) {
        p.polygon({{0, 0}, {40, 24}, {0, 48}}, pal::woodDark);
        p.polygon({{4, 7}, {32, 24}, {4, 41}}, pal::gold);
    });
    once("shop_tab", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, Color::rgb8(180, 140, 100));
    });
    once("shop_tab_on", 130, 64, [](Painter& p) {
        p.roundRect(0, 0, 130, 70, 18, pal::woodDark);
        p.roundRect(4, 4, 122, 66, 15, pal::orange);
        p.roundRect(12, 8, 106, 16, 8, withAlpha(Color::white(), 0.35f));
    });
    once("shop_digit_up", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::green);
        p.polygon({{36, 10}, {56, 38}, {16, 38}}, Color::white());
    });
    once("shop_digit_down", 72, 52, [](Painter& p) {
        p.roundRect(0, 0, 72, 52, 14, pal::woodDark);
        p.roundRect(3, 3, 66, 44, 12, pal::red);
        p.polygon({{16, 14}, {56, 14}, {36, 42}}, Color::white());
    });
    once("shop_digit_box", 72, 88, [](Painter& p) {
        p.roundRect(0, 0, 72, 88, 12, pal::woodDark);
        p.roundRect(5, 5, 62, 78, 9, Color::rgb8(52, 40, 36));
    });
    once("shop_equip_mark", 56, 56, [](Painter& p) {
        p.circle(28, 28, 27, pal::woodDark);
        p.circle(28, 28, 23, pal::red);
        p.text("E", 17, 14, 4.0f, Color::white());
    });
}

}  // namespace art
