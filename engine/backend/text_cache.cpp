/*
 * Turns strings into SDL textures and keeps them, so text that stays the same is wrapped and
 * rasterised once and then only looked up. loadFont has to succeed before get returns anything;
 * get then splits the text at newlines, wraps each paragraph with wrapLine, draws the lines into
 * one surface and uploads it. Entries and fonts share one font path, so a font change empties
 * both. A frame counter, moved on by endFrame and stamped on an entry at each use, decides when a
 * texture is destroyed. The renderer is not part of the key, so one cache serves one renderer.
 */
#include "engine/backend/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace bk {

namespace {
bool fileExists(const std::string& p) {
    // The error_code overload reports a failure as false instead of throwing. A directory does not
    // count as a file.
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

// Decodes the UTF-8 code point at s[i], advancing i (a broken byte counts as one character).
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length and the rest add six bits each. E4 B8 AD has length 3: 0xE4 &
    // 0x0F = 4, then 0x138, then 0x4E2D. The caller must ensure i < s.size().
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is taken as one byte, so nothing past the end is
    // read and i still advances.
    if (i + static_cast<size_t>(len) > s.size()) {
        len = 1;
    }
    uint32_t cp = len == 1 ? c : (c & (0xFF >> (len + 1)));
    for (int k = 1; k < len; ++k) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

// Mostly East Asian scripts, written without spaces: wrapLine may break on either side of such a
// character.
bool isWide(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Characters that must not begin a line.
bool isClosing(uint32_t cp) {
    static const uint32_t list[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0x300D,
                                    0x300F, 0xFF09, 0x3011, 0x30FC, 0xFF1A, 0xFF1B, 0x2026,
                                    '!',    '?',    ',',    '.',    ')',    ':',    ';'};
    return std::find(std::begin(list), std::end(list), cp) != std::end(list);
}
}  // namespace

// Tries the preferred path, then the usual install paths, then fontconfig. Returns an empty string
// when none is a file, which loadFont turns down.
std::string findCjkFont(const std::string& preferred) {
    if (!preferred.empty()) {
        if (fileExists(preferred)) {
            return preferred;
        }
        Log::warning("Font " + preferred + " not found; looking for a CJK font");
    }
    const char* known[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    };
    for (const char* k : known) {
        if (fileExists(k)) {
            return k;
        }
    }
    // The format prints the bare path without a newline, so the output can be used as it is. If
    // the command is missing, the output is empty and fileExists rejects it.
    if (FILE* p = ::popen("fc-match -f '%{file}' ':lang=zh-cn' 2>/dev/null", "r")) {
        char buf[1024];
        std::string out;
        while (size_t n = std::fread(buf, 1, sizeof buf, p)) {
            out.append(buf, n);
        }
        ::pclose(p);
        if (fileExists(out)) {
            return out;
        }
    }
    return "";
}

// Wraps one paragraph, in whatever unit measure returns; a width of zero or less means no
// wrapping. Text that fits comes back untouched, while wrapped lines lose their trailing spaces.
// Both passes below work on indices into chars, not bytes, so a multi-byte character is never
// split.
std::vector<std::string> wrapLine(const std::string& text, int width,
                                  const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    if (width <= 0 || measure(text) <= width) {
        lines.push_back(text);
        return lines;
    }
    // Character boundaries and whether a break is allowed before each character.
    struct Ch {
        size_t begin;
        size_t end;
        uint32_t cp;
    };
    std::vector<Ch> chars;
    for (size_t i = 0; i < text.size();) {
        size_t b = i;
        uint32_t cp = nextCodePoint(text, i);
        chars.push_back({b, i, cp});
    }
    auto canBreakBefore = [&](size_t k) {
        if (k == 0 || k >= chars.size()) {
            return false;
        }
        uint32_t cur = chars[k].cp;
        uint32_t prev = chars[k - 1].cp;
        // No break before a space, so spaces stay at the end of the line above, where lineText
        // trims them.
        if (isClosing(cur) || cur == ' ') {
            return false;
        }
        return prev == ' ' || isWide(cur) || isWide(prev);
    };
    // The text of characters [from, to) without trailing spaces.
    auto lineText = [&](size_t from, size_t to) {
        // Needs from < to, as it reads chars[to - 1].
        std::string line = text.substr(chars[from].begin, chars[to - 1].end - chars[from].begin);
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        return line;
    };
    // A line of one character looks stranded, above all at the end of a speech bubble.
    auto isLone = [&](size_t from, size_t to) {
        int shown = 0;
        for (size_t k = from; k < to; ++k) {
            if (chars[k].cp != ' ') {
                ++shown;
            }
        }
        return shown == 1;
    };

    // First fit: as much on each line as it holds.
    std::vector<std::pair<size_t, size_t>> spans;  // [from, to) per line, in characters
    size_t start = 0;
    while (start < chars.size()) {
        // Skip spaces at the start of a wrapped line.
        while (start < chars.size() && chars[start].cp == ' ' && !spans.empty()) {
            ++start;
        }
        if (start >= chars.size()) {
            break;
        }
        // A line takes at least one character even if that alone is too wide; otherwise the loop
        // would never advance.
        size_t end = start + 1;  // exclusive, in characters
        size_t lastBreak = 0;
        while (end < chars.size()) {
            std::string candidate =
                text.substr(chars[start].begin, chars[end].end - chars[start].begin);
            if (measure(candidate) > width) {
                break;
            }
            ++end;
            if (end < chars.size() && canBreakBefore(end)) {
                lastBreak = end;
            }
        }
        if (end < chars.size()) {
            if (canBreakBefore(end)) {
                // break exactly here
            } else if (lastBreak > start) {
                // Goes back to the last allowed break. With one unit per character and width 5,
                // "ab cde" stops before "e", returns to index 3 and gives "ab" and "cde". Without
                // such a break the word is cut where it stops fitting.
                end = lastBreak;
            }
        }
        spans.emplace_back(start, end);
        start = end;
    }
    bool stranded = false;
    for (const auto& [from, to] : spans) {
        stranded = stranded || isLone(from, to);
    }

    // A stranded character: lay the same number of lines out again at the allowed breaks,
    // with as few lone lines as possible and then the widest line as narrow as possible, so
    // the lines come out even. Kept as it was when no such layout exists (a word cut to fit).
    if (stranded && spans.size() > 1) {
        // Works from the end of the text by line count. Five wide characters of one unit at width
        // 4 come out first as 4+1. For two lines, 4+1 costs one lone line, 3+2 costs none with
        // widest 3, and 2+3 only ties, so 3+2 is taken.
        const size_t n = chars.size();
        const size_t count = spans.size();
        struct Cost {
            int lone = 0;
            int widest = 0;
            bool operator<(const Cost& o) const {
                // Lone lines count first: a layout with none beats one with a single lone line,
                // however much wider it is.
                return lone != o.lone ? lone < o.lone : widest < o.widest;
            }
        };
        // best[j][s]: laying characters [s, n) out in exactly j lines; next[j][s] ends the first.
        std::vector<std::vector<std::optional<Cost>>> best(count + 1,
                                                           std::vector<std::optional<Cost>>(n + 1));
        std::vector<std::vector<size_t>> next(count + 1, std::vector<size_t>(n + 1, 0));
        // Zero lines can only lay out the empty rest. The other cells of this row stay unset,
        // which rules out layouts that leave characters over.
        best[0][n] = Cost{};
        std::vector<size_t> starts = {0};
        for (size_t k = 1; k < n; ++k) {
            if (canBreakBefore(k)) {
                starts.push_back(k);
            }
        }
        // The lines that fit from each start, longest last.
        struct Fit {
            size_t to;
            int width;
            bool lone;
        };
        std::vector<std::vector<Fit>> fits(n + 1);
        for (size_t si = 0; si < starts.size(); ++si) {
            const size_t s = starts[si];
            for (size_t ei = si + 1; ei <= starts.size(); ++ei) {
                const size_t e = ei < starts.size() ? starts[ei] : n;
                const int w = measure(lineText(s, e));
                // Longer lines from the same start are taken to be no narrower, so the search
                // stops here. A word too wide by itself leaves its start without fits, and no
                // layout can pass through it.
                if (w > width) {
                    break;
                }
                fits[s].push_back({e, w, isLone(s, e)});
            }
        }
        for (size_t j = 1; j <= count; ++j) {
            for (size_t s : starts) {
                // Longest first line first: of equal layouts the fuller top line wins.
                for (auto it = fits[s].rbegin(); it != fits[s].rend(); ++it) {
                    const std::optional<Cost>& rest = best[j - 1][it->to];
                    if (!rest) {
                        continue;
                    }
                    Cost c{rest->lone + (it->lone ? 1 : 0), std::max(rest->widest, it->width)};
                    // The strict comparison keeps the first of equal costs, which is the longest
                    // first line.
                    if (!best[j][s] || c < *best[j][s]) {
                        best[j][s] = c;
                        next[j][s] = it->to;
                    }
                }
            }
        }
        int greedyLone = 0;
        for (const auto& [from, to] : spans) {
            greedyLone += isLone(from, to) ? 1 : 0;
        }
        // Evenness alone is no reason to change: the first-fit lines stay unless the number of
        // lone lines really drops.
        if (best[count][0] && best[count][0]->lone < greedyLone) {
            spans.clear();
            size_t s = 0;
            // next[j][s] is only meaningful for j lines still to go, so j counts down as s moves
            // on; the last step ends at n.
            for (size_t j = count; j > 0; --j) {
                spans.emplace_back(s, next[j][s]);
                s = next[j][s];
            }
        }
    }

    for (const auto& [from, to] : spans) {
        lines.push_back(lineText(from, to));
    }
    if (lines.empty()) {
        lines.push_back("");
    }
    return lines;
}

TextCache::~TextCache() {
    // Textures and fonts are released here, so the cache must go before the renderer and SDL_ttf
    // are shut down.
    clear();
    for (auto& [px, f] : fonts_) {
        TTF_CloseFont(f);
    }
}

bool TextCache::loadFont(const std::string& path) {
    if (!fileExists(path)) {
        return false;
    }
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    // Opens the font once as a test, before anything is dropped: on failure the old font and its
    // textures remain usable. Index 0 is the first face of a collection.
    TTF_Font* probe = TTF_OpenFontIndex(path.c_str(), 16, 0);
    if (probe == nullptr) {
        Log::error("Text: cannot open font " + path + ": " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    for (auto& [px, f] : fonts_) {
        TTF_CloseFont(f);
    }
    fonts_.clear();
    // The key does not hold the font path, so old entries would otherwise be returned with the
    // former font's glyphs.
    clear();
    fontPath_ = path;
    return true;
}

TTF_Font* TextCache::font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) {
        return it->second;
    }
    TTF_Font* f = TTF_OpenFontIndex(fontPath_.c_str(), pixels, 0);
    // A failed open is stored as null too, so that size is not tried again until loadFont clears
    // the map.
    fonts_[pixels] = f;
    return f;
}

// The result points into the cache and stays the cache's property; do not hold it across endFrame,
// clear or loadFont.
const TextCache::Entry* TextCache::get(SDL_Renderer* renderer, const std::string& text, int pixels,
                                       Color color, int wrapWidth, int horizontalAlign,
                                       float lineSpacing) {
    if (text.empty() || fontPath_.empty() || pixels <= 0) {
        return nullptr;
    }
    auto byte = [](float v) { return static_cast<uint32_t>(clamp01(v) * 255.0f + 0.5f); };
    // Alpha is left out, here and in the drawing colour below, so texts differing only in alpha
    // share one texture.
    uint32_t rgb = (byte(color.r) << 16) | (byte(color.g) << 8) | byte(color.b);
    // Spacing is compared in whole hundredths: 1.2 becomes 120, and 1.201 finds the same entry.
    Key key{text,      pixels,          rgb,
            wrapWidth, horizontalAlign, static_cast<int>(std::lround(lineSpacing * 100.0f))};
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* f = font(pixels);
    if (f == nullptr) {
        return nullptr;
    }
    auto measure = [f](const std::string& s) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return w;
    };
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        size_t nl = text.find('\n', from);
        std::string para =
            text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        // Accepts "\r\n" line ends. "a\r\n\nb" gives "a", an empty line and "b".
        if (!para.empty() && para.back() == '\r') {
            para.pop_back();
        }
        for (auto& l : wrapLine(para, wrapWidth, measure)) {
            lines.push_back(std::move(l));
        }
        if (nl == std::string::npos) {
            break;
        }
        from = nl + 1;
    }
    int skip = static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(f)) * lineSpacing));
    int fontHeight = TTF_FontHeight(f);
    // Starts at 1 so that text made only of newlines still gets a valid surface.
    int maxW = 1;
    for (const auto& l : lines) {
        maxW = std::max(maxW, l.empty() ? 0 : measure(l));
    }
    // The last line needs the font's full height, not the skip: three lines with skip 20 and
    // height 18 take 2 * 20 + 18 = 58.
    int totalH = std::max(1, skip * static_cast<int>(lines.size() - 1) + fontHeight);
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, maxW, totalH, 32, SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) {
        return nullptr;
    }
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 0, 0, 0, 0));
    SDL_Color c{static_cast<Uint8>(byte(color.r)), static_cast<Uint8>(byte(color.g)),
                static_cast<Uint8>(byte(color.b)), 255};
    int y = 0;
    for (const auto& l : lines) {
        if (!l.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, l.c_str(), c)) {
                // Lines are aligned within the widest line, not within wrapWidth. A line of 40 in
                // a box of 100 starts at 30 when centred, 60 when right-aligned, otherwise 0.
                int x = horizontalAlign == 1   ? (maxW - s->w) / 2
                        : horizontalAlign == 2 ? maxW - s->w
                                               : 0;
                SDL_Rect dst{x, y, s->w, s->h};
                // Copies colour and alpha as they are. Blending onto the transparent surface would
                // multiply the soft edges by their alpha here and again when the texture is drawn,
                // darkening them.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, target, &dst);
                SDL_FreeSurface(s);
            }
        }
        // Empty lines move down as well, which keeps blank lines visible.
        y += skip;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, target);
    SDL_FreeSurface(target);
    // Failures up to here store no entry, so the next call with the same arguments tries again.
    if (tex == nullptr) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    ++renderCount_;
    Entry e{tex, maxW, totalH, frame_};
    auto [pos, inserted] = entries_.emplace(std::move(key), e);
    return &pos->second;
}

void TextCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry last used in frame 10 goes once the counter reaches 11 + keepFrames. Call this
        // once per frame, or entries age too fast.
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Destroys the textures but leaves the fonts open, so later calls to get can render again at once.
void TextCache::clear() {
    for (auto& [k, e] : entries_) {
        SDL_DestroyTexture(e.texture);
    }
    entries_.clear();
}

}  // namespace bk
