#pragma once
// Templates the publisher layer loads by resource path (the store dialog), as a phone build
// would load them from its resources folder. The scenes register how each is built; a
// template is built once per world and then copied.

#include <functional>
#include <string>

#include "engine/core/game_object.h"

namespace pellorks {

// The builders of the templates, by resource path, and the templates they built.
class ServiceResources {
  public:
    using Builder = std::function<bk::GameObject*()>;  // returns a new template object

    // Says how the template at `path` is built, forgetting an earlier builder and its template.
    static void setBuilder(const std::string& path, Builder builder);
    // The template at `path`, built on first use; null (logged) when nothing builds it.
    static bk::GameObject* load(const std::string& path);
    // Forgets every builder and template.
    static void clear();
};

}  // namespace pellorks
