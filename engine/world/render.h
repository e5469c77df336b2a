#pragma once
// What a frame draws, as a list of commands in screen pixels (origin at the lower-left corner,
// y up: the pointer's convention). The scene is turned into this list without SDL; the backend
// executes it. Order of a frame: world (per camera), canvases, overlays.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/sprite.h"

namespace bk {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct DrawCommand {
    enum class Kind { Clear, Quad, Text };
    Kind kind = Kind::Quad;
    // Clear: the rectangle filled with `color` (no blending).
    // Quad: the sprite's `uv` part (0..1, top row first) drawn centred at `center` with `size`
    // (a negative size mirrors), turned `angle` degrees anticlockwise, tinted by `color`.
    // Text: `text` laid out in `box` at `fontPixels`, aligned and wrapped.
    Rect rect;
    SpritePtr sprite;  // Quad; null draws a plain rectangle of `color`
    Vec2 center;
    Vec2 size;
    float angle = 0.0f;
    Rect uv = {0.0f, 0.0f, 1.0f, 1.0f};
    Color color;
    std::string text;
    int fontPixels = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::optional<Rect> clip;  // screen-pixel clip rectangle
};

class DrawList {
  public:
    void clear(Rect area, Color color);
    void quad(const SpritePtr& sprite, Vec2 center, Vec2 size, float angle, Color color,
              Rect uv = {0.0f, 0.0f, 1.0f, 1.0f});
    // A rectangle given by its lower-left corner, not turned.
    void fillRect(Rect area, Color color);
    void drawTexture(Rect area, const SpritePtr& sprite, Color color);
    void text(const std::string& text, Rect box, int fontPixels, Color color, TextAnchor alignment,
              bool wrap, float lineSpacing = 1.0f);

    // Commands added while a clip is pushed carry the intersection of every pushed clip.
    void pushClip(Rect clip);
    void popClip();

    // The whole picture shown blended toward `color` by the colour's alpha, as a full-screen
    // quad of that colour drawn over everything would show it (a fade). It is applied when the
    // picture is shown, not drawn into it, so the frame under it costs what it costs without
    // it. The last call of a frame holds.
    void veil(Color color) { veil_ = color; }
    const std::optional<Color>& veilColor() const { return veil_; }

    const std::vector<DrawCommand>& commands() const { return commands_; }
    void reset();
    size_t size() const { return commands_.size(); }

  private:
    void add(DrawCommand c);
    std::vector<DrawCommand> commands_;
    std::vector<Rect> clips_;
    std::optional<Color> veil_;
};

// How a component that draws itself (particles) maps its positions to the screen.
struct DrawContext {
    DrawList& list;
    // World position to screen pixels: the camera in the world pass; the identity on canvases,
    // whose objects are placed in screen pixels already.
    std::function<Vec2(Vec2)> toScreen;
    float pixelsPerUnit = 1.0f;  // screen pixels per world unit
};

// Implemented by components that draw something other than a sprite or a widget.
class CustomDrawer {
  public:
    virtual ~CustomDrawer() = default;
    virtual void draw(DrawContext& context) = 0;
    virtual int sortingOrder() const { return 0; }
};

class Overlays {
  public:
    // Drawn after every canvas, in the order added (the fader's black screen).
    static int add(std::function<void(DrawList&)> draw);
    static void remove(int id);
    static void drawAll(DrawList& list);
    static int count();
};

namespace detail {
// Registers, once, the reset of the world module's class-wide state (sprites, screen, overlays).
void installWorldResetHook();
}  // namespace detail

}  // namespace bk
