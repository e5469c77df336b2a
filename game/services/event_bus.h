#pragma once
// The publisher layer's event bus: listeners by (layer, key), called in subscription order.
//
//   auto fn = pellorks::OnEvent::of(this, &SoundPauseComponents::SEND_GAME_PAUSE);
//   GameEventMgr::Instance().Subscribe(TGlobalEvents::PAUSE_GAME, fn, LayerEnum::AUDIO_EVT);
//   GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, LayerEnum::AUDIO_EVT, {});
//
// Each layer owns a band of 65,536 keys: the map key of (layer, k) is layer * 65,536 + k, and
// listeners receive that map key, not k. A key above 65,536 is refused with a warning (65,536
// itself is accepted, and shares its map key with key 0 of the next layer).
//
// The walk of one Send is re-entrant: a listener may unsubscribe itself (the walk goes on with
// the next one) or subscribe another (appended, and called in the same walk). A listener that
// throws ends that Send and the error reaches its caller.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/services/singleton.h"

namespace pellorks {

// The layers of the bus; each owns a band of maxEventCount keys.
class TEventLayer {
  public:
    // Keys per layer: the width of one layer's band of map keys.
    static constexpr int32_t maxEventCount = 65536;
    // Who listens: the engine, windows, sound, play, or the publisher layer itself.
    enum class LayerEnum : int32_t {
        KERNEL_EVT = 0,
        UI_EVT = 1,
        AUDIO_EVT = 2,
        GAMEPLAY_EVT = 3,
        PELLORKS_INTERNAL = 4,
    };
};
// Short name for the layers.
using LayerEnum = TEventLayer::LayerEnum;

// The events the whole game sends: pause and resume, a language change, purchase records.
enum class TGlobalEvents : int32_t {
    PAUSE_GAME = 1000,
    LIVE_GAME = 1001,
    UI_LOCALIZE = 1002,
    RECORD_PURCHASE_REQUEST = 1003,
    RECORD_PURCHASE_PURCHASE_SUCCESS = 1004,
    RECORD_PURCHASE_PURCHASE_FAIL = 1005,
    RECORD_PURCHASE_PURCHASE_SUCCESSONLY = 1006,
};
// The enumeration's name of a value ("PAUSE_GAME"), or its number when it has none.
std::string toString(TGlobalEvents key);

// One parameter of an event (the purchase records pass texts and a price).
using EventParam = std::variant<std::monostate, bool, int32_t, float, std::string>;
using EventParams = std::vector<EventParam>;

// A listener: a method of an object, or any function. Two listeners made separately for the
// same method of the same object are equal; a function is equal only to copies of itself.
// A listener on an engine object does nothing once that object is destroyed.
class OnEvent {
  public:
    // The function called with the map key and the event's parameters.
    using Fn = std::function<void(int32_t mapKey, const EventParams& params)>;

    OnEvent() = default;
    // A listener that calls `fn`; equal only to its own copies.
    explicit OnEvent(Fn fn);

    // A listener that calls `method` on `object`; it goes quiet once an engine object is destroyed.
    template <class C>
    static OnEvent of(C* object, void (C::*method)(int32_t, const EventParams&)) {
        OnEvent e;
        e.target_ = std::make_shared<MethodTarget<C>>(object, method);
        return e;
    }

    // Calls the listener, unless it is empty or its object has gone.
    void operator()(int32_t mapKey, const EventParams& params) const;
    // False for a listener made empty.
    explicit operator bool() const { return static_cast<bool>(target_); }
    friend bool operator==(const OnEvent& a, const OnEvent& b);

  private:
    struct Target {
        virtual ~Target() = default;
        // Whether both targets call the same thing.
        virtual bool equals(const Target& other) const = 0;
        // Calls the target.
        virtual void call(int32_t mapKey, const EventParams& params) const = 0;
    };
    template <class C>
    struct MethodTarget final : Target {
        // Watches `o` when it is an engine object, so a destroyed one is never called.
        MethodTarget(C* o, void (C::*m)(int32_t, const EventParams&)) : object(o), method(m) {
            if constexpr (std::is_base_of_v<bk::Object, C>) {
                life = o;
            }
        }
        bool equals(const Target& other) const override {
            const auto* o = dynamic_cast<const MethodTarget<C>*>(&other);
            return o != nullptr && o->object == object && o->method == method;
        }
        void call(int32_t mapKey, const EventParams& params) const override {
            if constexpr (std::is_base_of_v<bk::Object, C>) {
                if (!life) {
                    return;  // its object is gone
                }
            }
            (object->*method)(mapKey, params);
        }
        // The object and method called; a weak handle on the object when it is an engine object.
        C* object;
        void (C::*method)(int32_t, const EventParams&);
        bk::Ref<bk::Object> life;
    };
    struct FunctionTarget;
    std::shared_ptr<const Target> target_;
};

// The receivers' side: subscribe and unsubscribe one's handlers.
class IGameEventReceiver {
  public:
    virtual ~IGameEventReceiver() = default;
    // Subscribes this receiver's handlers.
    virtual void RegisterEvents() = 0;
    // Unsubscribes them again.
    virtual void UnRegisterEvents() = 0;
};

// Settings of the bus; there are none.
class TGameEventMgrSettings {};

// The one bus of the process (GameEventMgr::Instance()).
class GameEventMgr : public Singleton<GameEventMgr> {
  public:
    // The listeners of one map key, in subscription order.
    class ListenerWrap {
      public:
        // False when an equal listener is already there.
        bool Add(const OnEvent& fn);
        // Removes the first equal listener.
        void Remove(const OnEvent& fn);
        // Calls every listener; false when no listener was ever added.
        bool Fire(int32_t mapKey, const EventParams& params);
        // Listeners now in the list.
        int size() const;

      private:
        struct Node {
            // One listener in the list; unlinked nodes stay alive while a walk still holds them.
            OnEvent fn;
            std::shared_ptr<Node> next;
            Node* prev = nullptr;
            bool linked = true;
        };
        struct List {
            // Both ends of the list.
            std::shared_ptr<Node> first;
            Node* last = nullptr;
        };
        std::unique_ptr<List> mEventList;  // made by the first Add
    };

    // Adds `fn` for (layer, key); false when an equal listener is there or the key is refused.
    template <class K>
    bool Subscribe(K key, const OnEvent& fn, LayerEnum layer) {
        return subscribe(toKey(key), keyText(key), fn, layer);
    }
    // Removes the listener equal to `fn` from (layer, key); nothing when there is none.
    template <class K>
    void Unsubscribe(K key, const OnEvent& fn, LayerEnum layer) {
        unsubscribe(toKey(key), fn, layer);
    }
    // True when a listener list existed for (layer, key), even an empty one.
    template <class K>
    bool Send(K key, LayerEnum layer, const EventParams& params = EventParams()) {
        return send(toKey(key), keyText(key), layer, params);
    }
    // Removes every listener list of the layer's band (both ends included).
    void CleanUp(LayerEnum layer);
    // Removes the listener lists of every layer.
    void CleanUpAll();
    // Nothing to set up: the bus is ready when made.
    void InitModule() {}

    // Listeners now subscribed for (layer, key); 0 when there is no list.
    template <class K>
    int listenerCount(K key, LayerEnum layer) const {
        return count(toKey(key), layer);
    }

  private:
    friend class SingletonCreator;
    GameEventMgr();

    template <class K>
    static int32_t toKey(K key) {
        static_assert(std::is_enum_v<K> || std::is_integral_v<K>,
                      "event keys are enumerations or integers");
        return static_cast<int32_t>(key);
    }
    template <class K>
    static std::string keyText(K key) {
        if constexpr (std::is_same_v<K, TGlobalEvents>) {
            return toString(key);
        } else {
            return std::to_string(static_cast<int64_t>(key));
        }
    }
    static int32_t mapKey(int32_t key, LayerEnum layer);

    bool subscribe(int32_t key, const std::string& text, const OnEvent& fn, LayerEnum layer);
    void unsubscribe(int32_t key, const OnEvent& fn, LayerEnum layer);
    bool send(int32_t key, const std::string& text, LayerEnum layer, const EventParams& params);
    int count(int32_t key, LayerEnum layer) const;

    // Shared, so that a wrap being walked outlives a clean-up made by one of its listeners.
    std::unordered_map<int32_t, std::shared_ptr<ListenerWrap>> mAllListenerMap;
};

}  // namespace pellorks
