#include "engine/platform/platform_messages.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace bk {
namespace {
struct Message {
    std::string target;
    std::string method;
    std::string arg;
};

struct Queue {
    std::mutex mutex;
    std::vector<Message> messages;
};
Queue& queue() {
    static Queue q;
    return q;
}

// The active object whose name is exactly `name`, first in scene order. Unlike a find by
// path, a '/' in the name is just a character of it.
GameObject* findByExactName(GameObject& g, const std::string& name) {
    if (!g.activeInHierarchy() || g.destroyed()) {
        return nullptr;
    }
    if (g.name() == name) {
        return &g;
    }
    for (int i = 0; i < g.transform().childCount(); ++i) {
        if (GameObject* f = findByExactName(g.transform().child(i)->gameObject(), name)) {
            return f;
        }
    }
    return nullptr;
}

GameObject* findByExactName(const std::string& name) {
    for (GameObject* root : Engine::liveRoots()) {
        if (GameObject* f = findByExactName(*root, name)) {
            return f;
        }
    }
    return nullptr;
}

// Delivery belongs to the frame: hook it in once, for the life of the process. A world
// reset drops whatever was still queued.
const bool installed = [] {
    Engine::addFrameHook(FramePhase::Platform, [] { PlatformMessages::deliverPending(); });
    Engine::addResetHook([] { PlatformMessages::clear(); });
    return true;
}();
}  // namespace

void PlatformMessages::post(std::string target, std::string method, std::string arg) {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.messages.push_back({std::move(target), std::move(method), std::move(arg)});
}

void PlatformMessages::deliverPending() {
    (void)installed;
    std::vector<Message> batch;
    {
        auto& q = queue();
        std::lock_guard lock(q.mutex);
        batch.swap(q.messages);
    }
    for (const auto& m : batch) {
        GameObject* target = findByExactName(m.target);
        if (target == nullptr) {
            Log::warning("Platform message " + m.method + " to unknown object \"" + m.target +
                         "\" dropped");
            continue;
        }
        try {
            if (!target->deliverPlatformReply(m.method, m.arg)) {
                Log::warning("Platform message " + m.method + " to \"" + m.target +
                             "\" has no reply handler; dropped");
            }
        } catch (const std::exception& e) {
            Log::error("Platform message " + m.method + " to \"" + m.target +
                       "\" failed: " + e.what());
        }
    }
}

size_t PlatformMessages::pendingCount() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    return q.messages.size();
}

void PlatformMessages::clear() {
    auto& q = queue();
    std::lock_guard lock(q.mutex);
    q.messages.clear();
}

}  // namespace bk
