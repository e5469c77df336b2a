#pragma once
// Sprites: RGBA8 pixel buffers made by game code and registered by name. The backend uploads
// them as textures. Asking for a name nobody registered gives a visible placeholder (magenta and
// black squares) and one log line per name.
//
// A sprite shown at another size than its pixels is resampled once to that size by the
// renderer. Art that can paint itself at any size may instead be registered with its painter
// (addPainted): the renderer then paints it afresh at the size it is shown, as sharp there as
// at its own size.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace bk {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    // Row-major from the top row down, four bytes per pixel (R, G, B, A), not premultiplied.
    std::vector<uint8_t> pixels;
    // World units: a sprite of 100 pixels is one unit wide at the default.
    float pixelsPerUnit = 100.0f;
    // Pivot in the sprite's normalised rectangle (0, 0 is the lower-left corner).
    Vec2 pivot = {0.5f, 0.5f};
    // Unique per sprite made, so caches never confuse two sprites.
    uint64_t serial = 0;
    bool placeholder = false;
    // Paints this picture into a sprite of any size (filling its width and height); empty for
    // a fixed pixel buffer.
    std::function<void(Sprite&)> painter;

    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

class Sprites {
  public:
    // A blank (transparent) sprite to draw into before registering it.
    static std::shared_ptr<Sprite> make(std::string name, int width, int height);
    // Registers (or replaces) the sprite under its name.
    static SpritePtr add(std::shared_ptr<Sprite> sprite);
    // Registers (or replaces) a sprite of width x height painted by `paint`, which is kept so
    // that the sprite can be painted again at the size it is shown.
    static SpritePtr addPainted(std::string name, int width, int height,
                                std::function<void(Sprite&)> paint);
    // The sprite painted afresh at width x height by its painter; null for a sprite without one.
    static std::shared_ptr<Sprite> paintedAt(const Sprite& sprite, int width, int height);
    // Convenience: a sprite filled with one colour.
    static SpritePtr addSolid(const std::string& name, int width, int height, Color color);
    // The sprite of that name; the placeholder (logged once per name) when there is none.
    static SpritePtr get(const std::string& name);
    // The sprite of that name or null, without logging.
    static SpritePtr find(const std::string& name);
    static bool has(const std::string& name);
    static SpritePtr placeholder();
    // A plain white 4 x 4 sprite, for tinted rectangles.
    static SpritePtr white();
    static int count();
    static std::vector<std::string> names();
    // Forgets every registered sprite (the engine's reset does this).
    static void clear();
};

}  // namespace bk
