/*
 * Gives each object, copies included, a fresh id counted from 1, and ends its life token on
 * destruction.
 */
#include "engine/core/object.h"

#include <atomic>

namespace bk {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++), life_(std::make_shared<LifeToken>()) {}
Object::Object(const Object& /*other*/) : Object() {}
Object::~Object() {
    life_->alive = false;
}

}  // namespace bk
