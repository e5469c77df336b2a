// The mansion's room store's loader.
#include "fuzz/store_fuzz.h"
#include "game/mansion/room_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzStoreLoader<RoomSaveData>(data, size);
}
