#pragma once
// Scenes by name and build index, built by registered builder functions.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bk {

class GameObject;

class Scene {
  public:
    enum class Kind { Normal, Kept, Templates };

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Kind kind() const { return kind_; }
    // Live scenes update and draw; a scene being built in the background is not live yet.
    bool live() const { return live_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    std::vector<GameObject*> rootObjects() const;

  private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    Kind kind_ = Kind::Normal;
    bool live_ = false;
    std::uint64_t serial_ = nextSerial();  // never reused, unlike the scene's address
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::function<void()>> laterSteps_;  // its build's parts left to later frames
    static std::uint64_t nextSerial();
    // The scene starts to update and draw: its objects become active in the hierarchy.
    void goLive();
};

// A background scene load.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    const std::string& sceneName() const { return scene_; }

  private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    std::string scene_;
    int framesLoaded_ = 0;
    bool built_ = false;
    std::unique_ptr<Scene> staged_;
};

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;
    using SceneChanged = std::function<void(const std::string& previous, const std::string& next)>;

    static void registerScene(const std::string& name, int buildIndex, Builder builder);
    static bool hasScene(const std::string& name);
    static int sceneCount();
    static std::string sceneNameAt(int buildIndex);

    // Single mode: the scene replaces the current one at this frame's activation step.
    // An unknown scene is logged and nothing happens (returns false).
    static bool loadScene(const std::string& name);
    static bool loadScene(int buildIndex);
    // Builds the scene in the background over a few frames; progress holds at 0.9 until
    // allowSceneActivation; isDone turns true only after activation. Unknown: nullptr, logged.
    // While an earlier background load has not activated, a later one is refused: nullptr,
    // logged; the earlier one goes on and its waiters resume when it is done.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    // Loads at once (start-up and tests).
    static bool loadSceneNow(const std::string& name);

    static Scene* activeScene();
    static std::string activeSceneName();
    // The scene that GameObject::create puts new roots into.
    static Scene* targetScene();

    static int addActiveSceneChanged(SceneChanged fn);
    static void removeActiveSceneChanged(int id);

    // How many frames a background load takes to reach 0.9 (tests set it).
    static void setLoadFrames(int frames);
    // A background load builds its scene only once `ready(name)` answers true (the game paints
    // a scene's art ahead, a little each frame, so that building it drops no frame); until then
    // its progress holds below 0.9. Cleared by reset().
    static void setBuildGate(std::function<bool(const std::string& scene)> ready);

    // Inside a builder: leaves `step` (more of the scene being built) to a later frame. A
    // background load runs one step a frame, in the order they were left, once the gate lets
    // it, and reaches 0.9 only when none is left; loadSceneNow runs them all at once. A
    // background load starts its build in its first frame the gate lets it, so that its steps
    // fit in the frames it takes anyway.
    static void buildLater(std::function<void()> step);

    // Frame loop: advance background loads and activate a due scene.
    static void processLoads();
    static void reset();
    static Scene& keptScene();
    static Scene& templateScene();

  private:
    static std::unique_ptr<Scene> buildStaged(const std::string& name);
    // Runs the next step left by the build of `s`; false when none was left.
    static bool runLaterStep(Scene& s);
};

}  // namespace bk
