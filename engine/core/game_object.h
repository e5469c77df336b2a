#pragma once
// Game objects: a name, a tag, an active flag, a transform with ordered children, components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace bk {

class Component;
class GameObject;
class Scene;

// Position, scale and rotation (about z, degrees) relative to the parent; ordered children.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition = {};
    Vec3 localScale = {1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;

    // World-space values composed through the parents (2D: scale, rotate, translate).
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    Transform* parent() const;
    // worldPositionStays keeps the world position (and ignores scale/rotation differences).
    void setParent(Transform* parent, bool worldPositionStays = false);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Finds a descendant by path ("MessageWindow/Text"); inactive children included.
    Transform* find(const std::string& path) const;
    Transform* root() const;
    bool isChildOf(const Transform& other) const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scene;
    static std::vector<std::unique_ptr<GameObject>>* containerOf(Transform* parent, Scene* scene);
    GameObject* owner_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

class GameObject final : public Object {
  public:
    ~GameObject() override;

    // Creates an object in the scene being built or the active scene, or under `parent`.
    static GameObject* create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Creates a template: lives outside every scene, is never updated or drawn, and its
    // fields can be read without instantiating it.
    static GameObject* createTemplate(const std::string& name);
    // A template of the scene being built (or of the active scene): it is destroyed when that
    // scene is torn down, so that a scene built again and again does not pile up its
    // templates. Process-wide templates (content read once) use createTemplate.
    static GameObject* createSceneTemplate(const std::string& name);
    // Deep copy of `original` (components cloned, Refs inside the copy re-pointed).
    // The copy is active like the original; awake/onEnable run inside this call when the
    // copy is active in the hierarchy.
    static GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(const std::string& tag) const { return tag_ == tag; }
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every parent active, alive, and in a live scene. Kept as a flag that every
    // change of those (setActive, a new parent, a scene going live, death) brings up to date,
    // since the frame asks it of every object many times.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    bool isTemplate() const;
    Scene* scene() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* addComponentClone(const Component& original);

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (c && !c->destroyed()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (c && !c->destroyed()) {
                if (auto* t = dynamic_cast<T*>(c.get())) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    // Depth-first pre-order, this object first. includeInactive as in the engine we mirror.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every handler `name` on this object's components. A missing receiver is fine.
    void sendMessage(const std::string& name, const MessageArg& arg = {});
    // The same for this object and all its descendants (inactive included).
    void broadcastMessage(const std::string& name, const MessageArg& arg = {});
    // A reply from the platform side: only handlers registered as platform replies.
    bool deliverPlatformReply(const std::string& method, const std::string& arg);

    // Finds an active object by exact name (a path "A/B" is walked from a root).
    static GameObject* find(const std::string& name);
    static GameObject* findWithTag(const std::string& tag);
    static std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag);

  private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    explicit GameObject(std::string name);
    GameObject(const GameObject& other);  // used by instantiate: fields only

    void attach(std::unique_ptr<Component> c);
    // Works activeInHierarchy out again from this object's own state and its parent's flag (or
    // its scene); when it changed, the children's too. Every object's flag is right before and
    // after, so a change needs only the subtree under the object that changed.
    void refreshActive();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    Transform transform_;
    Transform* parent_ = nullptr;
    Scene* scene_ = nullptr;        // set on roots; children ask their root
    std::uint64_t ownerScene_ = 0;  // a scene template's scene (its serial), else 0
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* t = getComponent<T>()) {
        return t;
    }
    for (const auto& ch : transform_.children_) {
        if (ch->destroyed()) {
            continue;
        }
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* t : getComponents<T>()) {
        out.push_back(t);
    }
    for (const auto& ch : transform_.children_) {
        if (ch->destroyed()) {
            continue;
        }
        for (T* t : ch->getComponentsInChildren<T>(includeInactive)) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* g = this; g != nullptr;
         g = g->parent_ ? &g->parent_->gameObject() : nullptr) {
        if (T* t = g->getComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace bk
