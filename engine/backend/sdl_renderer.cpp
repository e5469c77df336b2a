/*
 * Draws a frame's list through SDL and keeps the caches that make later frames cheap. A drawn
 * frame goes through execute: the commands become items, the items are cut to their visible parts,
 * their signatures are compared with those of the last drawn frame, and the differing areas are
 * repainted in a kept texture, which is then copied to the window with the veil applied. Items
 * hold texture pointers and pointers into the draw list, so they serve within one call. endFrame
 * must follow each frame, drawn or skipped, because resampling and eviction count frames by it.
 */
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_renderer.parts.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bk {

using namespace sdl_parts;

// The renderer is borrowed, not owned. If its info cannot be read, software_ stays false and fades
// use plain colour modulation.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Must run while the SDL renderer is still alive, since destroying an SDL renderer also frees its
// textures. The renderer itself is left to its owner.
SdlRenderer::~SdlRenderer() {
    if (darkened_ != nullptr) {
        SDL_DestroyTexture(darkened_);
    }
    for (auto& [serial, t] : sprites_) {
        SDL_DestroyTexture(t.texture);
    }
    for (auto& [key, t] : scaled_) {
        SDL_DestroyTexture(t.texture);
    }
    if (kept_ != nullptr) {
        SDL_DestroyTexture(kept_);
    }
}

// Makes a blending texture from tightly packed pixels: argb must hold width * height values, as
// the pitch of width * 4 bytes leaves no room for padding. The caller owns the result, which is
// null when SDL cannot create it.
SDL_Texture* SdlRenderer::upload(const std::vector<uint32_t>& argb, int width, int height) {
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, width, height);
    if (tex == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, argb.data(), width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// Returns the sprite's full-size texture, uploading it on first use. The pointer leads into the
// map, so it holds until endFrame erases the entry. An entry whose sprite has died is not trusted
// even if the serial matches: it is uploaded again and the old texture destroyed.
SdlRenderer::SpriteTexture* SdlRenderer::textureFor(const SpritePtr& sprite) {
    auto it = sprites_.find(sprite->serial);
    if (it != sprites_.end() && !it->second.sprite.expired()) {
        return &it->second;
    }
    SDL_Texture* tex = upload(toArgb(*sprite), sprite->width, sprite->height);
    if (tex == nullptr) {
        return nullptr;
    }
    ++uploads_;
    if (it != sprites_.end()) {
        SDL_DestroyTexture(it->second.texture);
    }
    // Alpha is the fourth byte of a four-byte pixel, hence the start at 3 and the step of 4.
    PixelRect opaque =
        keepIfLarge(opaqueInterior(sprite->pixels.data() + 3, sprite->width, sprite->height, 4));
    SpriteTexture& entry = sprites_[sprite->serial];
    // The fresh id makes signatures differ from those drawn with the replaced texture, so its
    // place on screen is repainted.
    entry = {sprite, tex, opaque, nextTextureId_++};
    return &entry;
}

// Looks up a copy of the sprite's src part at width by height. Null means there is no copy for
// this frame, and planQuad then falls back to letting SDL stretch the full-size texture.
SdlRenderer::ScaledTexture* SdlRenderer::scaledFor(const SpritePtr& sprite, PixelRect src,
                                                   int width, int height) {
    const ScaledKey key{sprite->serial, src.x, src.y, src.w, src.h, width, height};
    auto it = scaled_.find(key);
    if (it != scaled_.end() && !it->second.sprite.expired()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    // A copy is made when its size is asked for in a second frame running, and no more than a
    // screenful of copies a frame: a scene's first frames spread its copies over a few frames
    // (the others are drawn scaled meanwhile) instead of making them all in one.
    const int64_t pixels = static_cast<int64_t>(width) * height;
    // The budget is 727,040 pixels a frame. With 700,000 used, a copy of 100,000 waits, but the
    // first copy of a frame is made whatever its size, or one larger than the budget would wait
    // for ever. A refused size is noted in missedNow_, so it qualifies again next frame.
    if (missedBefore_.count(key) == 0 ||
        (resampledPixels_ > 0 && resampledPixels_ + pixels > kResampledPixelsPerFrame)) {
        missedNow_.insert(key);
        return nullptr;
    }
    resampledPixels_ += pixels;
    // Art with a painter is painted afresh at this size; other art is resampled.
    std::vector<uint32_t> argb;
    // Only a request for the whole sprite is offered to the painter; a part of it is resampled.
    const bool whole = src == PixelRect{0, 0, sprite->width, sprite->height};
    if (auto painted = whole ? Sprites::paintedAt(*sprite, width, height) : nullptr) {
        argb = toArgb(*painted);
        ++repaints_;
    } else {
        argb = resampleLinear(*sprite, src, width, height);
    }
    if (argb.empty()) {
        return nullptr;
    }
    SDL_Texture* tex = upload(argb, width, height);
    if (tex == nullptr) {
        return nullptr;
    }
    ++resamples_;
    std::vector<uint8_t> alpha(argb.size());
    for (size_t i = 0; i < argb.size(); ++i) {
        alpha[i] = static_cast<uint8_t>(argb[i] >> 24);
    }
    if (it != scaled_.end()) {
        SDL_DestroyTexture(it->second.texture);
    }
    ScaledTexture& entry = scaled_[key];
    entry = {sprite, tex, keepIfLarge(opaqueInterior(alpha.data(), width, height, 1)), frame_,
             nextTextureId_++};
    return &entry;
}

// Skips SDL calls that would set the clip already in force. This relies on clipOn_ and clip_
// matching SDL's state, which a change of render target can upset, so after one the callers set
// clipOn_ to true and pass null to force a real reset.
void SdlRenderer::setClip(const PixelRect* clip) {
    if (clip == nullptr) {
        if (clipOn_) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipOn_ = false;
        }
        return;
    }
    SDL_Rect r = sdl(*clip);
    if (clipOn_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) {
        return;
    }
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    clipOn_ = true;
}

// Draws the list into the part of the output that picture_ leaves, in coordinates that start at
// the picture's corner. With no pixels to draw it returns before touching the kept picture or the
// signatures.
void SdlRenderer::execute(const DrawList& list) {
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const PixelRect output{0, 0, outW, outH};
    const PixelRect picture = picture_ ? intersect(*picture_, output) : output;
    const int w = picture.w;
    const int h = picture.h;
    if (w <= 0 || h <= 0) {
        return;
    }
    items_.clear();
    for (const DrawCommand& c : list.commands()) {
        plan(c, w, h);
    }
    // Needs the complete list, because what hides an item comes after it.
    cull(items_.size());
    now_.clear();
    for (const Item& item : items_) {
        // Hidden items get signatures too, so the lists of two frames line up by position whatever
        // was covered.
        now_.push_back(signatureOf(item, w, h));
    }
    bool fresh = false;
    // A renderer that cannot make the texture is not asked again until the size changes.
    if (keptW_ != w || keptH_ != h) {
        if (kept_ != nullptr) {
            SDL_DestroyTexture(kept_);
        }
        SDL_Window* window = SDL_RenderGetWindow(renderer_);
        Uint32 format = window != nullptr ? SDL_GetWindowPixelFormat(window) : 0;
        // Both accepted formats take four bytes a pixel, which the read-back buffer and its pitch
        // of keptW_ * 4 depend on. Other window formats fall back to ARGB8888.
        if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
            format = SDL_PIXELFORMAT_ARGB8888;
        }
        kept_ = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        keptW_ = w;
        keptH_ = h;
        keptFormat_ = format;
        keptPixelsValid_ = false;
        // The faded copy has the old size and format, so it goes too; copyDarkened makes a new one
        // when needed.
        if (darkened_ != nullptr) {
            SDL_DestroyTexture(darkened_);
            darkened_ = nullptr;
        }
        fresh = true;
    }
    const PixelRect screen{0, 0, w, h};
    std::vector<PixelRect> areas;
    // In these cases the kept texture does not hold the last frame's picture, so comparing
    // signatures would leave stale areas on screen.
    if (kept_ == nullptr || fresh || lost_ || redrawEverything) {
        lost_ = false;
        areas.push_back(screen);
    } else {
        areas = damage(now_, w, h);
    }
    if (kept_ != nullptr) {
        SDL_SetRenderTarget(renderer_, kept_);
    } else {
        // No texture to keep the picture in: draw it all, straight to the window.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect view = sdl(picture);
        // Items are placed from the picture's corner, and the viewport moves that origin to its
        // place in the window. It is reset after the veil is drawn, or the next frame would start
        // shifted.
        SDL_RenderSetViewport(renderer_, &view);
    }
    clipOn_ = true;  // force a reset
    setClip(nullptr);
    draws_ = 0;
    redrawn_ = 0;
    // The areas do not overlap, so no pixel is blended twice. Within each one the items go in list
    // order, back to front.
    for (const PixelRect& area : areas) {
        redrawn_ += area.area();
        for (const Item& item : items_) {
            if (!item.hidden) {
                drawItem(item, area, h);
            }
        }
    }
    setClip(nullptr);
    const Uint8 dim = veilAlpha(list);
    const bool fadeToBlack = dim > 0 && veilIsBlack(list);
    bool readBack = false;
    if (kept_ != nullptr) {
        if (fadeToBlack && software_) {
            // Must come before the target is switched back to the window, because SDL reads pixels
            // from the current target.
            readBack = syncKeptPixels(areas);
        } else if (!keptPixels_.empty()) {
            // No fade: the copies a fade works on are let go until the next one.
            std::vector<uint32_t>().swap(keptPixels_);
            keptPixelsValid_ = false;
            if (darkened_ != nullptr) {
                SDL_DestroyTexture(darkened_);
                darkened_ = nullptr;
            }
        }
        SDL_SetRenderTarget(renderer_, nullptr);
        clipOn_ = true;
        setClip(nullptr);
        if (!(picture == output)) {
            // Bars where the window's shape differs from the picture's.
            std::vector<PixelRect> bars;
            subtract(output, picture, bars);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
            for (const PixelRect& b : bars) {
                const SDL_Rect r = sdl(b);
                SDL_RenderFillRect(renderer_, &r);
            }
        }
        // The kept picture replaces what is in the window, whatever its alpha channel holds.
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        const SDL_Rect dst = sdl(picture);
        if (fadeToBlack) {
            // A fade to black is the kept picture copied darker: the copy's colour modulation
            // by 255 - alpha gives the pixels a black quad blended over it gives. The software
            // renderer modulates a pixel at a time; the same sums done four pixels at once on
            // the picture read back are several times quicker.
            const Uint8 keep = static_cast<Uint8>(255 - dim);
            if (readBack && copyDarkened(keep, dst)) {
                // This early way out must store the signatures as well, or the next frame would be
                // compared with an older picture than the kept one.
                before_.swap(now_);
                return;
            }
            SDL_SetTextureColorMod(kept_, keep, keep, keep);
            SDL_RenderCopy(renderer_, kept_, nullptr, &dst);
            // The modulation stays with the texture, so without this the next plain copy would
            // come out dark.
            SDL_SetTextureColorMod(kept_, 255, 255, 255);
        } else {
            SDL_RenderCopy(renderer_, kept_, nullptr, &dst);
            drawVeil(list, picture);
        }
    } else {
        drawVeil(list, PixelRect{0, 0, w, h});
        SDL_RenderSetViewport(renderer_, nullptr);
    }
    // The veil is no part of the signatures, so a fade over a still picture causes no repainting.
    before_.swap(now_);
}

// Rounded to a byte first, so a very faint veil counts as none: an alpha of 0.001 gives 0.
Uint8 SdlRenderer::veilAlpha(const DrawList& list) {
    return list.veilColor() ? byte(list.veilColor()->a) : 0;
}

bool SdlRenderer::veilIsBlack(const DrawList& list) {
    const std::optional<Color>& v = list.veilColor();
    return v && byte(v->r) == 0 && byte(v->g) == 0 && byte(v->b) == 0;
}

void SdlRenderer::drawVeil(const DrawList& list, const PixelRect& area) {
    const Uint8 alpha = veilAlpha(list);
    if (alpha == 0) {
        return;
    }
    // The white sprite tinted with the veil's colour over the whole picture, as a quad would
    // be drawn.
    SpriteTexture* t = textureFor(Sprites::white());
    if (t == nullptr) {
        return;
    }
    const Color c = *list.veilColor();
    clipOn_ = true;
    setClip(nullptr);
    SDL_SetTextureColorMod(t->texture, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(t->texture, alpha);
    // A full veil simply overwrites. The blend mode is put back below because the white texture is
    // shared with ordinary draws; the colour and alpha may stay, as those draws set their own.
    SDL_SetTextureBlendMode(t->texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const SDL_Rect dst = sdl(area);
    SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
    SDL_SetTextureBlendMode(t->texture, SDL_BLENDMODE_BLEND);
    ++draws_;
}

// Plans the quads for the effect on the caches alone and throws the items away. endFrame is still
// needed afterwards for the sizes missed here to count as asked for.
void SdlRenderer::skip(const DrawList& list) {
    int outW = 0;
    int outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const PixelRect output{0, 0, outW, outH};
    const PixelRect picture = picture_ ? intersect(*picture_, output) : output;
    if (picture.w <= 0 || picture.h <= 0) {
        return;
    }
    // Only the quads: they decide which sprite copies are made and kept. Texts are rendered
    // when they are drawn, to the same pixels whenever that is.
    items_.clear();
    for (const DrawCommand& c : list.commands()) {
        if (c.kind == DrawCommand::Kind::Quad) {
            plan(c, picture.w, picture.h);
        }
    }
    items_.clear();
    forgetPicture();
}

// Brings keptPixels_ up to date with the kept texture, which must be the current render target. A
// valid buffer needs just the repainted areas; a new or invalid one is read whole.
bool SdlRenderer::syncKeptPixels(const std::vector<PixelRect>& areas) {
    const size_t size = static_cast<size_t>(keptW_) * static_cast<size_t>(keptH_);
    if (keptPixels_.size() != size) {
        keptPixels_.assign(size, 0);
        keptPixelsValid_ = false;
    }
    const int pitch = keptW_ * 4;
    auto read = [&](const PixelRect& r) {
        const SDL_Rect rect = sdl(r);
        // Each part is read straight into its place in the full picture: at width 640, a part at
        // (10, 2) starts at index 2 * 640 + 10 = 1290.
        uint32_t* at = keptPixels_.data() + static_cast<size_t>(r.y) * static_cast<size_t>(keptW_) +
                       static_cast<size_t>(r.x);
        return SDL_RenderReadPixels(renderer_, &rect, keptFormat_, at, pitch) == 0;
    };
    bool ok = true;
    if (!keptPixelsValid_) {
        ok = read({0, 0, keptW_, keptH_});
    } else {
        for (const PixelRect& area : areas) {
            const PixelRect r = intersect(area, {0, 0, keptW_, keptH_});
            if (!r.empty()) {
                ok = read(r) && ok;
            }
        }
    }
    // One failed read spoils the whole buffer, so the next fade frame reads everything again.
    keptPixelsValid_ = ok;
    return ok;
}

// Draws the darkened picture at dst. The failures it reports come before anything is drawn, so the
// caller can still use the modulated copy.
bool SdlRenderer::copyDarkened(Uint8 keep, const SDL_Rect& dst) {
    if (darkened_ == nullptr) {
        darkened_ =
            SDL_CreateTexture(renderer_, keptFormat_, SDL_TEXTUREACCESS_STREAMING, keptW_, keptH_);
        if (darkened_ == nullptr) {
            return false;
        }
        SDL_SetTextureBlendMode(darkened_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(darkened_, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    const auto w = static_cast<size_t>(keptW_);
    for (int y = 0; y < keptH_; ++y) {
        // Rows are stepped by the pitch SDL returns, which may be wider than keptW_ * 4. All
        // pixels are written, as a locked texture need not hold its earlier contents.
        auto* row = reinterpret_cast<uint32_t*>(
            static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * static_cast<size_t>(pitch));
        darkenPixels(keptPixels_.data() + static_cast<size_t>(y) * w, row, w, keep);
    }
    SDL_UnlockTexture(darkened_);
    SDL_RenderCopy(renderer_, darkened_, nullptr, &dst);
    return true;
}

// Copies part, a screen rectangle inside item.dst, without scaling. With dst.x 50 and src.x 5, a
// part at x 60 reads from 5 + 60 - 50 = 15.
void SdlRenderer::copyPart(const Item& item, const PixelRect& part, SDL_BlendMode mode) {
    const SDL_Rect src{item.src.x + part.x - item.dst.x, item.src.y + part.y - item.dst.y, part.w,
                       part.h};
    const SDL_Rect dst = sdl(part);
    SDL_SetTextureBlendMode(item.texture, mode);
    SDL_RenderCopy(renderer_, item.texture, &src, &dst);
    ++draws_;
}

// Draws what of the item lies in area. Fills and copies use the pieces left by cull, so they need
// no clip; a complex draw has no pieces and is cut by SDL's clip instead.
void SdlRenderer::drawItem(const Item& item, const PixelRect& area, int height) {
    switch (item.kind) {
        case Item::Kind::Fill: {
            setClip(nullptr);
            SDL_SetRenderDrawBlendMode(renderer_,
                                       item.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, item.r, item.g, item.b, item.a);
            for (size_t k = 0; k < item.pieceCount; ++k) {
                const PixelRect piece = intersect(pieces_[item.firstPiece + k], area);
                if (!piece.empty()) {
                    const SDL_Rect r = sdl(piece);
                    SDL_RenderFillRect(renderer_, &r);
                    ++draws_;
                }
            }
            break;
        }
        case Item::Kind::Copy: {
            setClip(nullptr);
            SDL_SetTextureColorMod(item.texture, item.r, item.g, item.b);
            SDL_SetTextureAlphaMod(item.texture, item.a);
            std::vector<PixelRect> rim;
            for (size_t k = 0; k < item.pieceCount; ++k) {
                const PixelRect piece = intersect(pieces_[item.firstPiece + k], area);
                if (piece.empty()) {
                    continue;
                }
                // The opaque middle is split off per piece, and what remains around it is blended.
                // A piece that misses the middle is blended whole.
                const PixelRect solid = intersect(piece, item.opaque);
                if (solid.empty()) {
                    copyPart(item, piece, SDL_BLENDMODE_BLEND);
                    continue;
                }
                copyPart(item, solid, SDL_BLENDMODE_NONE);
                rim.clear();
                subtract(piece, solid, rim);
                for (const PixelRect& r : rim) {
                    copyPart(item, r, SDL_BLENDMODE_BLEND);
                }
            }
            SDL_SetTextureBlendMode(item.texture, SDL_BLENDMODE_BLEND);
            break;
        }
        case Item::Kind::Complex: {
            const PixelRect bounds = intersect(boundsOf(item, keptW_, height), area);
            if (bounds.empty()) {
                break;
            }
            // Without the clip the draw would spill outside the area and blend a second time over
            // pixels that are not being repainted.
            setClip(&bounds);
            drawComplex(*item.command, height);
            ++draws_;
            break;
        }
    }
}

// Draws a quad from its full-size texture with SDL doing the scaling, turning and mirroring. Quads
// still waiting for a resampled copy come here too. A quad without a sprite uses the white one,
// tinted.
void SdlRenderer::drawComplex(const DrawCommand& c, int height) {
    float w = std::fabs(c.size.x);
    float hgt = std::fabs(c.size.y);
    // Flips y: at height 1136, a quad 40 high centred at y 100 has its top at 1136 - 100 - 20 =
    // 1016. The position stays fractional here, unlike in the other kinds.
    SDL_FRect dst{c.center.x - w * 0.5f, static_cast<float>(height) - c.center.y - hgt * 0.5f, w,
                  hgt};
    SpritePtr sprite = c.sprite ? c.sprite : Sprites::white();
    SpriteTexture* t = textureFor(sprite);
    if (t == nullptr) {
        return;
    }
    SDL_Texture* tex = t->texture;
    SDL_Rect src{
        static_cast<int>(std::lround(c.uv.x * static_cast<float>(sprite->width))),
        static_cast<int>(std::lround(c.uv.y * static_cast<float>(sprite->height))),
        std::max(1, static_cast<int>(std::lround(c.uv.width * static_cast<float>(sprite->width)))),
        std::max(1,
                 static_cast<int>(std::lround(c.uv.height * static_cast<float>(sprite->height))))};
    SDL_SetTextureColorMod(tex, byte(c.color.r), byte(c.color.g), byte(c.color.b));
    SDL_SetTextureAlphaMod(tex, byte(c.color.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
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
        // SDL turns clockwise for positive angles, so the sign is reversed. The null centre makes
        // it turn about the middle of dst.
        SDL_RenderCopyExF(renderer_, tex, &src, &dst, -static_cast<double>(c.angle), nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// Closes the frame for the caches. The sizes missed in this frame become the ones that may be
// resampled in the next, and the pixel budget starts again.
void SdlRenderer::endFrame() {
    text_.endFrame();
    ++frame_;
    resampledPixels_ = 0;
    missedBefore_ = std::move(missedNow_);
    // A moved-from set has no guaranteed contents, so it is emptied explicitly.
    missedNow_.clear();
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (it->second.sprite.expired()) {
            SDL_DestroyTexture(it->second.texture);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // A copy last used in frame 100 is kept through frame 160 and dropped when frame_ reaches
        // 161.
        if (it->second.sprite.expired() || frame_ - it->second.lastUsed > kKeepScaledFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bk
