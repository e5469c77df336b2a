#pragma once
// Files in the game's data folder: whole-file read (BOM stripped), atomic whole-file write,
// existence, delete, folders, listing and deletion by pattern.

#include <optional>
#include <string>
#include <vector>

namespace bk {

class Files {
  public:
    // $XDG_DATA_HOME/brightkeep, else ~/.local/share/brightkeep, unless set (--data-dir).
    static std::string dataDir();
    static void setDataDir(std::string dir);
    static std::string join(const std::string& dir, const std::string& name);

    // The whole file, a leading UTF-8 byte-order mark removed; nullopt when it cannot be read.
    static std::optional<std::string> readText(const std::string& path);
    // Writes a temporary file beside `path`, syncs it, then renames it over `path`, so a
    // crash leaves either the old or the new file, never half of one. Creates the folder.
    // On failure the old file is untouched, the failure is logged and false returned.
    static bool writeAtomic(const std::string& path, const std::string& content);
    static bool exists(const std::string& path);
    static bool remove(const std::string& path);
    static bool makeDirs(const std::string& dir);
    // Names (not paths) of the files in `dir` matching a glob pattern ("*.png"), sorted.
    static std::vector<std::string> list(const std::string& dir, const std::string& pattern = "*");
    // Deletes the files in `dir` matching the pattern; returns how many were deleted.
    static int removeMatching(const std::string& dir, const std::string& pattern);
    // Moves a bad file out of the way as "<path>.corrupt" (never overwriting an earlier one)
    // and returns the new path, or "" when it could not be moved.
    static std::string keepAside(const std::string& path);
    static bool globMatch(const std::string& pattern, const std::string& name);

    static void reset();
};

}  // namespace bk
