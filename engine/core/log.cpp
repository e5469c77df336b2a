/*
 * Turns each message into one line of printable text, then stores it for later inspection, prints
 * it to stderr, or both. Capturing and printing are separate choices held in one shared state,
 * whose mutex keeps writers on different threads apart.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace bk {
namespace {
struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool quiet = false;
    // Limits printing only; a capture takes messages of every level.
    LogLevel printLevel = LogLevel::Info;
    std::vector<LogLine> lines;
};
// Built on first use, so logging already works while other files' statics are being initialized.
LogState& state() {
    static LogState s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

std::string Log::escapeControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Plain char may be signed, which would make 0xc2 negative and send it to the control
        // branch.
        const auto c = static_cast<unsigned char>(text[i]);
        char buf[8];
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else if (c == 0xc2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
            // U+0080..U+009F: C1 controls (U+009B starts a terminal sequence on its own).
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
            out += buf;
            // The second byte is already written: for these characters it equals the code point,
            // as U+009B is c2 9b.
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void Log::write(LogLevel level, std::string_view raw) {
    const std::string text = escapeControls(raw);
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.capturing) {
        s.lines.push_back({level, text});
    }
    if ((!s.capturing || !s.quiet) && level >= s.printLevel) {
        // A NUL has become \x00 by now, so c_str() does not cut the message short.
        std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    }
}

void Log::startCapture(bool quiet) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.quiet = quiet;
    s.lines.clear();
}

// The lines stay readable until the next startCapture or clearCaptured.
void Log::stopCapture() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    s.quiet = false;
}

const std::vector<LogLine>& Log::captured() {
    return state().lines;
}

void Log::clearCaptured() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

// Counts lines, not occurrences, and searches escaped text: a real newline in the needle never
// matches.
int Log::countContaining(std::string_view needle) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const auto& l : s.lines) {
        if (l.text.find(needle) != std::string::npos) {
            ++n;
        }
    }
    return n;
}

void Log::setPrintLevel(LogLevel level) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.printLevel = level;
}

}  // namespace bk
