#pragma once
// Components: behaviour attached to a game object, with the engine's life cycle.
//
// Derive through ComponentT<Self> (or ComponentT<Self, Base>) so that templates can be cloned:
//   class Door : public bk::ComponentT<Door> { void update() override; };
// Message handlers, routines by name and platform replies are registered as member functions,
// so a clone made by copy calls its own members, never the template's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/message.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace bk {

class GameObject;
class Transform;

// Maps objects of a template hierarchy to their copies, so a clone can re-point its Refs.
class RefRemap {
  public:
    void add(const Object* from, Object* to) { map_[from] = to; }
    Object* find(const Object* from) const {
        auto it = map_.find(from);
        return it == map_.end() ? nullptr : it->second;
    }
    // Re-points `ref` at the copy when its target lies inside the copied hierarchy.
    template <class T>
    void operator()(Ref<T>& ref) const {
        if (T* t = ref.get()) {
            if (Object* o = find(static_cast<const Object*>(t))) {
                ref = Ref<T>(dynamic_cast<T*>(o));
            }
        }
    }

    template <class T>
    void operator()(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs) {
            (*this)(r);
        }
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

class Component : public Object {
  public:
    using MessageFn = std::function<void(Component&, const MessageArg&)>;
    using RoutineFn = std::function<Routine(Component&, const MessageArg&)>;
    using ReplyFn = std::function<void(Component&, const std::string&)>;

    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // Rises with every component registered: the order the engine visits components in.
    uint64_t creationOrder() const { return creationOrder_; }

    template <class T>
    T* getComponent() const;

    // Life cycle (see ARCHITECTURE.md: awake, onEnable, start, update, lateUpdate, onDisable,
    // onDestroy). Application events go to every active component.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    virtual std::unique_ptr<Component> clone() const = 0;
    // Re-point Refs that lead into the copied hierarchy (called on the copy after cloning).
    virtual void remapRefs(const RefRemap& /*remap*/) {}

    // Messages by name.
    bool hasMessageHandler(const std::string& name) const;
    // Calls this component's handler; false when it has none.
    bool receiveMessage(const std::string& name, const MessageArg& arg = {});
    bool hasPlatformReply(const std::string& name) const;
    bool receivePlatformReply(const std::string& name, const std::string& arg);

    // Routines.
    RoutineHandle startRoutine(Routine routine);
    RoutineHandle startRoutine(const std::string& name, const MessageArg& arg = {});
    void stopRoutine(const RoutineHandle& handle);
    void stopRoutine(const std::string& name);
    void stopAllRoutines();

    // Delayed calls by name (scaled time), calling the message handler of that name.
    void invoke(const std::string& name, float delaySeconds);
    void invokeRepeating(const std::string& name, float delaySeconds, float repeatSeconds);
    void cancelInvoke();
    void cancelInvoke(const std::string& name);
    bool isInvoking() const;
    bool isInvoking(const std::string& name) const;

  protected:
    Component();
    Component(const Component& other);

    void registerMessage(std::string name, MessageFn fn);
    void registerRoutine(std::string name, RoutineFn fn);
    void registerPlatformReply(std::string name, ReplyFn fn);

    // Member-function forms, e.g. onMessage("UseTool", &Tool::useTool).
    template <class D>
    void onMessage(std::string name, void (D::*method)()) {
        registerMessage(std::move(name), [method](Component& c, const MessageArg&) {
            (static_cast<D&>(c).*method)();
        });
    }
    template <class D>
    void onMessage(std::string name, void (D::*method)(const MessageArg&)) {
        registerMessage(std::move(name), [method](Component& c, const MessageArg& a) {
            (static_cast<D&>(c).*method)(a);
        });
    }
    template <class D>
    void onMessage(std::string name, void (D::*method)(int)) {
        registerMessage(std::move(name), [method](Component& c, const MessageArg& a) {
            (static_cast<D&>(c).*method)(a.asInt());
        });
    }
    template <class D>
    void onMessage(std::string name, void (D::*method)(const std::string&)) {
        registerMessage(std::move(name), [method](Component& c, const MessageArg& a) {
            (static_cast<D&>(c).*method)(a.asString());
        });
    }
    template <class D>
    void onRoutine(std::string name, Routine (D::*method)()) {
        registerRoutine(std::move(name), [method](Component& c, const MessageArg&) {
            return (static_cast<D&>(c).*method)();
        });
    }
    template <class D>
    void onRoutine(std::string name, Routine (D::*method)(const MessageArg&)) {
        registerRoutine(std::move(name), [method](Component& c, const MessageArg& a) {
            return (static_cast<D&>(c).*method)(a);
        });
    }
    template <class D>
    void onPlatformReply(std::string name, void (D::*method)(const std::string&)) {
        registerPlatformReply(std::move(name), [method](Component& c, const std::string& a) {
            (static_cast<D&>(c).*method)(a);
        });
    }
    template <class D>
    void onPlatformReply(std::string name, void (D::*method)()) {
        registerPlatformReply(std::move(name), [method](Component& c, const std::string&) {
            (static_cast<D&>(c).*method)();
        });
    }

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not yet
    uint64_t creationOrder_ = 0;
    size_t registrySlot_ = SIZE_MAX;
    std::unordered_map<std::string, MessageFn> messages_;
    std::unordered_map<std::string, RoutineFn> routines_;
    std::unordered_map<std::string, ReplyFn> replies_;
};

template <class Self, class Base = Component>
class ComponentT : public Base {
  public:
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Self>(static_cast<const Self&>(*this));
    }

  protected:
    ComponentT() = default;
    ComponentT(const ComponentT&) = default;
};

}  // namespace bk

#include "engine/core/game_object.h"
