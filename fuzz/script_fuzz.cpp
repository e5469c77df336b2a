// The script parser behind --script: any text parses or is refused with a line number.
#include <string>

#include "app/script_driver.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = app::ScriptDriver::parse(text, "fuzz", error);
    BK_FUZZ_CHECK(script.has_value() || error.rfind("fuzz:", 0) == 0);
    return 0;
}
