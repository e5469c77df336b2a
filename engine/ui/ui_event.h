#pragma once
// A widget event (click, value changed) with two kinds of listener:
//  - bound messages: a component and a message name, called through the component's message
//    handlers. They are copied with the widget and re-pointed when a template is instantiated,
//    so a row's button calls the row's own component, never the template's.
//  - listener functions, added at run time; like run-time listeners elsewhere they belong to
//    the widget they were added to and are not copied.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"

namespace bk {

template <class... Args>
class UiEvent {
  public:
    using Fn = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : bound_(other.bound_) {}
    UiEvent& operator=(const UiEvent& other) {
        bound_ = other.bound_;
        functions_.clear();
        return *this;
    }

    int addListener(Fn fn) {
        int id = nextId_++;
        functions_.push_back({id, std::move(fn)});
        return id;
    }
    void removeListener(int id) {
        for (auto it = functions_.begin(); it != functions_.end(); ++it) {
            if (it->first == id) {
                functions_.erase(it);
                return;
            }
        }
    }
    // Calls `message` on `target` when the event fires. Without `argument`, an event that
    // carries one value (a toggle's state) passes that value; otherwise `argument` is passed.
    void bindMessage(Component* target, std::string message, MessageArg argument = {}) {
        bound_.push_back({Ref<Component>(target), std::move(message), std::move(argument)});
    }
    // Drops every listener function and every bound message.
    void removeAllListeners() {
        functions_.clear();
        bound_.clear();
    }
    int listenerCount() const { return static_cast<int>(functions_.size() + bound_.size()); }

    void invoke(Args... args) const {
        auto bound = bound_;
        auto functions = functions_;
        for (auto& b : bound) {
            if (Component* c = b.target.get()) {
                MessageArg arg = b.argument;
                if constexpr (sizeof...(Args) == 1) {
                    if (arg.empty()) {
                        arg = toArg(args...);
                    }
                }
                c->receiveMessage(b.message, arg);
            }
        }
        for (auto& [id, fn] : functions) {
            fn(args...);
        }
    }

    void remapRefs(const RefRemap& remap) {
        for (auto& b : bound_) {
            remap(b.target);
        }
    }

  private:
    template <class T>
    static MessageArg toArg(const T& value) {
        if constexpr (std::is_constructible_v<MessageArg, T>) {
            return MessageArg(value);
        } else {
            return MessageArg();
        }
    }
    struct Bound {
        Ref<Component> target;
        std::string message;
        MessageArg argument;
    };
    std::vector<Bound> bound_;
    std::vector<std::pair<int, Fn>> functions_;
    int nextId_ = 1;
};

}  // namespace bk
