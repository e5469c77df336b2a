// The JSON reader itself (engine/io/json.h), which every save, the preferences, the content and
// the Java side's replies go through: any text is read or refused without a crash; what it reads
// nests no deeper than its bound and writes back to a text that reads back the same; below the
// bound it refuses exactly what the library refuses. The save stores' bounded reader gives the
// same value when nothing is past its limits, and a value whatever its limits.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/json.h"
#include "fuzz/fuzz_target.h"

namespace {

// The deepest nesting of a value, without recursion.
int depthOf(const bk::Json& root) {
    int deepest = 0;
    std::vector<std::pair<const bk::Json*, int>> todo{{&root, 0}};
    while (!todo.empty()) {
        auto [j, depth] = todo.back();
        todo.pop_back();
        if (!j->is_structured()) {
            continue;
        }
        deepest = std::max(deepest, depth + 1);
        for (const auto& child : *j) {
            todo.emplace_back(&child, depth + 1);
        }
    }
    return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool shallow = bk::jsonDepthWithin(text);
    const auto j = bk::parseJson(text);
    if (!shallow) {
        BK_FUZZ_CHECK(!j.has_value());
        return 0;
    }
    // Within the bound the reader is the library's own: same verdict (accept() builds nothing).
    BK_FUZZ_CHECK(j.has_value() == bk::Json::accept(text));
    if (!j) {
        return 0;
    }
    BK_FUZZ_CHECK(depthOf(*j) <= bk::kMaxJsonDepth);
    // The save stores' reader: without limits the same value; with small ones still a value,
    // with every array and object within them.
    size_t dropped = 1;
    const auto all = bk::parseJsonKeeping(text, SIZE_MAX, SIZE_MAX, &dropped);
    BK_FUZZ_CHECK(all.has_value() && dropped == 0 && bk::dumpJson(*all) == bk::dumpJson(*j));
    const auto few = bk::parseJsonKeeping(text, 2, 2, &dropped);
    BK_FUZZ_CHECK(few.has_value());
    BK_FUZZ_CHECK(depthOf(*few) <= depthOf(*j));
    const std::string once = bk::dumpJson(*j);
    const auto again = bk::parseJson(once);
    BK_FUZZ_CHECK(again.has_value());
    BK_FUZZ_CHECK(bk::dumpJson(*again) == once);
    return 0;
}
