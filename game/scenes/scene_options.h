#pragma once
// How the scenes are built for this run: what the scene registry and the scenes that register
// themselves share.

namespace scenes {

// The run's choices every scene builder may look at.
struct SceneOptions {
    bool debug = false;  // debugging tools (free shop, item buttons)
};

}  // namespace scenes
