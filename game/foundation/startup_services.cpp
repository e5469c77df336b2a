/*
 * Keeps a table of start calls by name and runs them so that an exception ends as a log line and a
 * false result instead of stopping the caller.
 */
#include "game/foundation/startup_services.h"

#include <exception>
#include <map>

#include "engine/core/log.h"

namespace {
std::map<std::string, std::function<void()>>& registry() {
    // Built on first use, so a static initialiser in another source file can register before this
    // file's own statics are ready.
    static std::map<std::string, std::function<void()>> r;
    return r;
}
}  // namespace

void StartupServices::set(const std::string& name, std::function<void()> start) {
    registry()[name] = std::move(start);
}

bool StartupServices::has(const std::string& name) {
    auto it = registry().find(name);
    return it != registry().end() && it->second;
}

bool StartupServices::call(const std::string& name) {
    auto it = registry().find(name);
    // An empty function is treated like a missing name; calling it would throw and be logged as a
    // failed service.
    if (it == registry().end() || !it->second) {
        return false;
    }
    return guarded(name, it->second);
}

bool StartupServices::guarded(const std::string& name, const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        bk::Log::error(name + " failed at start-up: " + e.what());
    } catch (...) {
        bk::Log::error(name + " failed at start-up");
    }
    return false;
}

void StartupServices::clear() {
    registry().clear();
}
