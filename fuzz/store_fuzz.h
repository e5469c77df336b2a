#pragma once
// The store loader under fuzzing: whatever the text, loading gives the records or says the
// shape is wrong, never crashes; and the records it keeps survive a save and a load unchanged.

#include <string>

#include "engine/core/log.h"
#include "fuzz/fuzz_target.h"

template <class Store>
int fuzzStoreLoader(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        bk::Log::startCapture(true);
        return true;
    }();
    (void)quiet;
    bk::Log::clearCaptured();
    const std::string text(reinterpret_cast<const char*>(data), size);
    int dropped = 0;
    auto records = Store::recordsOf(text, &dropped);
    if (!records) {
        return 0;
    }
    Store store;
    store.records() = *records;
    store.saveJson();
    const std::string saved = store.getJSONText();
    int droppedAgain = 0;
    auto again = Store::recordsOf(saved, &droppedAgain);
    BK_FUZZ_CHECK(again.has_value());
    BK_FUZZ_CHECK(droppedAgain == 0);
    BK_FUZZ_CHECK(again->size() == records->size());
    store.records() = *again;
    store.saveJson();
    BK_FUZZ_CHECK(store.getJSONText() == saved);
    return 0;
}
