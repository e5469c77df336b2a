/*
 * Sends log lines at or above the print level to stderr and, while capture is on, also appends
 * lines of any level to a list in memory. All calls share one state, built on first use.
 * startCapture begins with an empty list, while stopCapture leaves the lines in place so they can
 * still be read or counted afterwards.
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
    LogLevel printLevel = LogLevel::Info;
    std::vector<LogLine> lines;
};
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

void Log::write(LogLevel level, std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    if (s.capturing) {
        s.lines.push_back({level, std::string(text)});
    }
    // Quiet has an effect only while capturing. With the print level at Warning, an Info line
    // gives 0 >= 1 and is not printed, though it may have been captured above.
    if ((!s.capturing || !s.quiet) && level >= s.printLevel) {
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()),
                     text.data());
    }
}

void Log::startCapture(bool quiet) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.quiet = quiet;
    s.lines.clear();
}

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
