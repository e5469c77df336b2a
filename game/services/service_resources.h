#pragma once
// Templates the publisher layer loads by resource path (the store dialog), as a phone build
// would load them from its resources folder. The scenes register how each is built; a
// template is built once per world and then copied.

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace pellorks {

class ServiceResources {
  public:
    using Builder = std::function<bk::GameObject*()>;  // returns a new template object

    static void setBuilder(const std::string& path, Builder builder);
    // The template at `path`, built on first use; null (logged) when nothing builds it.
    static bk::GameObject* load(const std::string& path);
    static void clear();
};

}  // namespace pellorks
