/*
 * Wraps the file system in static helpers that report failure through their return values and
 * leave the handling to the caller. The one piece of shared state is the data folder override,
 * which dataDir prefers over the environment. Writing goes through a temporary file and a rename,
 * so a reader of the path sees the old or the new content whole. Deletion by pattern is built from
 * list, join and remove, with globMatch filtering the names.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace bk {
namespace fs = std::filesystem;

namespace {
std::string& dataDirSlot() {
    static std::string dir;
    return dir;
}
}  // namespace

std::string Files::dataDir() {
    auto& d = dataDirSlot();
    if (!d.empty()) {
        return d;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME is passed over and HOME decides; without HOME
    // either, the result is a folder relative to the working directory.
    if (xdg != nullptr && *xdg == '/') {
        return join(xdg, "brightkeep");
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return join(join(home, ".local/share"), "brightkeep");
    }
    return "brightkeep-data";
}

void Files::setDataDir(std::string dir) {
    dataDirSlot() = std::move(dir);
}

void Files::reset() {
    dataDirSlot().clear();
}

std::string Files::join(const std::string& dir, const std::string& name) {
    if (dir.empty()) {
        return name;
    }
    if (dir.back() == '/') {
        return dir + name;
    }
    return dir + "/" + name;
}

std::optional<std::string> Files::readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    std::string s = ss.str();
    // The casts matter where char is signed: there s[0] would be negative and never equal 0xEF. An
    // empty file comes back as an empty string, not as nullopt.
    if (s.size() >= 3 && static_cast<unsigned char>(s[0]) == 0xEF &&
        static_cast<unsigned char>(s[1]) == 0xBB && static_cast<unsigned char>(s[2]) == 0xBF) {
        s.erase(0, 3);
    }
    return s;
}

bool Files::writeAtomic(const std::string& path, const std::string& content) {
    fs::path p(path);
    if (p.has_parent_path()) {
        makeDirs(p.parent_path().string());
    }
    // Placed in the target's own folder so that the rename stays within one file system; the
    // process id keeps two processes from sharing a temporary file.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("Could not write " + path + ": " + std::strerror(errno));
        return false;
    }
    const char* data = content.data();
    size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop advances by what was taken: of 10
        // bytes with 4 accepted, 6 are left for the next turn.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
            break;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The data has to reach the disk before the rename, or a crash could leave the final name on a
    // file whose content never arrived.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
    }
    int saved = errno;
    if (::close(fd) != 0) {
        ok = false;
    }
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        saved = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::error("Could not write " + path + ": " + std::strerror(saved));
        return false;
    }
    // Make the rename itself durable.
    if (p.has_parent_path()) {
        int dfd = ::open(p.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    }
    return true;
}

bool Files::exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool Files::makeDirs(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories also returns false for a folder that already existed, so the answer is
    // taken from is_directory.
    return fs::is_directory(dir, ec);
}

bool Files::globMatch(const std::string& pattern, const std::string& name) {
    // With FNM_PERIOD a leading dot must be matched by a dot in the pattern: "*" passes over
    // ".hidden", ".*" finds it.
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0;
}

std::vector<std::string> Files::list(const std::string& dir, const std::string& pattern) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that is missing or cannot be opened sets ec, so the loop never starts and the list
    // is empty.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            std::string name = it->path().filename().string();
            if (globMatch(pattern, name)) {
                out.push_back(name);
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

int Files::removeMatching(const std::string& dir, const std::string& pattern) {
    int n = 0;
    for (const auto& name : list(dir, pattern)) {
        if (remove(join(dir, name))) {
            ++n;
        }
    }
    return n;
}

std::string Files::keepAside(const std::string& path) {
    std::string target = path + ".corrupt";
    for (int i = 1; exists(target) && i < 1000; ++i) {
        target = path + ".corrupt." + std::to_string(i);
    }
    std::error_code ec;
    fs::rename(path, target, ec);
    if (ec) {
        Log::error("Could not move " + path + " aside: " + ec.message());
        return {};
    }
    return target;
}

}  // namespace bk
