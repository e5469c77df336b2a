#pragma once
// The entry point every fuzz target defines: libFuzzer's, so the same file runs under clang's
// libFuzzer (the fuzz preset) and under the small seeded driver of the normal test build.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// A broken invariant ends the run the way a crash does, so both drivers report it.
#define BK_FUZZ_CHECK(cond) \
    do {                    \
        if (!(cond)) {      \
            std::abort();   \
        }                   \
    } while (false)
