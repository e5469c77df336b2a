/*
 * Records a frame's draw commands and keeps the process-wide table of overlay callbacks that
 * append to it. Clears, quads and texts all pass through DrawList::add, which stamps the clip in
 * force at that moment, so a later push or pop leaves recorded commands alone. The overlay table
 * is emptied by the engine's reset, through a hook that the first Overlays::add installs if
 * nothing has before.
 */
#include "engine/world/render.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/world/screen.h"

namespace bk {

namespace {
struct OverlayState {
    std::map<int, std::function<void(DrawList&)>> overlays;
    int nextId = 1;
};
OverlayState& overlays() {
    static OverlayState s;
    return s;
}

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x);
    float y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width);
    float y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet give a size of zero, never a negative one: spans 0..10 and 20..30
    // yield x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

namespace detail {
void installWorldResetHook() {
    static bool installed = false;
    if (installed) {
        return;
    }
    installed = true;
    Engine::addResetHook([] {
        Sprites::clear();
        Screen::reset();
        // Only the callbacks go; nextId keeps counting, so an id held from before the reset can't
        // remove an overlay added after it.
        overlays().overlays.clear();
    });
}
}  // namespace detail

void DrawList::add(DrawCommand c) {
    if (!clips_.empty()) {
        c.clip = clips_.back();
    }
    commands_.push_back(std::move(c));
}

void DrawList::clear(Rect area, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.rect = area;
    c.color = color;
    add(std::move(c));
}

void DrawList::quad(const SpritePtr& sprite, Vec2 center, Vec2 size, float angle, Color color,
                    Rect uv) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Quad;
    c.sprite = sprite;
    c.center = center;
    c.size = size;
    c.angle = angle;
    c.color = color;
    c.uv = uv;
    add(std::move(c));
}

void DrawList::fillRect(Rect area, Color color) {
    // Quads are placed by their centre: an area at (10, 20) of 100 x 50 is centred at (60, 45).
    quad(nullptr, {area.x + area.width * 0.5f, area.y + area.height * 0.5f},
         {area.width, area.height}, 0.0f, color);
}

void DrawList::drawTexture(Rect area, const SpritePtr& sprite, Color color) {
    quad(sprite, {area.x + area.width * 0.5f, area.y + area.height * 0.5f},
         {area.width, area.height}, 0.0f, color);
}

void DrawList::text(const std::string& text, Rect box, int fontPixels, Color color,
                    TextAnchor alignment, bool wrap, float lineSpacing) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.rect = box;
    c.fontPixels = fontPixels;
    c.color = color;
    c.alignment = alignment;
    c.wrap = wrap;
    c.lineSpacing = lineSpacing;
    add(std::move(c));
}

void DrawList::pushClip(Rect clip) {
    // Each entry is already cut by those below it, so add needs only the top one, and popping
    // restores the outer clip.
    clips_.push_back(clips_.empty() ? clip : intersect(clips_.back(), clip));
}

void DrawList::popClip() {
    if (!clips_.empty()) {
        clips_.pop_back();
    }
}

void DrawList::reset() {
    commands_.clear();
    clips_.clear();
    veil_.reset();
}

int Overlays::add(std::function<void(DrawList&)> draw) {
    detail::installWorldResetHook();
    // Ids only grow and the map iterates by key, which makes drawing order the order of adding.
    int id = overlays().nextId++;
    overlays().overlays[id] = std::move(draw);
    return id;
}

void Overlays::remove(int id) {
    overlays().overlays.erase(id);
}

void Overlays::drawAll(DrawList& list) {
    // Callbacks run from a copy, so one may add or remove overlays without upsetting the loop.
    // Such a change takes effect at the next drawAll; an overlay removed midway still draws this
    // time.
    std::vector<std::function<void(DrawList&)>> copy;
    for (auto& [id, fn] : overlays().overlays) {
        copy.push_back(fn);
    }
    for (auto& fn : copy) {
        fn(list);
    }
}

int Overlays::count() {
    return static_cast<int>(overlays().overlays.size());
}

}  // namespace bk
