/*
 * Delivers events to listeners filed under one integer built from layer and key. The public
 * templates turn a key into a number and a text, then come here; subscribe, unsubscribe, send and
 * count reject too large a key before they compute the map key and look up its ListenerWrap. Each
 * wrap holds a linked list whose nodes own the next one, and Fire walks it while listeners may
 * change it. Unlinked nodes and shared wraps stay alive as long as a walk holds them, which is
 * what lets a listener unsubscribe or clean up in the middle of a Send.
 */
#include "game/services/event_bus.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace pellorks {

namespace {
constexpr size_t kInitialCapacity = 50;

// A fresh world starts with a fresh bus: nothing subscribed by an earlier one.
const bool disposeWithWorld = [] {
    bk::Engine::addResetHook([] { GameEventMgr::Dispose(); });
    return true;
}();
}  // namespace

std::string toString(TGlobalEvents key) {
    switch (key) {
        case TGlobalEvents::PAUSE_GAME:
            return "PAUSE_GAME";
        case TGlobalEvents::LIVE_GAME:
            return "LIVE_GAME";
        case TGlobalEvents::UI_LOCALIZE:
            return "UI_LOCALIZE";
        case TGlobalEvents::RECORD_PURCHASE_REQUEST:
            return "RECORD_PURCHASE_REQUEST";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESS:
            return "RECORD_PURCHASE_PURCHASE_SUCCESS";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_FAIL:
            return "RECORD_PURCHASE_PURCHASE_FAIL";
        case TGlobalEvents::RECORD_PURCHASE_PURCHASE_SUCCESSONLY:
            return "RECORD_PURCHASE_PURCHASE_SUCCESSONLY";
    }
    // Reached by a value cast from a number without an enumerator: 1007 gives "1007".
    return std::to_string(static_cast<int32_t>(key));
}

// ---- listeners ----

struct OnEvent::FunctionTarget final : Target {
    explicit FunctionTarget(Fn f) : fn(std::move(f)) {}
    // std::function has no comparison, so identity decides: copies of one OnEvent share this
    // target and are equal, while two OnEvents built from the same lambda are not. Keep the
    // original OnEvent in order to unsubscribe a function.
    bool equals(const Target& other) const override { return &other == this; }
    void call(int32_t mapKey, const EventParams& params) const override { fn(mapKey, params); }
    Fn fn;
};

OnEvent::OnEvent(Fn fn) {
    // An empty function leaves target_ null, so calling the listener does nothing instead of
    // throwing std::bad_function_call.
    if (fn) {
        target_ = std::make_shared<FunctionTarget>(std::move(fn));
    }
}

void OnEvent::operator()(int32_t mapKey, const EventParams& params) const {
    if (target_) {
        target_->call(mapKey, params);
    }
}

bool operator==(const OnEvent& a, const OnEvent& b) {
    // equals needs two targets. With one or both missing the pointers are compared: two empty
    // listeners are equal, an empty and a filled one are not.
    if (!a.target_ || !b.target_) {
        return a.target_ == b.target_;
    }
    return a.target_->equals(*b.target_);
}

// ---- one key's list ----

bool GameEventMgr::ListenerWrap::Add(const OnEvent& fn) {
    if (!mEventList) {
        mEventList = std::make_unique<List>();
    }
    // The scan for an equal listener costs time in proportion to the list, and reaching its end
    // proves the new node may be appended.
    for (Node* n = mEventList->first.get(); n != nullptr; n = n->next.get()) {
        if (n->fn == fn) {
            return false;
        }
    }
    auto node = std::make_shared<Node>();
    node->fn = fn;
    // The back link is a raw pointer on purpose: nodes own each other only forwards, so no
    // ownership cycle keeps a list alive.
    node->prev = mEventList->last;
    if (mEventList->last != nullptr) {
        mEventList->last->next = node;
    } else {
        mEventList->first = node;
    }
    mEventList->last = node.get();
    return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& fn) {
    if (!mEventList) {
        return;
    }
    for (Node* n = mEventList->first.get(); n != nullptr; n = n->next.get()) {
        if (!(n->fn == fn)) {
            continue;
        }
        // Keep the node alive while it is unlinked: a walk may be standing on it.
        std::shared_ptr<Node> self = n->prev != nullptr ? n->prev->next : mEventList->first;
        if (n->prev != nullptr) {
            n->prev->next = n->next;
        } else {
            mEventList->first = n->next;
        }
        // The successor, or the list's end mark, must stop pointing at this node, since the back
        // link is raw and would dangle once the node is freed.
        if (n->next) {
            n->next->prev = n->prev;
        } else {
            mEventList->last = n->prev;
        }
        n->prev = nullptr;
        n->linked = false;
        // n->next stays as it was: a walk standing on this node goes on from there.
        return;
    }
}

bool GameEventMgr::ListenerWrap::Fire(int32_t mapKey, const EventParams& params) {
    if (!mEventList) {
        return false;
    }
    std::shared_ptr<Node> node = mEventList->first;
    while (node) {
        const OnEvent fn = node->fn;
        fn(mapKey, params);
        // Its successor now: a listener appended meanwhile is called in this walk, and a node
        // that was unlinked still points at the one that followed it. Listeners removed before
        // the walk reached them are not called.
        std::shared_ptr<Node> next = node->next;
        // With A, B, C and a walk standing on A, a listener that removes A and then B leaves A
        // pointing at B and B at C. B is marked unlinked, so the loop steps over it and C is
        // called next.
        while (next && !next->linked) {
            next = next->next;
        }
        node = std::move(next);
    }
    return true;
}

int GameEventMgr::ListenerWrap::size() const {
    int n = 0;
    if (mEventList) {
        for (Node* p = mEventList->first.get(); p != nullptr; p = p->next.get()) {
            ++n;
        }
    }
    return n;
}

// ---- the bus ----

GameEventMgr::GameEventMgr() {
    (void)disposeWithWorld;
    mAllListenerMap.reserve(kInitialCapacity);
}

// AUDIO_EVT (2) with key 1000 gives 2 * 65,536 + 1000 = 132,072, the number its listeners receive.
int32_t GameEventMgr::mapKey(int32_t key, LayerEnum layer) {
    // Layers are 0..4 and keys at most 65,536 here, so this stays inside 32 bits.
    const int64_t m = static_cast<int64_t>(layer) * TEventLayer::maxEventCount + key;
    return static_cast<int32_t>(m);
}

bool GameEventMgr::subscribe(int32_t key, const std::string& text, const OnEvent& fn,
                             LayerEnum layer) {
    if (key > TEventLayer::maxEventCount) {
        bk::Log::warning("键值超出TEventLayer的极限范围:" + text);
        return false;
    }
    // The lookup inserts a null entry for a new map key; it is filled at once, so the other
    // methods can use a found wrap without a null check.
    auto& wrap = mAllListenerMap[mapKey(key, layer)];
    if (!wrap) {
        wrap = std::make_shared<ListenerWrap>();
    }
    if (wrap->Add(fn)) {
        return true;
    }
    bk::Log::warning("Already Register Same Event:" + text);
    return false;
}

void GameEventMgr::unsubscribe(int32_t key, const OnEvent& fn, LayerEnum layer) {
    if (key > TEventLayer::maxEventCount) {
        return;  // nothing can be subscribed there
    }
    auto it = mAllListenerMap.find(mapKey(key, layer));
    if (it != mAllListenerMap.end()) {
        // The wrap stays in the map even when its last listener goes, so a later send to this key
        // still returns true.
        it->second->Remove(fn);
    }
}

bool GameEventMgr::send(int32_t key, const std::string& text, LayerEnum layer,
                        const EventParams& params) {
    if (key > TEventLayer::maxEventCount) {
        bk::Log::warning("键值超出TEventLayer的极限范围:" + text);
        return false;
    }
    const int32_t m = mapKey(key, layer);
    auto it = mAllListenerMap.find(m);
    if (it == mAllListenerMap.end()) {
        return false;
    }
    std::shared_ptr<ListenerWrap> wrap = it->second;  // survives a clean-up by a listener
    return wrap->Fire(m, params);
}

int GameEventMgr::count(int32_t key, LayerEnum layer) const {
    if (key > TEventLayer::maxEventCount) {
        return 0;
    }
    auto it = mAllListenerMap.find(mapKey(key, layer));
    return it == mAllListenerMap.end() ? 0 : it->second->size();
}

void GameEventMgr::CleanUp(LayerEnum layer) {
    const int64_t low = static_cast<int64_t>(layer) * TEventLayer::maxEventCount;
    // For UI_EVT the band runs from 65,536 to 131,072. The upper end is included because subscribe
    // accepts key 65,536.
    const int64_t high = low + TEventLayer::maxEventCount;
    // Erasing inside the range-for would invalidate its iterator, so the keys are gathered first.
    std::vector<int32_t> doomed;
    for (const auto& [m, wrap] : mAllListenerMap) {
        if (m >= low && m <= high) {
            doomed.push_back(m);
        }
    }
    for (int32_t m : doomed) {
        mAllListenerMap.erase(m);
    }
}

void GameEventMgr::CleanUpAll() {
    std::unordered_map<int32_t, std::shared_ptr<ListenerWrap>> fresh;
    fresh.reserve(kInitialCapacity);
    // After the swap the member is already an empty, usable map when the old lists are destroyed
    // at the end of the function.
    mAllListenerMap.swap(fresh);
}

}  // namespace pellorks
