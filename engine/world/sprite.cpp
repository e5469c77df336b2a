/*
 * Keeps the process-wide table of sprites by name and makes, paints and looks up the sprites in
 * it. A sprite is made blank, drawn into, then passed to add, which gives it a serial and shares
 * it as read-only. The placeholder and the white sprite are built on first use and held beside the
 * table, so count, names and clear don't touch them.
 */
#include "engine/world/sprite.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/world/render.h"

namespace bk {

namespace {
struct Registry {
    std::map<std::string, SpritePtr> byName;
    std::set<std::string> missingLogged;
    // Starts at 1, leaving 0 for a sprite that never got a serial. Clear leaves it running, so
    // serials given after a reset don't repeat earlier ones.
    uint64_t nextSerial = 1;
    SpritePtr placeholder;
    SpritePtr white;
};

uint8_t toByte(float v) {
    // Adding 0.5 rounds to nearest, since the cast truncates: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

Registry& registry() {
    static Registry r;
    detail::installWorldResetHook();
    return r;
}

SpritePtr makePlaceholder() {
    auto s = std::make_shared<Sprite>();
    s->name = "(missing)";
    s->width = 32;
    s->height = 32;
    s->pixels.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Squares of 8 pixels: (0, 0) sums to 0 and is magenta, (8, 0) to 1 and is black, (8,
            // 8) to 2 and is magenta again.
            bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
            s->setPixel(x, y, magenta ? Color{1, 0, 1, 1} : Color{0, 0, 0, 1});
        }
    }
    s->placeholder = true;
    s->serial = registry().nextSerial++;
    return s;
}
}  // namespace

void Sprite::setPixel(int x, int y, Color c) {
    // Painters may draw past the edges; those pixels are dropped. The test uses width and height,
    // so the buffer must already match them.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    // Four bytes per pixel, rows from the top: at width 32, pixel (1, 2) starts at (2 * 32 + 1) *
    // 4 = 260.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels[i] = toByte(c.r);
    pixels[i + 1] = toByte(c.g);
    pixels[i + 2] = toByte(c.b);
    pixels[i + 3] = toByte(c.a);
}

Color Sprite::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Color::clear();
    }
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return Color::rgb8(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

std::shared_ptr<Sprite> Sprites::make(std::string name, int width, int height) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->width = std::max(width, 1);
    s->height = std::max(height, 1);
    s->pixels.assign(static_cast<size_t>(s->width) * static_cast<size_t>(s->height) * 4, 0);
    return s;
}

SpritePtr Sprites::add(std::shared_ptr<Sprite> sprite) {
    if (!sprite) {
        return nullptr;
    }
    auto& r = registry();
    sprite->serial = r.nextSerial++;
    // Code may have changed the size or the buffer directly. A short buffer is filled up with
    // transparent pixels and a long one is cut, so width * height * 4 bytes always exist.
    size_t need = static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
    if (sprite->pixels.size() != need) {
        sprite->pixels.resize(need, 0);
    }
    SpritePtr p = sprite;
    // Replacing a name changes only later lookups; whoever holds the old pointer keeps the old
    // picture.
    r.byName[sprite->name] = p;
    r.missingLogged.erase(sprite->name);
    return p;
}

SpritePtr Sprites::addPainted(std::string name, int width, int height,
                              std::function<void(Sprite&)> paint) {
    auto s = make(std::move(name), width, height);
    if (paint) {
        paint(*s);
    }
    // Moved only after the call above, as the move empties `paint`.
    s->painter = std::move(paint);
    return add(std::move(s));
}

std::shared_ptr<Sprite> Sprites::paintedAt(const Sprite& sprite, int width, int height) {
    if (!sprite.painter) {
        return nullptr;
    }
    auto s = make(sprite.name, width, height);
    // Copied before painting, so a painter that sets its own scale or pivot has the last word. The
    // result isn't registered and carries no painter.
    s->pixelsPerUnit = sprite.pixelsPerUnit;
    s->pivot = sprite.pivot;
    sprite.painter(*s);
    return s;
}

SpritePtr Sprites::addSolid(const std::string& name, int width, int height, Color color) {
    auto s = make(name, width, height);
    for (int y = 0; y < s->height; ++y) {
        for (int x = 0; x < s->width; ++x) {
            s->setPixel(x, y, color);
        }
    }
    return add(s);
}

SpritePtr Sprites::get(const std::string& name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    if (it != r.byName.end()) {
        return it->second;
    }
    // insert reports true only for a name not yet in the set, which keeps a sprite looked up every
    // frame from flooding the log.
    if (r.missingLogged.insert(name).second) {
        Log::warning("Sprite \"" + name + "\" is not registered; drawing a placeholder");
    }
    return placeholder();
}

SpritePtr Sprites::find(const std::string& name) {
    auto& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

bool Sprites::has(const std::string& name) {
    return find(name) != nullptr;
}

SpritePtr Sprites::placeholder() {
    auto& r = registry();
    if (!r.placeholder) {
        r.placeholder = makePlaceholder();
    }
    return r.placeholder;
}

SpritePtr Sprites::white() {
    auto& r = registry();
    if (!r.white) {
        auto s = make("(white)", 4, 4);
        std::fill(s->pixels.begin(), s->pixels.end(), 255);
        s->serial = r.nextSerial++;
        r.white = s;
    }
    return r.white;
}

int Sprites::count() {
    return static_cast<int>(registry().byName.size());
}

std::vector<std::string> Sprites::names() {
    std::vector<std::string> out;
    // Map order, so the names come out sorted.
    for (auto& [n, s] : registry().byName) {
        out.push_back(n);
    }
    return out;
}

void Sprites::clear() {
    auto& r = registry();
    r.byName.clear();
    r.missingLogged.clear();
}

}  // namespace bk
