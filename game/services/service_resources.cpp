/*
 * Keeps a table from resource path to a builder and the template it last built. load returns the
 * living template or builds one on demand, so setBuilder has to come first for a path.
 */
#include "game/services/service_resources.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace pellorks {

namespace {
struct Entry {
    ServiceResources::Builder builder;
    bk::Ref<bk::GameObject> built;  // templates go with the world
};
std::map<std::string, Entry>& entries() {
    static std::map<std::string, Entry> e;
    return e;
}
}  // namespace

void ServiceResources::setBuilder(const std::string& path, Builder builder) {
    Entry& e = entries()[path];
    e.builder = std::move(builder);
    // Drops the handle to the old template, so the next load uses the new builder.
    e.built.reset();
}

bk::GameObject* ServiceResources::load(const std::string& path) {
    auto it = entries().find(path);
    if (it == entries().end() || !it->second.builder) {
        bk::Log::error("Resource " + path + " is nothing");
        return nullptr;
    }
    Entry& e = it->second;
    // The handle can outlive its object's usefulness: an object already marked destroyed is built
    // anew instead of being handed out.
    if (bk::GameObject* t = e.built.get(); t != nullptr && !t->destroyed()) {
        return t;
    }
    e.built = e.builder();
    return e.built.get();
}

void ServiceResources::clear() {
    entries().clear();
}

}  // namespace pellorks
