#include "game/foundation/base_save_data.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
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
    saveJson();
    const std::string name = getFileName();
    const std::string text = getJSONText();
    bk::Log::info(name + "をセーブする");
    bk::Log::info(text);
    if (!bk::Files::writeAtomic(SaveDataAssistant::GetSaveFilePath(name), text)) {
        bk::Log::error(name + ": the save file could not be written; the old file is kept");
        return false;
    }
    bk::Prefs::flush();
    return true;
}

void BaseSaveData::Delete() {
    setJSONText("");
    allDelete();
    reloadJson();
}

void BaseSaveData::Reload() {
    reloadJson();
}

bool BaseSaveData::parseList(const std::string& text, const char* listKey, bk::Json& array,
                             bool* present) {
    *present = false;
    auto parsed = bk::parseJson(text);
    if (!parsed || !parsed->is_object()) {
        return false;
    }
    auto it = parsed->find(listKey);
    if (it == parsed->end()) {
        return true;
    }
    if (!it->is_array()) {
        return false;
    }
    for (const auto& e : *it) {
        if (!e.is_object()) {
            return false;
        }
    }
    array = std::move(*it);
    *present = true;
    return true;
}

void BaseSaveData::keepCorruptFileAside(const std::string& fileName) {
    const std::string path = SaveDataAssistant::GetSaveFilePath(fileName);
    const std::string aside = bk::Files::keepAside(path);
    if (aside.empty()) {
        bk::Log::error(fileName +
                       ": the save file does not parse and could not be moved aside; "
                       "starting empty");
    } else {
        bk::Log::error(fileName + ": the save file does not parse; kept aside as " + aside +
                       ", starting empty");
    }
}

void BaseSaveData::registerReset(bool& registered, void (*reset)()) {
    if (registered) {
        return;
    }
    registered = true;
    bk::Engine::addResetHook(reset);
}
