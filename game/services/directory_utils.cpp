/*
 * Lists and deletes files by name pattern. The listing methods append to the caller's list, and
 * the deleting ones collect their paths that way before removing them one by one.
 */
#include "game/services/directory_utils.h"

#include <filesystem>

#include "engine/io/files.h"

namespace pellorks {

namespace fs = std::filesystem;

std::optional<std::string> DirectoryUtils::SafeCreateDirectory(const std::string& path) {
    std::error_code ec;
    // With an error code a path that cannot be examined counts as absent; create_directories has
    // none and throws, for instance when a parent is a regular file.
    if (fs::is_directory(path, ec)) {
        return std::nullopt;
    }
    fs::create_directories(path);
    return path;
}

void DirectoryUtils::GetDirectoryFiles(const std::string& folder, const std::string& pattern,
                                       std::vector<std::string>& list) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        // The pattern is held against the file name alone, without its folder.
        if (e.is_regular_file() && bk::Files::globMatch(pattern, e.path().filename().string())) {
            list.push_back(e.path().string());
        }
    }
}

void DirectoryUtils::GetAllFiles(const std::string& folder, const std::string& pattern,
                                 std::vector<std::string>& list) {
    GetDirectoryFiles(folder, pattern, list);
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        // Links to folders are skipped, so a link back to a parent cannot make the recursion
        // endless.
        if (e.is_directory() && !e.is_symlink()) {
            GetAllFiles(e.path().string(), pattern, list);
        }
    }
}

void DirectoryUtils::DeleteDirectoryFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> files;
    GetDirectoryFiles(folder, pattern, files);
    // Removal waits until the listing is complete, so the folder does not change under its
    // iterator.
    for (const std::string& f : files) {
        fs::remove(f);
    }
}

void DirectoryUtils::DeleteAllFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> files;
    GetAllFiles(folder, pattern, files);
    for (const std::string& f : files) {
        // A listed link is removed itself and its target stays.
        fs::remove(f);
    }
}

}  // namespace pellorks
