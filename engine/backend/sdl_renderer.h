#pragma once
// Executes a frame's draw list on an SDL renderer: sprite textures uploaded once per sprite,
// texts through the retained text cache, clip rectangles, and the flip from the engine's
// lower-left origin to SDL's upper-left.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/backend/text_cache.h"
#include "engine/world/render.h"

namespace bk {

class SdlRenderer {
  public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void execute(const DrawList& list);
    // End of a frame: texts and textures not used lately are let go.
    void endFrame();

    TextCache& text() { return text_; }
    SDL_Renderer* renderer() const { return renderer_; }
    int spriteUploads() const { return uploads_; }
    int textureCount() const { return static_cast<int>(sprites_.size()); }

  private:
    struct SpriteTexture {
        std::weak_ptr<const Sprite> sprite;
        SDL_Texture* texture = nullptr;
    };
    SDL_Texture* textureFor(const SpritePtr& sprite);
    void setClip(const std::optional<Rect>& clip, int height);
    void drawQuad(const DrawCommand& c, int height);
    void drawText(const DrawCommand& c, int height);

    SDL_Renderer* renderer_;
    TextCache text_;
    std::map<uint64_t, SpriteTexture> sprites_;
    int uploads_ = 0;
    bool clipOn_ = false;
    SDL_Rect clip_{};
};

}  // namespace bk
