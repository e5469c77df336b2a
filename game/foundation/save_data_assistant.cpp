/*
 * Turns a store's file name into its JSON path and fetches the text to parse, going to the disk
 * only when the caller holds no text yet.
 */
#include "game/foundation/save_data_assistant.h"

#include "engine/core/log.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"

std::string SaveDataAssistant::GetSaveFilePath(const std::string& fileName) {
    std::string path = bk::Files::dataDir() + "/" + fileName + ".json";
    bk::Log::info("ファイルパス:" + path);
    return path;
}

std::string SaveDataAssistant::GetJson(const std::string& cachedText, const std::string& fileName) {
    if (!cachedText.empty()) {
        return cachedText;
    }
    // A save that a kill interrupted is finished before any store reads the folder.
    bk::Commit::ensureRecovered(bk::Files::dataDir());
    std::string path = GetSaveFilePath(fileName);
    if (!bk::Files::exists(path)) {
        return {};
    }
    // A failed read gives the same empty text as a missing file, so the result alone does not tell
    // a caller which it was.
    return bk::Files::readText(path).value_or(std::string());
}
