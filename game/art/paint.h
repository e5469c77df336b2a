#pragma once
// Drawing into sprite pixels: shapes with soft edges, gradients and a small block font.
// Coordinates are pixels from the top-left corner, y down, as the pixel rows are stored.
//
// A painter may also work in design units: given a design size, its shapes are scaled from
// that size to the sprite's pixels, so one drawing paints the sprite at any size. Art
// registered with paintScalable is painted that way at the size it is shown (see
// bk::Sprites::addPainted), so it is never stretched; paint new art like that when it is shown
// at a size other than its own.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/sprite.h"

namespace art {

// The game's palette.
namespace palette {
// Named tones as 8-bit RGB: sky, cream and wood, warm accents, greens, reds and the roof, the
// house's wall and window, ink for outlines and text, night and grey.
constexpr bk::Color skyTop = bk::Color::rgb8(72, 150, 230);
constexpr bk::Color skyBottom = bk::Color::rgb8(190, 230, 255);
constexpr bk::Color cream = bk::Color::rgb8(255, 246, 222);
constexpr bk::Color parchment = bk::Color::rgb8(250, 232, 190);
constexpr bk::Color wood = bk::Color::rgb8(122, 74, 42);
constexpr bk::Color woodDark = bk::Color::rgb8(78, 46, 26);
constexpr bk::Color orange = bk::Color::rgb8(243, 156, 52);
constexpr bk::Color orangeDark = bk::Color::rgb8(196, 104, 24);
constexpr bk::Color gold = bk::Color::rgb8(255, 210, 63);
constexpr bk::Color goldDark = bk::Color::rgb8(200, 140, 20);
constexpr bk::Color green = bk::Color::rgb8(76, 199, 96);
constexpr bk::Color grass = bk::Color::rgb8(104, 186, 72);
constexpr bk::Color grassDark = bk::Color::rgb8(62, 140, 52);
constexpr bk::Color red = bk::Color::rgb8(224, 72, 72);
constexpr bk::Color roof = bk::Color::rgb8(196, 64, 64);
constexpr bk::Color roofDark = bk::Color::rgb8(140, 40, 44);
constexpr bk::Color wall = bk::Color::rgb8(250, 236, 205);
constexpr bk::Color window = bk::Color::rgb8(255, 226, 120);
constexpr bk::Color ink = bk::Color::rgb8(52, 36, 30);
constexpr bk::Color night = bk::Color::rgb8(30, 34, 64);
constexpr bk::Color grey = bk::Color::rgb8(150, 150, 150);
}  // namespace palette

// Draws anti-aliased shapes and block text into a sprite's pixels, blending over what is there.
class Painter {
  public:
    // Shapes given in the sprite's own pixels.
    explicit Painter(bk::Sprite& sprite)
        : s_(sprite),
          designW_(static_cast<float>(sprite.width)),
          designH_(static_cast<float>(sprite.height)) {}
    // Shapes given in a design of designWidth x designHeight, scaled to the sprite's pixels
    // (radii by the smaller of the two scales).
    Painter(bk::Sprite& sprite, float designWidth, float designHeight);

    // The drawing's size: the design size, or the sprite's pixels without one.
    int width() const { return static_cast<int>(designW_); }
    int height() const { return static_cast<int>(designH_); }

    // Blends `c` over the pixel with extra coverage `cover` (0..1). In the sprite's own pixels,
    // whatever the design size.
    void blend(int x, int y, bk::Color c, float cover = 1.0f);
    // Covers the whole sprite with `c`.
    void fill(bk::Color c);
    // Rows y0..y1 shaded from `top` to `bottom`, across the whole width.
    void verticalGradient(float y0, float y1, bk::Color top, bk::Color bottom);
    // A filled rectangle from its top-left corner (y down).
    void rect(float x, float y, float w, float h, bk::Color c);
    // A filled rectangle with corners rounded to `radius`.
    void roundRect(float x, float y, float w, float h, float radius, bk::Color c);
    // A rounded frame: `border` pixels of `edge` around a `face` inside.
    void panel(float x, float y, float w, float h, float radius, float border, bk::Color edge,
               bk::Color face);
    // A filled disc round (cx, cy).
    void circle(float cx, float cy, float r, bk::Color c);
    // A filled ellipse round (cx, cy) with radii rx and ry.
    void ellipse(float cx, float cy, float rx, float ry, bk::Color c);
    // A filled convex or concave polygon (even-odd), edges softened by 4x supersampling.
    void polygon(const std::vector<bk::Vec2>& points, bk::Color c);
    // Block-font text; `scale` pixels per font dot. Returns the width drawn.
    float text(const std::string& s, float x, float y, float scale, bk::Color c);
    // Text with a one-dot outline all round.
    float outlinedText(const std::string& s, float x, float y, float scale, bk::Color c,
                       bk::Color outline);
    // The width text() would draw `s` at, without drawing.
    static float textWidth(const std::string& s, float scale);

  private:
    float px(float x) const { return x * sx_; }
    float py(float y) const { return y * sy_; }
    float pr(float r) const { return r * std::min(sx_, sy_); }

    bk::Sprite& s_;
    float designW_;
    float designH_;
    float sx_ = 1.0f;
    float sy_ = 1.0f;
    // The last partial blend, by its inputs' bits (colour, cover, the pixel under it) and the
    // pixel it gave: a fill over an even ground mixes the same pixel over and over.
    std::array<uint32_t, 6> lastIn_{};
    std::array<uint8_t, 4> lastOut_{};
    bool haveLast_ = false;
};

// A blank sprite of that size, painted by `draw`, registered under `name`.
template <class F>
bk::SpritePtr paintSprite(const std::string& name, int w, int h, F&& draw) {
    auto sprite = bk::Sprites::make(name, w, h);
    Painter p(*sprite);
    draw(p);
    return bk::Sprites::add(std::move(sprite));
}

// A sprite drawn by `draw` in a design of w x h, registered under `name` at that size and
// painted again by the renderer at whatever size it is shown.
template <class F>
bk::SpritePtr paintScalable(const std::string& name, int w, int h, F draw) {
    const auto dw = static_cast<float>(w);
    const auto dh = static_cast<float>(h);
    return bk::Sprites::addPainted(name, w, h, [draw, dw, dh](bk::Sprite& sprite) {
        Painter p(sprite, dw, dh);
        draw(p);
    });
}

// `c` with its alpha replaced by `a`.
constexpr bk::Color withAlpha(bk::Color c, float a) {
    c.a = a;
    return c;
}

// A five-pointed star around (cx, cy), one point up: outer radius r, inner 0.45 r.
void starShape(Painter& p, float cx, float cy, float r, bk::Color c);

// paintSprite, unless a sprite of that name is registered already (art shared by several
// registrations is painted once).
template <class F>
void once(const std::string& name, int w, int h, F&& draw) {
    if (!bk::Sprites::has(name)) {
        paintSprite(name, w, h, std::forward<F>(draw));
    }
}

}  // namespace art
