#pragma once
// Executes a frame's draw list on an SDL renderer: sprite textures uploaded once per sprite,
// texts through the retained text cache, clip rectangles, and the flip from the engine's
// lower-left origin to SDL's upper-left.
//
// It draws no more than it must, since the software renderer pays for every pixel:
// - A sprite shown at another size than it was painted is resampled once to that size (or
//   painted afresh by its painter, when it was registered with one) and the copy kept while it
//   is drawn, so no frame stretches it. A size seen only once (a size being animated) is
//   stretched by SDL instead, so an animation does not fill the cache.
// - Textures are in the window's ARGB layout, so a copy needs no channel swizzle.
// - The fully opaque middle of a sprite is copied without blending; only its soft rim blends.
// - Whatever an opaque sprite or rectangle in front covers is not drawn at all: each draw is cut
//   down to the parts that nothing opaque drawn later hides.
// - The frame is kept in a texture and only what changed since the last frame is drawn again:
//   every draw is compared with the last frame's, and the rectangles where they differ are
//   redrawn (everything that meets them, in order, cut to them). A screen that stands still
//   costs one copy to the window.
// - A fade (the list's veil) is applied as the kept picture is copied to the window, so the
//   picture under it is drawn only where it changes, as on any other frame.
// Rotated and mirrored sprites are drawn whole by SDL and hide nothing.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/backend/pixel_rects.h"
#include "engine/backend/text_cache.h"
#include "engine/world/render.h"

namespace bk {

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the game's picture goes in the output (output pixels from the top-left); the rest
    // is black. The draw list is in the picture's own pixels.
    void setPicture(PixelRect area) { picture_ = area; }
    void execute(const DrawList& list);
    // A frame that is not drawn: the sprites and their copies at display sizes are looked up
    // as drawing it would (so a later frame draws the same pixels as if every frame had been
    // drawn), and the next drawn frame draws the whole picture.
    void skip(const DrawList& list);
    // Draws the whole picture every frame (for measuring the cost of a frame where all changed).
    bool redrawEverything = false;
    // The kept picture was lost (the driver reset its render targets): draw it all next frame.
    void forgetPicture() {
        before_.clear();
        lost_ = true;
        keptPixelsValid_ = false;
    }
    // End of a frame: texts and textures not used lately are let go.
    void endFrame();

    TextCache& text() { return text_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int spriteUploads() const { return uploads_; }
    int textureCount() const { return static_cast<int>(sprites_.size()); }
    // Resampled copies made since creation, and those kept now.
    int resampleCount() const { return resamples_; }
    int resampledCount() const { return static_cast<int>(scaled_.size()); }
    // Of those copies, the ones painted afresh by the sprite's painter.
    int repaintCount() const { return repaints_; }
    // What the last frame drew: SDL copies and fills issued, and draw-list commands that
    // something opaque in front hid entirely.
    int lastFrameDraws() const { return draws_; }
    int lastFrameHidden() const { return hidden_; }
    // Pixels redrawn last frame (the whole screen when everything changed).
    int64_t lastFrameRedrawn() const { return redrawn_; }

  private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        PixelRect opaque;  // in the sprite's pixels
        uint64_t id = 0;
    };
    // A sprite's part at a display size: serial, source rectangle, width, height.
    using ScaledKey = std::tuple<uint64_t, int, int, int, int, int, int>;
    struct ScaledTexture {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
        PixelRect opaque;  // in the copy's pixels
        int64_t lastUsed = 0;
        uint64_t id = 0;
    };
    // One draw, cut to whole pixels: a plain rectangle, a one-to-one copy of a texture part,
    // or a draw that SDL scales or turns itself.
    struct Item {
        enum class Kind { Fill, Copy, Complex };
        Kind kind = Kind::Fill;
        PixelRect dst;  // screen pixels, inside the clip
        PixelRect src;  // Copy: the texture's part, the same size as dst
        SDL_Texture* texture = nullptr;
        Uint8 r = 255, g = 255, b = 255, a = 255;
        PixelRect opaque;  // screen pixels that end up fully opaque (Fill, Copy)
        const DrawCommand* command = nullptr;  // Complex
        uint64_t textureId = 0;                // what is drawn, for telling frames apart
        size_t firstPiece = 0;
        size_t pieceCount = 0;
        bool hidden = false;
    };

    // What an item draws, as far as the pixels go: equal signatures draw equal pixels.
    struct Signature {
        Item::Kind kind = Item::Kind::Fill;
        PixelRect bounds;  // the screen pixels it may touch
        PixelRect src;
        uint64_t texture = 0;
        Uint8 r = 0, g = 0, b = 0, a = 0;
        std::array<float, 13> shape{};  // Complex: centre, size, angle, uv, clip
        bool operator==(const Signature&) const = default;
    };

    SpriteTexture* textureFor(const SpritePtr& sprite);
    ScaledTexture* scaledFor(const SpritePtr& sprite, PixelRect src, int width, int height);
    SDL_Texture* upload(const std::vector<uint32_t>& argb, int width, int height);
    void setClip(const PixelRect* clip);
    static Uint8 veilAlpha(const DrawList& list);
    static bool veilIsBlack(const DrawList& list);
    // The list's veil over `area` of the current target, blended as a tinted quad.
    void drawVeil(const DrawList& list, const PixelRect& area);
    // The software renderer's fade: the kept picture's pixels, read back where they changed,
    // darkened into a streaming texture that is copied as it is. False when that cannot be
    // done (the caller modulates the copy instead).
    bool syncKeptPixels(const std::vector<PixelRect>& areas);
    bool copyDarkened(Uint8 keep, const SDL_Rect& dst);
    void plan(const DrawCommand& c, int width, int height);
    void planQuad(const DrawCommand& c, PixelRect clip, int height);
    void planText(const DrawCommand& c, PixelRect clip, int height);
    Signature signatureOf(const Item& item, int width, int height) const;
    // Where this frame differs from the last: rectangles in screen pixels.
    std::vector<PixelRect> damage(const std::vector<Signature>& now, int width, int height) const;
    PixelRect boundsOf(const Item& item, int width, int height) const;
    void cull(size_t count);
    // Draws the item's visible pieces that lie inside `area`.
    void drawItem(const Item& item, const PixelRect& area, int height);
    void drawComplex(const DrawCommand& c, int height);
    void copyPart(const Item& item, const PixelRect& part, SDL_BlendMode mode);

    SDL_Renderer* renderer_;
    std::optional<PixelRect> picture_;  // none: the whole output
    TextCache text_;
    std::map<uint64_t, SpriteTexture> sprites_;
    std::map<ScaledKey, ScaledTexture> scaled_;
    // Sizes that missed the cache last frame and this frame: a size is resampled when it is
    // asked for in two frames running.
    std::set<ScaledKey> missedBefore_;
    std::set<ScaledKey> missedNow_;
    std::vector<Item> items_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> occluders_;
    std::vector<Signature> before_;  // last frame's draws
    std::vector<Signature> now_;
    SDL_Texture* kept_ = nullptr;  // the last frame's picture
    int keptW_ = 0;
    int keptH_ = 0;
    Uint32 keptFormat_ = 0;
    bool software_ = false;             // SDL's software renderer: its colour modulation is slow
    std::vector<uint32_t> keptPixels_;  // the kept picture read back, while a fade runs
    bool keptPixelsValid_ = false;
    SDL_Texture* darkened_ = nullptr;  // the faded picture, streamed
    uint64_t nextTextureId_ = 1;
    int64_t redrawn_ = 0;
    bool lost_ = false;
    int64_t frame_ = 0;
    int64_t resampledPixels_ = 0;  // this frame's
    int uploads_ = 0;
    int resamples_ = 0;
    int repaints_ = 0;
    int draws_ = 0;
    int hidden_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
};

}  // namespace bk
