#pragma once
// Type tests for the frame's hot loops. Building a frame asks every component of every object
// "are you a graphic, a mask, a layout, a canvas?" several times over, and a failed
// dynamic_cast walks the class tree comparing type names each time. The answer depends only on
// the component's class, so it is worked out once per class and kept.
//
//   if (auto* g = bk::componentAs<Graphic>(c)) { ... }
//   if (auto* m = bk::findComponent<RectMask>(object)) { ... }

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace bk {

// `c` as a T, or null: the same answer as dynamic_cast<T*>(c).
template <class T>
T* componentAs(Component* c) {
    if (c == nullptr) {
        return nullptr;
    }
    // Keyed by the class's type_info object: two objects for one class (across shared
    // libraries) only cost a second entry.
    static thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it == known.end()) {
        it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    }
    if (!it->second) {
        return nullptr;
    }
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);  // known to be a T: no second walk of the class tree
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component (CustomDrawer)
    }
}

// The first live component of that type on the object, as GameObject::getComponent<T>.
template <class T>
T* findComponent(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (c && !c->destroyed()) {
            if (T* t = componentAs<T>(c.get())) {
                return t;
            }
        }
    }
    return nullptr;
}

}  // namespace bk
