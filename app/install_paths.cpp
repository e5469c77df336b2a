/*
 * Follows the /proc/self/exe link, so the result depends neither on the working folder nor on
 * argv[0].
 */
#include "app/install_paths.h"

#include <filesystem>
#include <system_error>

#ifndef BK_CONTENT_FROM_PROGRAM
#define BK_CONTENT_FROM_PROGRAM "../share/brightkeep/content"
#endif

namespace app {

std::string contentBesideProgram() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "";
    }
    // With the default path, /opt/bin/brightkeep leads to /opt/share/brightkeep/content once the
    // ".." is folded away.
    const fs::path dir = (program.parent_path() / BK_CONTENT_FROM_PROGRAM).lexically_normal();
    return fs::is_directory(dir, ec) ? dir.string() : "";
}

}  // namespace app
