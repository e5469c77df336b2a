// The progression windows' painted frames and buttons and their small widgets.

#include "game/scenes/progression_windows.h"
#include "game/scenes/progression_windows.parts.h"

namespace scenes::progression_parts {

// ---- sprites, painted at the size they are shown ----

namespace {

// The seal of a cleared mission.
void registerMarks() {
    if (bk::Sprites::find("progression_stamp")) {
        return;
    }
    // The red seal of a cleared mission: a ring round a filled disc with a tick.
    art::paintSprite("progression_stamp", 88, 88, [](art::Painter& p) {
        p.circle(44, 44, 42, pal::red);
        p.circle(44, 44, 36, pal::cream);
        p.circle(44, 44, 31, pal::red);
        p.polygon({{24, 46}, {32, 38}, {41, 49}, {60, 28}, {67, 35}, {41, 62}}, pal::cream);
    });
}

// The light behind the new rank: golden rays round a soft sun.
void registerRankLight() {
    if (bk::Sprites::find("progression_light")) {
        return;
    }
    art::paintSprite("progression_light", 420, 420, [](art::Painter& p) {
        const Color ray = Color{1.0f, 0.86f, 0.3f, 0.55f};
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 6.0f;
            const float b = a + 0.16f;
            p.polygon({{210, 210},
                       {210 + 208 * std::cos(a), 210 + 208 * std::sin(a)},
                       {210 + 208 * std::cos(b), 210 + 208 * std::sin(b)}},
                      ray);
        }
        p.circle(210, 210, 110, Color{1.0f, 0.93f, 0.55f, 0.8f});
        p.circle(210, 210, 86, pal::gold);
    });
}

// The attention badge on a menu button and the achievements' marks.
void registerBadgeAndMarks() {
    if (bk::Sprites::find("progression_badge")) {
        return;
    }
    // The attention badge on a menu button.
    art::paintSprite("progression_badge", 36, 36, [](art::Painter& p) {
        p.circle(18, 18, 17, pal::red);
        p.rect(16, 7, 4, 14, Color::white());
        p.rect(16, 24, 4, 4, Color::white());
    });
    // A cleared achievement's empty and lit marks, and the taken mark on its present.
    art::paintSprite("progression_clear_off", 56, 56, [](art::Painter& p) {
        p.circle(28, 28, 26, pal::grey);
        p.circle(28, 28, 21, pal::parchment);
    });
    art::paintSprite("progression_taken", 40, 40, [](art::Painter& p) {
        p.circle(20, 20, 19, pal::green);
        p.polygon({{9, 21}, {14, 16}, {18, 22}, {29, 10}, {33, 15}, {18, 30}}, Color::white());
    });
}

// An achievement's row (open, its present waiting, its present taken) and its dividing line.
void registerAchievementRows() {
    if (bk::Sprites::find("progression_achieve_row")) {
        return;
    }
    const std::pair<const char*, Color> rows[] = {
        {"progression_achieve_row", pal::cream},
        {"progression_achieve_row_clear", Color::rgb8(255, 236, 170)},
        {"progression_achieve_row_taken", Color::rgb8(226, 220, 206)}};
    for (const auto& [name, face] : rows) {
        art::paintSprite(name, 540, 120, [face = face](art::Painter& p) {
            p.roundRect(0, 5, 540, 115, 20, Color{0.31f, 0.18f, 0.1f, 0.5f});
            p.roundRect(0, 0, 540, 112, 20, face);
        });
    }
    art::paintSprite("progression_line", 520, 6, [](art::Painter& p) { p.fill(pal::wood); });
    art::paintSprite("progression_line_clear", 520, 6, [](art::Painter& p) { p.fill(pal::gold); });
    art::paintSprite("progression_line_taken", 520, 6, [](art::Painter& p) { p.fill(pal::grey); });
}

}  // namespace

void registerProgressionSprites() {
    for (void (*part)() : progressionSpriteParts()) {
        part();
    }
}

// A window frame of exactly that size: a wood border, parchment inside, and a dark band at
// the top for the white title.
std::string windowSprite(int w, int h) {
    const std::string name = "progression_window_" + std::to_string(w) + "x" + std::to_string(h);
    if (!bk::Sprites::find(name)) {
        art::paintSprite(name, w, h, [w, h](art::Painter& p) {
            const float fw = static_cast<float>(w);
            const float fh = static_cast<float>(h);
            p.panel(0, 0, fw, fh, 34, 9, pal::woodDark, pal::parchment);
            p.roundRect(9, 9, fw - 18, 70, 26, pal::wood);
            p.rect(9, 52, fw - 18, 27, pal::wood);
        });
    }
    return name;
}

// A button face of exactly that size, and its greyed face.
std::string buttonSprite(int w, int h, bool enabled) {
    const std::string name =
        std::string(enabled ? "progression_button_" : "progression_buttonoff_") +
        std::to_string(w) + "x" + std::to_string(h);
    if (!bk::Sprites::find(name)) {
        art::paintSprite(name, w, h, [w, h, enabled](art::Painter& p) {
            const float fw = static_cast<float>(w);
            const float fh = static_cast<float>(h);
            const float r = std::min(fh * 0.33f, 30.0f);
            p.roundRect(0, 5, fw, fh - 5, r,
                        enabled ? pal::orangeDark : Color::rgb8(110, 110, 110));
            p.roundRect(0, 0, fw, fh - 8, r, enabled ? pal::orange : pal::grey);
            if (enabled) {
                p.roundRect(8, 6, fw - 16, fh * 0.3f, r * 0.5f, Color{1.0f, 1.0f, 1.0f, 0.35f});
            }
        });
    }
    return name;
}

// ---- small widgets ----

GameObject* panel(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                  Vec2 size) {
    bk::Image* img = build::image(parent, name, sprite, kCentre, pos, size);
    img->raycastTarget = true;  // taps on the window stay in it
    return &img->gameObject();
}

GameObject* shade(GameObject& parent, const std::string& name) {
    return build::shade(parent, name, 0.55f);
}

bk::Text* label(GameObject& parent, const std::string& name, const std::string& value, int size,
                Color color, Vec2 pos, Vec2 box, TextAnchor align) {
    return build::text(parent, name, value, size, color, align, kCentre, pos, box);
}

// A button painted at its own size, with a grey picture for when it cannot be pressed.
bk::Button* paintedButton(GameObject& parent, const std::string& name, const std::string& caption,
                          Vec2 pos, Vec2 size) {
    const int w = static_cast<int>(size.x);
    const int h = static_cast<int>(size.y);
    GameObject* g = panel(parent, name, buttonSprite(w, h, true), pos, size);
    auto* b = g->addComponent<bk::Button>();
    b->setDisabledSprite(bk::Sprites::get(buttonSprite(w, h, false)));
    label(*g, "Text", caption, 30, Color::white(), {0.0f, 2.0f}, size);
    return b;
}

}  // namespace scenes::progression_parts

namespace scenes {

const std::vector<void (*)()>& progressionSpriteParts() {
    using namespace progression_parts;
    static const std::vector<void (*)()> parts = {registerMarks, registerRankLight,
                                                  registerBadgeAndMarks, registerAchievementRows};
    return parts;
}

}  // namespace scenes
