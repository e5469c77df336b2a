#pragma once
// Folders of the data folder: creation, listing and deletion of files by a glob pattern
// ("*.png"). The listing and deleting operations need the folder to exist: a missing one is a
// std::filesystem::filesystem_error for the caller.

#include <optional>
#include <string>
#include <vector>

namespace pellorks {

// Folder helpers over std::filesystem.
class DirectoryUtils {
  public:
    // Creates the folder (with missing parents) and returns it; nothing when it existed.
    static std::optional<std::string> SafeCreateDirectory(const std::string& path);
    // Appends the paths of the folder's matching files to `list`.
    static void GetDirectoryFiles(const std::string& folder, const std::string& pattern,
                                  std::vector<std::string>& list);
    // The same, then each subfolder in turn, depth first.
    static void GetAllFiles(const std::string& folder, const std::string& pattern,
                            std::vector<std::string>& list);
    // Deletes the folder's matching files, not those of its subfolders.
    static void DeleteDirectoryFiles(const std::string& folder, const std::string& pattern);
    // Deletes the matching files of the folder and of every subfolder; folders stay.
    static void DeleteAllFiles(const std::string& folder, const std::string& pattern);
};

}  // namespace pellorks
