// Every character of every table must be drawable with the font the game ships with.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/text/table_probes.h"

namespace {

// Walks the text tables of three languages, turns each text into code points and asks SDL_ttf
// whether the font has a glyph for each one. decodeUtf8 feeds the lookup, and utf8 turns a code
// point without a glyph back into readable text for the report. Gaps are collected first and
// reported at the end, so one run lists them all. SDL_ttf must be initialised before the font is
// opened, and the font is closed before the library shuts down.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Decodes UTF-8; false on a malformed sequence.
bool decodeUtf8(std::string_view s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte such as 0x80 matches no pattern and gives -1.
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        // The last byte needed must lie inside the text: with extra = 2 at i = 0, three bytes pass
        // (2 > 2 is false) and two fail. The loop condition keeps s.size() - 1 from wrapping.
        if (extra < 0 || i + static_cast<size_t>(extra) > s.size() - 1) {
            return false;
        }
        // Strips the length marker. For E4 B8 AD the lead leaves 0x4, then 0x138, then 0x4E2D.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// Inverse of decodeUtf8, used only to print a missing character: 0x4E2D becomes E4 B8 AD again.
std::string utf8(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace

TEST(FontCoverage, TheShippedCjkFontHasEveryCharacterOfEveryTable) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* font = TTF_OpenFont(kFontPath, 24);
    ASSERT_NE(font, nullptr) << kFontPath << ": " << TTF_GetError();

    // The check can fail: the font has the common ideographs but no Linear B.
    ASSERT_NE(TTF_GlyphIsProvided32(font, 0x4E2D), 0);
    ASSERT_EQ(TTF_GlyphIsProvided32(font, 0x10000), 0);

    ZhCNProbe zhCN;
    ZhTWProbe zhTW;
    JpProbe jp;
    // Missing character -> first key that uses it, per table.
    std::map<std::string, std::string> missing;
    size_t checked = 0;
    for (auto [name, table] : {std::pair<const char*, LocTextBase*>{"zh-CN", &zhCN},
                               std::pair<const char*, LocTextBase*>{"zh-TW", &zhTW},
                               std::pair<const char*, LocTextBase*>{"ja", &jp}}) {
        for (const auto& [key, text] : table->GetDictionary()) {
            std::vector<char32_t> cps;
            ASSERT_TRUE(decodeUtf8(text, cps)) << name << " " << key << " is not UTF-8";
            for (char32_t cp : cps) {
                // A line feed breaks the line and needs no glyph.
                if (cp == U'\n') {
                    continue;
                }
                ++checked;
                if (TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) == 0) {
                    // emplace leaves an existing entry alone, so later uses of the same character
                    // in that table don't replace the first key.
                    missing.emplace(std::string(name) + " " + utf8(cp), std::string(key));
                }
            }
        }
    }
    for (const auto& [ch, key] : missing) {
        ADD_FAILURE() << "no glyph for " << ch << " (in " << key << ")";
    }
    // Counts occurrences, not distinct characters. Without this floor, empty tables would pass
    // with nothing checked.
    EXPECT_GT(checked, 10000u);
    TTF_CloseFont(font);
    TTF_Quit();
}
