/*
 * Turns draw commands into items in whole screen pixels, then works out how little of them has to
 * be drawn. Planning appends items in list order, back to front, and fetches their textures on the
 * way. Culling walks that order backwards and records the visible pieces, while signatures
 * describe the items so that damage can set them against the last drawn frame. boundsOf serves
 * both the comparison and the drawing of complex items, so the area repainted and the area clipped
 * to agree.
 */
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_renderer.parts.h"

// The renderer's planning: what each draw covers, what it hides, and which draws the frame
// can skip.

#include <algorithm>
#include <cmath>
#include <optional>

namespace bk {

using namespace sdl_parts;

// Adds at most one item for the command. A command that cannot touch the picture adds none, so
// later steps need not deal with empty clips.
void SdlRenderer::plan(const DrawCommand& c, int width, int height) {
    PixelRect clip{0, 0, width, height};
    if (c.clip) {
        clip = intersect(clip, toPixels(*c.clip, height));
    }
    if (clip.empty()) {
        return;
    }
    switch (c.kind) {
        case DrawCommand::Kind::Clear: {
            Item item;
            item.kind = Item::Kind::Fill;
            item.dst = intersect(toPixels(c.rect, height), clip);
            item.r = byte(c.color.r);
            item.g = byte(c.color.g);
            item.b = byte(c.color.b);
            // A clear keeps the item's default alpha of 255, so it hides everything behind it in
            // its rectangle.
            item.opaque = item.dst;
            if (!item.dst.empty()) {
                items_.push_back(item);
            }
            break;
        }
        case DrawCommand::Kind::Quad:
            planQuad(c, clip, height);
            break;
        case DrawCommand::Kind::Text:
            planText(c, clip, height);
            break;
    }
}

// Picks the cheapest way to draw the quad: a fill without a sprite, a one-to-one copy when a
// texture of the right size exists, and otherwise a complex draw left to SDL.
void SdlRenderer::planQuad(const DrawCommand& c, PixelRect clip, int height) {
    const float w = std::fabs(c.size.x);
    const float hgt = std::fabs(c.size.y);
    const Uint8 alpha = byte(c.color.a);
    if (w <= 0.0f || hgt <= 0.0f || alpha == 0) {
        return;
    }
    const Rect area{c.center.x - w * 0.5f, c.center.y - hgt * 0.5f, w, hgt};
    const bool flipped = c.size.x < 0.0f || c.size.y < 0.0f;
    Item item;
    item.r = byte(c.color.r);
    item.g = byte(c.color.g);
    item.b = byte(c.color.b);
    item.a = alpha;
    auto complex = [&] {
        item.kind = Item::Kind::Complex;
        // Points into the draw list, which must outlive the item.
        item.command = &c;
        item.dst = {};  // never hidden by what is in front: its turned shape is not a rectangle
        items_.push_back(item);
    };
    if (c.angle != 0.0f || flipped) {
        complex();
        return;
    }
    const PixelRect dst = toPixels(area, height);
    // Tested before any texture is fetched, so a quad outside the clip neither uploads a sprite
    // nor keeps a resampled copy in use.
    const PixelRect visible = intersect(dst, clip);
    if (visible.empty()) {
        return;
    }
    if (!c.sprite) {
        item.kind = Item::Kind::Fill;
        item.dst = visible;
        item.opaque = alpha == 255 ? visible : PixelRect{};
        items_.push_back(item);
        return;
    }
    const Sprite& s = *c.sprite;
    PixelRect src{
        static_cast<int>(std::lround(c.uv.x * static_cast<float>(s.width))),
        static_cast<int>(std::lround(c.uv.y * static_cast<float>(s.height))),
        std::max(1, static_cast<int>(std::lround(c.uv.width * static_cast<float>(s.width)))),
        std::max(1, static_cast<int>(std::lround(c.uv.height * static_cast<float>(s.height))))};
    PixelRect opaque;  // in the texture's pixels
    // When the source part already has the display size, the sprite's own texture serves and no
    // copy is made.
    if (src.w == dst.w && src.h == dst.h) {
        SpriteTexture* t = textureFor(c.sprite);
        if (t == nullptr) {
            return;
        }
        item.texture = t->texture;
        item.textureId = t->id;
        opaque = t->opaque;
    } else {
        // Asks for the full dst size, not the visible part, so a sprite sliding past the clip's
        // edge keeps using one copy.
        ScaledTexture* t = scaledFor(c.sprite, src, dst.w, dst.h);
        if (t == nullptr) {
            complex();
            return;
        }
        item.texture = t->texture;
        item.textureId = t->id;
        opaque = t->opaque;
        // The copy holds just the wanted part, so the source now starts at its corner. The sums
        // below then work for both kinds of texture.
        src = {0, 0, dst.w, dst.h};
    }
    item.kind = Item::Kind::Copy;
    item.dst = visible;
    // Skips what the clip cuts off: with dst.x -10 and visible.x 0, reading starts 10 pixels into
    // the source.
    item.src = {src.x + visible.x - dst.x, src.y + visible.y - dst.y, visible.w, visible.h};
    if (alpha == 255 && !opaque.empty()) {
        // Moves the opaque middle from texture to screen: opaque.x 8 with src.x 0 and dst.x 100
        // lands at 108. A translucent quad gets none and so hides nothing.
        const PixelRect onScreen{opaque.x - src.x + dst.x, opaque.y - src.y + dst.y, opaque.w,
                                 opaque.h};
        item.opaque = intersect(onScreen, visible);
    }
    items_.push_back(item);
}

// Places a rendered text in its rectangle as a plain copy. It is cut by the clip, not by the
// rectangle, so a text larger than its box runs over the edges. No opaque part is set, so texts
// hide nothing.
void SdlRenderer::planText(const DrawCommand& c, PixelRect clip, int height) {
    int col = static_cast<int>(c.alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(c.alignment) / 3;  // 0 upper, 1 middle, 2 lower
    int wrap = c.wrap ? static_cast<int>(std::lround(c.rect.width)) : 0;
    const Uint8 alpha = byte(c.color.a);
    if (alpha == 0) {
        return;
    }
    const TextCache::Entry* e =
        text_.get(renderer_, c.text, c.fontPixels, c.color, wrap, col, c.lineSpacing);
    if (e == nullptr) {
        return;
    }
    PixelRect box = toPixels(c.rect, height);
    // A centred text 80 wide in a box 200 wide starts 60 pixels in; one wider than the box starts
    // left of it.
    int x = col == 0 ? box.x : col == 1 ? box.x + (box.w - e->width) / 2 : box.x + box.w - e->width;
    int y = row == 0   ? box.y
            : row == 1 ? box.y + (box.h - e->height) / 2
                       : box.y + box.h - e->height;
    const PixelRect dst{x, y, e->width, e->height};
    const PixelRect visible = intersect(dst, clip);
    if (visible.empty()) {
        return;
    }
    Item item;
    item.kind = Item::Kind::Copy;
    item.texture = e->texture;
    // The top bit keeps text ids apart from sprite texture ids, which count up from 1 in the same
    // field.
    item.textureId = e->id | (uint64_t{1} << 63);
    // The item's red, green and blue stay at 255, since the text was already requested in its
    // colour.
    item.a = alpha;
    item.dst = visible;
    item.src = {visible.x - dst.x, visible.y - dst.y, visible.w, visible.h};
    items_.push_back(item);
}

// The kind is part of the signature, so a quad that was stretched in one frame and gets its
// resampled copy in the next is repainted.
SdlRenderer::Signature SdlRenderer::signatureOf(const Item& item, int width, int height) const {
    Signature s;
    s.kind = item.kind;
    s.bounds = item.dst;
    s.src = item.src;
    s.texture = item.textureId;
    s.r = item.r;
    s.g = item.g;
    s.b = item.b;
    s.a = item.a;
    if (item.kind == Item::Kind::Complex) {
        const DrawCommand& c = *item.command;
        // Complex items have an empty dst and no texture id, so the sprite's serial and the exact
        // float geometry identify them. A missing clip is written as four times -1.
        s.texture = c.sprite ? c.sprite->serial : 0;
        s.bounds = boundsOf(item, width, height);
        const Rect clip = c.clip.value_or(Rect{-1.0f, -1.0f, -1.0f, -1.0f});
        s.shape = {c.center.x, c.center.y,  c.size.x, c.size.y, c.angle,    c.uv.x,     c.uv.y,
                   c.uv.width, c.uv.height, clip.x,   clip.y,   clip.width, clip.height};
    }
    return s;
}

// The screen box an item may touch; for a fill or a copy that is simply its dst.
PixelRect SdlRenderer::boundsOf(const Item& item, int width, int height) const {
    if (item.kind != Item::Kind::Complex) {
        return item.dst;
    }
    // A turned or mirrored draw: the box round its turned corners, inside its clip.
    const DrawCommand& c = *item.command;
    const float hw = std::fabs(c.size.x) * 0.5f;
    const float hh = std::fabs(c.size.y) * 0.5f;
    const float rad = c.angle * 3.14159265358979f / 180.0f;
    // Half the extents of the turned box. A 100 by 40 quad at 90 degrees gives ex 20 and ey 50, so
    // with the one-pixel margin on each side the box is 42 by 102.
    const float ex = hw * std::fabs(std::cos(rad)) + hh * std::fabs(std::sin(rad));
    const float ey = hw * std::fabs(std::sin(rad)) + hh * std::fabs(std::cos(rad));
    PixelRect box = toPixels(
        {c.center.x - ex - 1.0f, c.center.y - ey - 1.0f, 2.0f * ex + 2.0f, 2.0f * ey + 2.0f},
        height);
    PixelRect clip{0, 0, width, height};
    if (c.clip) {
        clip = intersect(clip, toPixels(*c.clip, height));
    }
    return intersect(box, clip);
}

// Returns rectangles that do not overlap and lie inside the screen. None means the kept picture is
// still right.
std::vector<PixelRect> SdlRenderer::damage(const std::vector<Signature>& now, int width,
                                           int height) const {
    std::vector<PixelRect> out;
    auto add = [&](const PixelRect& r) {
        if (!r.empty()) {
            out.push_back(r);
        }
    };
    // Differing draws at the same place in the list, or, when draws came or went, everything
    // between the common start and the common end.
    const size_t n = now.size();
    const size_t m = before_.size();
    if (n == m) {
        for (size_t i = 0; i < n; ++i) {
            if (!(now[i] == before_[i])) {
                add(now[i].bounds);
                // The old place is needed as well as the new one, or a draw that moved would leave
                // its former image behind.
                add(before_[i].bounds);
            }
        }
    } else {
        size_t head = 0;
        while (head < n && head < m && now[head] == before_[head]) {
            ++head;
        }
        size_t tail = 0;
        // The bounds stop the tail from counting draws the head already matched. Going from A B C
        // to A X B C gives head 1 and tail 2, so X alone is repainted; going from A A to A gives
        // head 1 and tail 0.
        while (tail < n - head && tail < m - head && now[n - 1 - tail] == before_[m - 1 - tail]) {
            ++tail;
        }
        for (size_t i = head; i < n - tail; ++i) {
            add(now[i].bounds);
        }
        for (size_t i = head; i < m - tail; ++i) {
            add(before_[i].bounds);
        }
    }
    // Few rectangles: overlapping ones are merged into their box; past a handful (or most of
    // the screen) the box round them all is drawn again, which is all of the screen only when
    // the changes reach its four sides.
    const PixelRect screen{0, 0, width, height};
    auto box = [&] {
        std::optional<PixelRect> all;
        for (const PixelRect& r : out) {
            if (r.empty()) {
                continue;
            }
            if (!all) {
                all = r;
                continue;
            }
            const int x0 = std::min(all->x, r.x);
            const int y0 = std::min(all->y, r.y);
            const int x1 = std::max(all->right(), r.right());
            const int y1 = std::max(all->bottom(), r.bottom());
            all = PixelRect{x0, y0, x1 - x0, y1 - y0};
        }
        return all ? std::vector<PixelRect>{intersect(*all, screen)} : std::vector<PixelRect>{};
    };
    if (out.empty()) {
        return out;
    }
    if (out.size() > 8 * kMaxDamage) {
        return box();  // so much changed that merging would cost more than it saves
    }
    // The scan restarts after each merge because the grown box may now meet rectangles it missed
    // before. It ends because each merge removes one.
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < out.size() && !merged; ++i) {
            for (size_t j = i + 1; j < out.size(); ++j) {
                if (!intersect(out[i], out[j]).empty()) {
                    const int x0 = std::min(out[i].x, out[j].x);
                    const int y0 = std::min(out[i].y, out[j].y);
                    const int x1 = std::max(out[i].right(), out[j].right());
                    const int y1 = std::max(out[i].bottom(), out[j].bottom());
                    out[i] = {x0, y0, x1 - x0, y1 - y0};
                    out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    int64_t total = 0;
    for (PixelRect& r : out) {
        r = intersect(r, screen);
        total += r.area();
    }
    // Above three fifths of the screen the separate areas are given up for one box: on 100 by 100
    // pixels, 6,000 still pass and 6,001 do not.
    if (out.size() > kMaxDamage || total * 5 > screen.area() * 3) {
        return box();
    }
    return out;
}

// Finds each item's visible pieces by walking from the front of the picture to the back,
// collecting opaque rectangles on the way. By the time an item is reached, occluders_ describes
// what lies in front of it.
void SdlRenderer::cull(size_t count) {
    occluders_.clear();
    pieces_.clear();
    hidden_ = 0;
    std::vector<PixelRect> work;
    std::vector<PixelRect> next;
    // The decrement inside the test lets the unsigned index run from count - 1 down to 0, and not
    // at all for an empty list.
    for (size_t i = count; i-- > 0;) {
        Item& item = items_[i];
        item.hidden = false;
        // Complex items are drawn whole, and with no opaque part they add no occluder.
        if (item.kind == Item::Kind::Complex) {
            continue;
        }
        // Largest occluders first, so that few pieces are left for the small ones to cut.
        work.assign(1, item.dst);
        for (const PixelRect& occ : occluders_) {
            next.clear();
            for (const PixelRect& piece : work) {
                subtract(piece, occ, next);
            }
            work.swap(next);
            // Stopping early leaves some covered pixels in the pieces. They are overdrawn later by
            // what is in front, so the picture is the same.
            if (work.empty() || work.size() > kMaxPieces) {
                break;  // what is left is still exactly what nothing hides so far
            }
        }
        if (work.empty()) {
            item.hidden = true;
            ++hidden_;
        } else {
            // Pieces are found by index rather than pointer, because pieces_ may move as it grows.
            item.firstPiece = pieces_.size();
            item.pieceCount = work.size();
            pieces_.insert(pieces_.end(), work.begin(), work.end());
        }
        // Added after the item itself was cut, so it cannot hide itself. A hidden item is left
        // out, as its opaque part is already covered.
        if (!item.opaque.empty() && !item.hidden) {
            const bool known =
                std::any_of(occluders_.begin(), occluders_.end(),
                            [&](const PixelRect& o) { return o.contains(item.opaque); });
            if (!known) {
                // Inserting before the first smaller rectangle keeps the list in falling order of
                // area, with equal ones in order of arrival.
                auto at =
                    std::find_if(occluders_.begin(), occluders_.end(),
                                 [&](const PixelRect& o) { return o.area() < item.opaque.area(); });
                occluders_.insert(at, item.opaque);
            }
        }
    }
}

}  // namespace bk
