#include "game/art/monster_sprites.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;

Color withAlpha(Color c, float a) {
    c.a = a;
    return c;
}

Color shade(Color c, float f) {
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// A small deterministic generator seeded by the name, so a monster always looks the same.
struct Dice {
    uint32_t s;
    explicit Dice(const std::string& name) : s(2166136261u) {
        for (unsigned char ch : name) {
            s = (s ^ ch) * 16777619u;
        }
    }
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    }
    int pick(int n) { return static_cast<int>(next() * static_cast<float>(n - 1) + 0.5f); }
};

Color bodyColour(int element, Dice& d) {
    static const Color kinds[4][3] = {
        {Color::rgb8(160, 120, 90), Color::rgb8(130, 130, 150), Color::rgb8(150, 100, 160)},
        {Color::rgb8(230, 90, 50), Color::rgb8(240, 140, 40), Color::rgb8(200, 60, 70)},
        {Color::rgb8(70, 140, 230), Color::rgb8(60, 190, 200), Color::rgb8(110, 110, 220)},
        {Color::rgb8(90, 180, 70), Color::rgb8(150, 190, 60), Color::rgb8(60, 150, 110)},
    };
    const int e = element < 0 || element > 3 ? 0 : element;
    return kinds[e][d.pick(3)];
}

void eye(Painter& p, float x, float y, float r, bool angry) {
    p.circle(x, y, r, Color::white());
    p.circle(x + r * 0.15f, y + r * 0.1f, r * 0.55f, Color::rgb8(40, 30, 30));
    p.circle(x - r * 0.1f, y - r * 0.2f, r * 0.2f, Color::white());
    if (angry) {
        p.polygon({{x - r * 1.2f, y - r * 1.5f},
                   {x + r * 1.2f, y - r * 0.9f},
                   {x + r * 1.2f, y - r * 0.5f},
                   {x - r * 1.2f, y - r * 1.1f}},
                  Color::rgb8(40, 30, 30));
    }
}

}  // namespace

std::string monsterSprite(const std::string& name, int element) {
    const std::string sprite = "monster_" + name;
    if (bk::Sprites::has(sprite)) {
        return sprite;
    }
    paintSprite(sprite, 220, 220, [&](Painter& p) {
        Dice d(name);
        const Color body = bodyColour(element, d);
        const Color dark = shade(body, 0.6f);
        const Color light = shade(body, 1.3f);
        const float cx = 110.0f;
        const int shape = d.pick(3);  // 0 round, 1 tall, 2 wide
        const float rx = shape == 1 ? 62.0f : (shape == 2 ? 92.0f : 78.0f);
        const float ry = shape == 1 ? 88.0f : (shape == 2 ? 62.0f : 74.0f);
        const float cy = 212.0f - ry - 8.0f;
        // Ground shadow.
        p.ellipse(cx, 206, rx * 0.9f, 10, withAlpha(Color::black(), 0.25f));
        // Feet.
        for (float fx : {cx - rx * 0.45f, cx + rx * 0.45f}) {
            p.ellipse(fx, cy + ry * 0.92f, 20, 12, dark);
        }
        // Features behind the body.
        const int crest = d.pick(4);
        if (element == 1) {
            // A flame tuft.
            p.polygon({{cx - 40, cy - ry + 20},
                       {cx - 20, cy - ry - 40},
                       {cx, cy - ry + 5},
                       {cx + 18, cy - ry - 52},
                       {cx + 40, cy - ry + 20}},
                      Color::rgb8(255, 200, 60));
        } else if (element == 3) {
            // Leaves.
            p.ellipse(cx - 26, cy - ry + 4, 16, 34, Color::rgb8(60, 150, 50));
            p.ellipse(cx + 26, cy - ry + 4, 16, 34, Color::rgb8(80, 170, 60));
        } else if (element == 2) {
            // Fins on the sides.
            p.polygon({{cx - rx + 6, cy}, {cx - rx - 34, cy - 30}, {cx - rx - 20, cy + 30}}, light);
            p.polygon({{cx + rx - 6, cy}, {cx + rx + 34, cy - 30}, {cx + rx + 20, cy + 30}}, light);
        }
        if (crest == 1) {  // horns
            p.polygon({{cx - 40, cy - ry + 26}, {cx - 58, cy - ry - 30}, {cx - 20, cy - ry + 14}},
                      Color::rgb8(250, 240, 210));
            p.polygon({{cx + 40, cy - ry + 26}, {cx + 58, cy - ry - 30}, {cx + 20, cy - ry + 14}},
                      Color::rgb8(250, 240, 210));
        } else if (crest == 2) {  // ears
            p.circle(cx - rx * 0.6f, cy - ry * 0.8f, 22, dark);
            p.circle(cx + rx * 0.6f, cy - ry * 0.8f, 22, dark);
            p.circle(cx - rx * 0.6f, cy - ry * 0.8f, 12, light);
            p.circle(cx + rx * 0.6f, cy - ry * 0.8f, 12, light);
        } else if (crest == 3) {  // spikes along the back
            for (int i = -2; i <= 2; ++i) {
                const float sx = cx + static_cast<float>(i) * 24.0f;
                p.polygon({{sx - 12, cy - ry + 18}, {sx, cy - ry - 22}, {sx + 12, cy - ry + 18}},
                          dark);
            }
        }
        // The body with an outline and a belly.
        p.ellipse(cx, cy, rx + 4, ry + 4, shade(body, 0.45f));
        p.ellipse(cx, cy, rx, ry, body);
        p.ellipse(cx, cy + ry * 0.3f, rx * 0.6f, ry * 0.5f, light);
        p.ellipse(cx - rx * 0.35f, cy - ry * 0.5f, rx * 0.25f, ry * 0.15f,
                  withAlpha(Color::white(), 0.35f));
        // Spots.
        const int spots = d.pick(4);
        for (int i = 0; i < spots; ++i) {
            const float a = d.next() * 6.28f;
            p.circle(cx + std::cos(a) * rx * 0.6f, cy + std::sin(a) * ry * 0.5f, 6 + d.next() * 8,
                     withAlpha(dark, 0.7f));
        }
        // Eyes and mouth.
        const bool angry = d.next() > 0.4f;
        const int eyes = 1 + d.pick(3);
        const float ey = cy - ry * 0.2f;
        const float er = eyes == 1 ? 24.0f : 16.0f;
        for (int i = 0; i < eyes; ++i) {
            const float ex = cx + (static_cast<float>(i) - static_cast<float>(eyes - 1) * 0.5f) *
                                      (eyes == 3 ? 36.0f : 44.0f);
            eye(p, ex, ey, er, angry);
        }
        const float my = cy + ry * 0.25f;
        p.ellipse(cx, my, 26, 12, Color::rgb8(90, 30, 40));
        p.polygon({{cx - 18, my - 6}, {cx - 12, my + 6}, {cx - 6, my - 6}}, Color::white());
        p.polygon({{cx + 6, my - 6}, {cx + 12, my + 6}, {cx + 18, my - 6}}, Color::white());
    });
    return sprite;
}

}  // namespace art
