/*
 * Turns a store's name into its JSON text: cached text wins, otherwise interrupted commits are
 * recovered, the path is built, and the file is read after a size check.
 */
#include "game/foundation/save_data_assistant.h"

#include <filesystem>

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
    // Missing, unreadable and oversized files all end as an empty text here; a caller that must
    // tell them apart needs tooLarge or readSaveText.
    return readSaveText(path).value_or(std::string());
}

bool SaveDataAssistant::tooLarge(const std::string& path) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // With the error code, a missing file gives false instead of throwing; a file of exactly
    // kMaxFileBytes still passes.
    return !ec && size > kMaxFileBytes;
}

std::optional<std::string> SaveDataAssistant::readSaveText(const std::string& path) {
    if (tooLarge(path)) {
        bk::Log::error(path + " is larger than any save (" + std::to_string(kMaxFileBytes) +
                       " bytes at most); it is not read");
        return std::nullopt;
    }
    return bk::Files::readText(path);
}
