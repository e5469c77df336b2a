/*
 * Turns a store's records into its file and back, whatever the record type: the template on top
 * supplies the JSON text and the list, and this code does the parsing, the disk work and the
 * logging. A load goes through parseList, falls back to keepCorruptFileAside when the text is
 * refused, and gathers its repairs in a SaveRepairLog whose total decides whether the store is
 * saved again. The cached JSON text is the link between the list and the file, so it has to be
 * refreshed before each write.
 */
#include "game/foundation/base_save_data.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/foundation/save_data_assistant.h"

BaseSaveData::~BaseSaveData() = default;

void BaseSaveData::onBeforeSerialize() {
    serializeSaveData();
}

void BaseSaveData::onAfterDeserialize() {
    deserializeSaveData();
}

void BaseSaveData::serializeSaveData() {}

void BaseSaveData::deserializeSaveData() {}

bool BaseSaveData::Save() {
    // Must come first: getJSONText only returns the cached text, so without this the previous
    // state would be written.
    saveJson();
    const std::string name = getFileName();
    const std::string text = getJSONText();
    bk::Log::info(name + "をセーブする");
    bk::Log::info(text);
    if (!bk::Commit::stage(SaveDataAssistant::GetSaveFilePath(name), text)) {
        bk::Log::error(name + ": the save file could not be written; the old file is kept");
        return false;
    }
    return true;
}

void BaseSaveData::Delete() {
    // The text is emptied before the reload, which does nothing on an empty text; with the old
    // text still cached, reloadJson would fill the cleared list again.
    setJSONText("");
    allDelete();
    reloadJson();
}

void BaseSaveData::Reload() {
    reloadJson();
}

bool BaseSaveData::parseList(const std::string& text, const char* listKey, bk::Json& array,
                             bool* present, size_t* beyond) {
    *present = false;
    auto parsed = bk::parseJsonKeeping(text, kMaxRecordsRead, kMaxFieldsRead, beyond);
    if (!parsed || !parsed->is_object()) {
        return false;
    }
    auto it = parsed->find(listKey);
    // A missing key is not an error here, but a load also asks for `present` and so refuses such a
    // file, while Reload leaves the list as it was.
    if (it == parsed->end()) {
        return true;
    }
    if (!it->is_array()) {
        return false;
    }
    // One element that is not an object refuses the whole text; `array` is not touched until every
    // check has passed.
    for (const auto& e : *it) {
        if (!e.is_object()) {
            return false;
        }
    }
    array = std::move(*it);
    *present = true;
    return true;
}

std::string BaseSaveData::keepCorruptFileAside(const std::string& fileName,
                                               bool (*accept)(const std::string& text)) {
    const std::string path = SaveDataAssistant::GetSaveFilePath(fileName);
    const std::string aside = bk::Files::keepAside(path);
    if (aside.empty()) {
        bk::Log::error(fileName +
                       ": the save file is not a save of this store and could not be moved "
                       "aside");
    } else {
        bk::Log::error(fileName + ": the save file is not a save of this store; kept aside as " +
                       aside);
    }
    // Tried even when the move failed; the text is then used from memory only, and the bad file
    // stays in place until a save replaces it.
    const std::string prevPath = bk::Commit::previousPath(path);
    auto prev = SaveDataAssistant::readSaveText(prevPath);
    if (prev && accept(*prev)) {
        // Put back at once, so that a kill before the next save cannot lose it.
        if (!aside.empty()) {
            bk::Files::writeAtomic(path, *prev);
        }
        bk::Log::warning(fileName + ": loaded the previous generation " + prevPath);
        return *prev;
    }
    bk::Log::error(fileName + ": no sound previous generation; starting empty");
    return {};
}

bool BaseSaveData::unusableFileInPlace(const std::string& fileName) {
    const std::string path = SaveDataAssistant::GetSaveFilePath(fileName);
    if (!bk::Files::exists(path)) {
        return false;
    }
    // Checked before reading, so an oversized file is never pulled into memory.
    if (SaveDataAssistant::tooLarge(path)) {
        return true;
    }
    auto text = bk::Files::readText(path);
    return !text || text->empty();
}

SaveRepairLog::~SaveRepairLog() {
    close();
}

void SaveRepairLog::close() {
    // With 11 single repairs, 8 have their own line and this one reports 3.
    if (!closed_ && untold_ > 0) {
        bk::Log::error(fileName_ + ": " + std::to_string(untold_) +
                       " more record(s) dropped or repaired at load, as above");
    }
    closed_ = true;
}

void SaveRepairLog::repairedMany(int n, const std::string& what) {
    // Raises only the total, so a bulk repair uses up none of the single lines.
    count_ += n;
    bk::Log::error(fileName_ + ": " + what);
}

void SaveRepairLog::repaired(const std::string& what) {
    ++count_;
    if (told_ < kLinesTold) {
        ++told_;
        bk::Log::error(fileName_ + ": " + what);
    } else {
        ++untold_;
    }
}

void BaseSaveData::logDroppedRecord(SaveRepairLog& log, size_t position) {
    log.repaired("record " + std::to_string(position) +
                 " cannot be loaded (a field is missing or of the wrong type) and is dropped");
}

void BaseSaveData::saveRepairedAtLoad(int repairs) {
    bk::Log::warning(getFileName() + ": " + std::to_string(repairs) +
                     " record(s) dropped or repaired at load; the file is saved to match");
    Save();
}

void BaseSaveData::registerReset(bool& registered, void (*reset)()) {
    if (registered) {
        return;
    }
    // The flag outlives the store's reset, so loading again adds no second hook.
    registered = true;
    bk::Engine::addResetHook(reset);
}
