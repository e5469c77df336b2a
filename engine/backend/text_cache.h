#pragma once
// Retained text: every distinct (string, pixel size, colour, wrap width, alignment) is laid out
// and rendered once to a texture and reused while it keeps being drawn; an entry not drawn for
// a while is evicted. Alpha is applied when drawing, so fading a text never re-renders it.
// SDL_ttf's own glyph cache is too small for CJK text drawn every frame.

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/render.h"

namespace bk {

// The CJK font to use: `preferred` when it exists, else a known Debian path, else fontconfig's
// answer for Chinese; "" when none is found.
std::string findCjkFont(const std::string& preferred = "");

// Splits a paragraph into lines no wider than `width` pixels as measured by `measure`. Breaks
// after spaces and between CJK characters, never before closing punctuation; a word longer
// than the line is cut. Lines are filled first; when that leaves a line holding one lone
// character and the same number of lines can avoid it, the lines are evened out instead. Paragraphs
// are split at "\n" by the caller.
std::vector<std::string> wrapLine(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& measure);

class TextCache {
  public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool loadFont(const std::string& path);
    bool hasFont() const { return !fontPath_.empty(); }
    const std::string& fontPath() const { return fontPath_; }

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };
    // The texture for the text (rendered now if it is not cached); null for an empty text or
    // without a font.
    const Entry* get(SDL_Renderer* renderer, const std::string& text, int pixels, Color color,
                     int wrapWidth, int horizontalAlign, float lineSpacing);

    // Marks the end of a frame and evicts entries unused for `keepFrames` frames.
    void endFrame();
    void clear();

    // Texts rendered (cache misses) since creation.
    int renderCount() const { return renderCount_; }
    int size() const { return static_cast<int>(entries_.size()); }
    int keepFrames = 30;

  private:
    TTF_Font* font(int pixels);
    using Key = std::tuple<std::string, int, uint32_t, int, int, int>;
    std::map<Key, Entry> entries_;
    std::map<int, TTF_Font*> fonts_;
    std::string fontPath_;
    int64_t frame_ = 0;
    int renderCount_ = 0;
};

}  // namespace bk
