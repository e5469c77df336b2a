#pragma once
// Engine log: information, warning and error lines to stderr. Tests capture them.
//
// One call is one line. Control characters in a text (a line break, a carriage return, an
// escape sequence, also those of UTF-8's C1 range) are written escaped ("\n", "\r", "\t",
// "\x1b", "\u009b"), so a text from outside (a store's reply, a file's name) can neither forge
// a line of its own nor drive the terminal. Captured lines hold the escaped text too.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bk {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);
    // The text as a line of the log writes it.
    static std::string escapeControls(std::string_view text);

    // While capturing, lines are kept in memory (and still printed unless quiet).
    static void startCapture(bool quiet = true);
    static void stopCapture();
    static const std::vector<LogLine>& captured();
    static void clearCaptured();
    // Number of captured lines that contain `needle` (any level).
    static int countContaining(std::string_view needle);
    static bool contains(std::string_view needle) { return countContaining(needle) > 0; }

    // Lines below this level are not printed (captured lines are kept regardless).
    static void setPrintLevel(LogLevel level);
};

}  // namespace bk
