#pragma once
// Base of everything with an identity that can be destroyed: game objects and components.

#include <cstdint>
#include <memory>
#include <string>

namespace bk {

// Shared between an object and every weak handle to it; flips once the object is gone.
struct LifeToken {
    bool alive = true;
};

class Object {
  public:
    virtual ~Object();
    Object(Object&&) = delete;
    Object& operator=(const Object&) = delete;
    Object& operator=(Object&&) = delete;

    uint64_t instanceId() const { return id_; }
    // True once destroy() was asked for; the object stays readable until the frame's
    // destruction step, after which every Ref to it reads null.
    bool destroyed() const { return destroyRequested_; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }

  protected:
    Object();
    // A copy is a new object: new identity, new life.
    Object(const Object& other);
    void markDestroyRequested() { destroyRequested_ = true; }
    void markDead() { life_->alive = false; }
    friend class Engine;
    friend class GameObject;

  private:
    uint64_t id_;
    std::shared_ptr<LifeToken> life_;
    bool destroyRequested_ = false;
};

}  // namespace bk
