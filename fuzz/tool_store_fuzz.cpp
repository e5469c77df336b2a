// The tool and material store's loader.
#include "fuzz/store_fuzz.h"
#include "game/inventory/tool_item_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzStoreLoader<ToolItemSaveData>(data, size);
}
