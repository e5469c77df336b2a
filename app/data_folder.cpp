/*
 * Tests the folder by use rather than by its permission bits, and turns the first failure into a
 * short reason that the caller can print.
 */
#include "app/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace app {

std::string dataFolderProblem(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec)) {
        if (fs::exists(dir, ec)) {
            return "it is not a folder";
        }
        return ec ? ec.message() : "it cannot be created";
    }
    // The process id in the name keeps two copies of the game from sharing a probe.
    const std::string probe =
        (fs::path(dir) / (".write-probe-" + std::to_string(::getpid()))).string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return std::strerror(errno);
    }
    std::string problem;
    const char byte = '\n';
    if (::write(fd, &byte, 1) != 1 || ::fsync(fd) != 0) {
        problem = std::strerror(errno);
    }
    // close can report a write error late; a reason already found by write or fsync is kept.
    if (::close(fd) != 0 && problem.empty()) {
        problem = std::strerror(errno);
    }
    ::unlink(probe.c_str());
    return problem;
}

}  // namespace app
