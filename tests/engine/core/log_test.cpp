// The log writes one line per call: a text from outside cannot forge a second line or send the
// terminal an escape sequence.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"

namespace {

TEST(Log, ControlCharactersAreWrittenEscapedSoATextStaysOneLine) {
    const struct {
        std::string given;
        std::string written;
    } cases[] = {
        {"OnProcessPurchaseCallbackid,9000,1\n[error] forged",
         "OnProcessPurchaseCallbackid,9000,1\\n[error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {"\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\u009b31m"},
        {"正在支付……", "正在支付……"},  // other text is untouched, UTF-8 included
        {"\xc2\xa0no-break", "\xc2\xa0no-break"},
    };
    bk::Log::startCapture(true);
    for (const auto& c : cases) {
        bk::Log::clearCaptured();
        bk::Log::warning(c.given);
        ASSERT_EQ(bk::Log::captured().size(), 1u);
        EXPECT_EQ(bk::Log::captured()[0].text, c.written);
        EXPECT_EQ(bk::Log::captured()[0].text.find('\n'), std::string::npos);
    }
    bk::Log::stopCapture();
}

}  // namespace
