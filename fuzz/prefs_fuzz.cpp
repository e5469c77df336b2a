// The preference file's loader: any text loads or is refused whole; what loads is written back
// the same way every time.
#include <string>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        bk::Log::startCapture(true);
        return true;
    }();
    (void)quiet;
    bk::Log::clearCaptured();
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!bk::Prefs::loadText(text)) {
        return 0;
    }
    bk::Prefs::setInt("fuzz-dirty", 2);
    bk::Prefs::setInt("fuzz-dirty", 1);
    const auto first = bk::Prefs::pendingText();
    BK_FUZZ_CHECK(first.has_value());
    BK_FUZZ_CHECK(bk::Prefs::loadText(*first));
    bk::Prefs::setInt("fuzz-dirty", 2);
    bk::Prefs::setInt("fuzz-dirty", 1);
    const auto second = bk::Prefs::pendingText();
    BK_FUZZ_CHECK(second.has_value() && *second == *first);
    return 0;
}
