#include "engine/backend/sdl_renderer.h"

#include <cmath>

namespace bk {

namespace {
Uint8 byte(float v) {
    return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f);
}
SDL_Rect toSdl(Rect r, int height) {
    int x0 = static_cast<int>(std::floor(r.x + 0.5f));
    int x1 = static_cast<int>(std::floor(r.x + r.width + 0.5f));
    int yTop = static_cast<int>(std::floor(static_cast<float>(height) - (r.y + r.height) + 0.5f));
    int yBottom = static_cast<int>(std::floor(static_cast<float>(height) - r.y + 0.5f));
    return {x0, yTop, std::max(0, x1 - x0), std::max(0, yBottom - yTop)};
}
}  // namespace

SdlRenderer::~SdlRenderer() {
    for (auto& [serial, t] : sprites_) {
        SDL_DestroyTexture(t.texture);
    }
}

SDL_Texture* SdlRenderer::textureFor(const SpritePtr& sprite) {
    auto it = sprites_.find(sprite->serial);
    if (it != sprites_.end() && !it->second.sprite.expired()) {
        return it->second.texture;
    }
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, sprite->width, sprite->height);
    if (tex == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, sprite->pixels.data(), sprite->width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++uploads_;
    if (it != sprites_.end()) {
        SDL_DestroyTexture(it->second.texture);
    }
    sprites_[sprite->serial] = {sprite, tex};
    return tex;
}

void SdlRenderer::setClip(const std::optional<Rect>& clip, int height) {
    if (!clip) {
        if (clipOn_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipOn_ = false;
        }
        return;
    }
    SDL_Rect r = toSdl(*clip, height);
    if (clipOn_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    clipOn_ = true;
}

void SdlRenderer::execute(const DrawList& list) {
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    clipOn_ = true;  // force a reset
    setClip(std::nullopt, h);
    for (const DrawCommand& c : list.commands()) {
        switch (c.kind) {
            case DrawCommand::Kind::Clear: {
                setClip(c.clip, h);
                SDL_Rect r = toSdl(c.rect, h);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, byte(c.color.r), byte(c.color.g), byte(c.color.b),
                                       255);
                SDL_RenderFillRect(renderer_, &r);
                break;
            }
            case DrawCommand::Kind::Quad:
                setClip(c.clip, h);
                drawQuad(c, h);
                break;
            case DrawCommand::Kind::Text:
                setClip(c.clip, h);
                drawText(c, h);
                break;
        }
    }
    setClip(std::nullopt, h);
}

void SdlRenderer::drawQuad(const DrawCommand& c, int height) {
    float w = std::fabs(c.size.x);
    float hgt = std::fabs(c.size.y);
    if (w <= 0.0f || hgt <= 0.0f || c.color.a <= 0.0f) {
        return;
    }
    SDL_FRect dst{c.center.x - w * 0.5f, static_cast<float>(height) - c.center.y - hgt * 0.5f, w,
                  hgt};
    if (!c.sprite && c.angle == 0.0f) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, byte(c.color.r), byte(c.color.g), byte(c.color.b),
                               byte(c.color.a));
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    SpritePtr sprite = c.sprite ? c.sprite : Sprites::white();
    SDL_Texture* tex = textureFor(sprite);
    if (tex == nullptr) {
        return;
    }
    SDL_Rect src{
        static_cast<int>(std::lround(c.uv.x * static_cast<float>(sprite->width))),
        static_cast<int>(std::lround(c.uv.y * static_cast<float>(sprite->height))),
        std::max(1, static_cast<int>(std::lround(c.uv.width * static_cast<float>(sprite->width)))),
        std::max(1,
                 static_cast<int>(std::lround(c.uv.height * static_cast<float>(sprite->height))))};
    SDL_SetTextureColorMod(tex, byte(c.color.r), byte(c.color.g), byte(c.color.b));
    SDL_SetTextureAlphaMod(tex, byte(c.color.a));
    int flip = SDL_FLIP_NONE;
    if (c.size.x < 0.0f) {
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (c.size.y < 0.0f) {
        flip |= SDL_FLIP_VERTICAL;
    }
    if (c.angle == 0.0f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, tex, &src, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, -static_cast<double>(c.angle), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::drawText(const DrawCommand& c, int height) {
    int col = static_cast<int>(c.alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(c.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    int wrap = c.wrap ? static_cast<int>(std::lround(c.rect.width)) : 0;
    const TextCache::Entry* e =
        text_.get(renderer_, c.text, c.fontPixels, c.color, wrap, col, c.lineSpacing);
    if (e == nullptr) {
        return;
    }
    SDL_Rect box = toSdl(c.rect, height);
    int x = col == 0 ? box.x : col == 1 ? box.x + (box.w - e->width) / 2 : box.x + box.w - e->width;
    int y = row == 0   ? box.y
            : row == 1 ? box.y + (box.h - e->height) / 2
                       : box.y + box.h - e->height;
    SDL_Rect dst{x, y, e->width, e->height};
    SDL_SetTextureAlphaMod(e->texture, byte(c.color.a));
    SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
}

void SdlRenderer::endFrame() {
    text_.endFrame();
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bk
