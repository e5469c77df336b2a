#pragma once
// Where the save files live and how a store gets its JSON text.

#include <cstdint>
#include <optional>
#include <string>

// The stores' way to the disk: the path of a store's file and its reading, bounded in size.
class SaveDataAssistant {
  public:
    // "<data folder>/<fileName>.json"; logs the path on every call.
    static std::string GetSaveFilePath(const std::string& fileName);
    // A cached text that is not empty is given back unchanged; otherwise the whole file, or an
    // empty text when there is no file. A save a kill interrupted is finished first, so the
    // text is that of a whole commit. Reading never creates a file.
    static std::string GetJson(const std::string& cachedText, const std::string& fileName);

    // The largest save file read: far above what any store writes (the fullest, a few dozen
    // kilobytes) and above 100,000 records of any of them. A larger file is no save of ours
    // and is not read at all (GetJson gives an empty text; the store keeps it aside).
    static constexpr uintmax_t kMaxFileBytes = 16u << 20;
    // Whether a file stands at `path` that is larger than kMaxFileBytes.
    static bool tooLarge(const std::string& path);
    // The whole text of the file at `path`, or nullopt when it is missing, unreadable or too
    // large.
    static std::optional<std::string> readSaveText(const std::string& path);
};
