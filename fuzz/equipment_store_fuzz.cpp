// The weapon and armour store's loader.
#include "fuzz/store_fuzz.h"
#include "game/inventory/equipment_save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzzStoreLoader<EquipmentSaveData>(data, size);
}
