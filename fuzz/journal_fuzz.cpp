// The save journal's reader: only a whole journal parses, and it gives back what was written.
#include <string>

#include "engine/io/commit.h"
#include "fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto files = bk::Commit::parseJournal(text);
    if (!files) {
        return 0;
    }
    auto again = bk::Commit::parseJournal(bk::Commit::formatJournal(*files));
    BK_FUZZ_CHECK(again.has_value() && again->size() == files->size());
    for (size_t i = 0; i < files->size(); ++i) {
        BK_FUZZ_CHECK((*again)[i].path == (*files)[i].path);
        BK_FUZZ_CHECK((*again)[i].content == (*files)[i].content);
        BK_FUZZ_CHECK((*again)[i].remove == (*files)[i].remove);
    }
    return 0;
}
