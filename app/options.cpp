/*
 * Turns the argument list into an Options value in one pass from left to right. A plain flag sets
 * its field; an option with a value takes the next argument through a local helper, and numbers
 * and language tags are checked on the spot. The first bad argument ends the pass with a message,
 * and what was read before it is dropped. When an option is repeated, the last one wins.
 */
#include "app/options.h"

#include <charconv>

namespace app {

std::string usage() {
    return "usage: brightkeep [options]\n"
           "  --headless             run without a window (SDL dummy video and audio)\n"
           "  --frames N             stop after N frames\n"
           "  --data-dir DIR         where saves and preferences live\n"
           "                         (default $XDG_DATA_HOME/brightkeep)\n"
           "  --lang zh-CN|zh-TW|ja  use this language instead of the device's\n"
           "  --seed N               seed the random source\n"
           "  --script FILE          drive the game from a script (see README)\n"
           "  --screenshot-dir DIR   where script screenshots go (default: current folder)\n"
           "  --font FILE            the CJK font to draw text with\n"
           "  --scene NAME           start in this scene instead of the splash\n"
           "  --debug                enable debugging tools (free shop, item buttons)\n"
           "  --check-content        load all content and text tables, report problems, exit\n"
           "  --bench-startup        print the time to the first splash frame and exit\n"
           "  --help                 show this text\n";
}

namespace {
// The number must reach the last character: "12" passes, "12x" stops at the x and fails. Empty
// text, a leading plus and a value too large for long long fail too.
bool parseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop's own step then passes both. The value is taken as
        // it stands, even with leading dashes: "--scene --debug" names a scene "--debug" and
        // leaves debug off.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--debug") {
            o.debug = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--bench-startup") {
            o.benchStartup = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line is still reported as
            // an error instead of the help being shown.
            o.help = true;
        } else if (a == "--frames") {
            long long n = 0;
            if (!value(v)) {
                return std::nullopt;
            }
            // The upper bound keeps the cast to int in range. Negative counts are refused, so the
            // default of -1 (run until quit) is had only by leaving the option out.
            if (!parseInt(v, n) || n < 0 || n > 100000000) {
                error = "--frames takes a whole number of frames";
                return std::nullopt;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--seed") {
            long long n = 0;
            if (!value(v)) {
                return std::nullopt;
            }
            if (!parseInt(v, n) || n < 0) {
                error = "--seed takes a non-negative whole number";
                return std::nullopt;
            }
            // A seed of 0 still fills the optional, so it seeds the random source, unlike no
            // option at all.
            o.seed = static_cast<uint64_t>(n);
        } else if (a == "--lang") {
            if (!value(v)) {
                return std::nullopt;
            }
            // applyLanguage passes over a tag it does not know, so without this test a typing slip
            // would quietly run in the device's language.
            if (v != "zh-CN" && v != "zh-TW" && v != "ja") {
                error = "--lang takes zh-CN, zh-TW or ja";
                return std::nullopt;
            }
            o.lang = v;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) {
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) {
                return std::nullopt;
            }
        } else if (a == "--screenshot-dir") {
            if (!value(o.screenshotDir)) {
                return std::nullopt;
            }
        } else if (a == "--font") {
            if (!value(o.font)) {
                return std::nullopt;
            }
        } else if (a == "--scene") {
            if (!value(o.scene)) {
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
