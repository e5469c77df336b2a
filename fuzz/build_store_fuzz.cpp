// The build progress store's loader.
#include "fuzz/store_fuzz.h"
#include "game/progression/build_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzStoreLoader<BuildSaveData>(data, size);
}
