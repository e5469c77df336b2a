#pragma once
// A kind of component whose every instance is kept in one list, so that the frame can visit
// them (the cameras, the canvases) without walking every component of the world:
//
//   class Camera : public ComponentT<Camera, ListedComponent<Camera>> { ... };
//   for (Camera* c : Camera::instances()) { ... }
//
// Templates and inactive ones are listed too; callers pick the live ones.

#include <algorithm>
#include <vector>

#include "engine/core/component.h"

namespace bk {

template <class T>
class ListedComponent : public Component {
  public:
    // Every instance that exists, in no promised order.
    static std::vector<T*> instances() {
        std::vector<T*> out;
        out.reserve(list().size());
        for (Component* c : list()) {
            out.push_back(static_cast<T*>(c));
        }
        return out;
    }

  protected:
    ListedComponent() { list().push_back(this); }
    ListedComponent(const ListedComponent& other) : Component(other) { list().push_back(this); }
    ~ListedComponent() override {
        auto& all = list();
        all.erase(std::remove(all.begin(), all.end(), this), all.end());
    }

  private:
    // Never freed: components of the world's own statics are destroyed at exit, after every
    // function-local static made later than the world.
    static std::vector<Component*>& list() {
        static auto* all = new std::vector<Component*>();
        return *all;
    }
};

}  // namespace bk
