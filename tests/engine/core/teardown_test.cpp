// Objects that go away another way between a deferred destroy and the end of the frame, and
// objects that are made while a scene is being torn down.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {
// Shared by the probes of each test here, with entries such as "row0.onDestroy". SetUp() empties
// it so that counts do not carry over.
std::vector<std::string> journal;

int count(const std::string& entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Journals its object's name, which is set before the component wakes.
class Probe : public ComponentT<Probe> {
  public:
    void awake() override { note(".awake"); }
    void onEnable() override { note(".onEnable"); }
    void onDisable() override { note(".onDisable"); }
    void onDestroy() override { note(".onDestroy"); }

  private:
    // The name is read at the moment of the step, so the object must still have it in onDestroy().
    void note(const char* step) const { journal.push_back(name() + step); }
};

// Like a shop window's list: the rows are dropped whenever the window closes.
class RowList : public ComponentT<RowList> {
  public:
    void onDisable() override {
        // Counts on destroy() being deferred. If a row left the list at once, childCount() would
        // shrink under the loop and every second row would be skipped.
        for (int i = 0; i < transform().childCount(); ++i) {
            Engine::destroy(&transform().child(i)->gameObject());
        }
    }
};

// Takes another object with it when it goes.
class TakesAlong : public ComponentT<TakesAlong> {
  public:
    Ref<GameObject> other;
    // The Ref is read only now, so it reflects whether the other object still exists at this
    // point.
    void onDestroy() override { Engine::destroy(other.get()); }
};

// Leaves something behind while it is switched off and destroyed.
class LeavesBehind : public ComponentT<LeavesBehind> {
  public:
    // Creates an object in the middle of a teardown. Its Probe then journals whether that
    // latecomer gets a complete life too.
    void onDisable() override { spawn("FromDisable"); }
    void onDestroy() override { spawn("FromDestroy"); }

  private:
    static void spawn(const std::string& name) { GameObject::create(name)->addComponent<Probe>(); }
};

// The rows are children of the window and are named row0, row1 and so on, the names
// expectRowsGone() looks for. The caller gets a plain pointer that owns nothing.
GameObject* windowWithRows(const std::string& name, int rows) {
    GameObject* window = GameObject::create(name);
    window->addComponent<RowList>();
    for (int i = 0; i < rows; ++i) {
        GameObject::create("row" + std::to_string(i), &window->transform())->addComponent<Probe>();
    }
    return window;
}

class Teardown : public ::testing::Test {
  protected:
    void SetUp() override {
        journal.clear();
        // Hub has a single root without added components, so whatever else is found after a change
        // to it came from the old scene.
        SceneManager::registerScene("Hub", 1, [](Scene&) { GameObject::create("HubRoot"); });
    }
    // Every row destroyed exactly once and its handle null.
    static void expectRowsGone(const std::vector<Ref<GameObject>>& rows) {
        // The index doubles as the row's name, so the list must be in creation order, as rowsOf()
        // delivers it.
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(rows[i]) << "row " << i;
            EXPECT_EQ(count("row" + std::to_string(i) + ".onDestroy"), 1) << "row " << i;
        }
    }
    // Take these before the teardown: a Ref turns null when its object goes, while a plain pointer
    // would be left dangling.
    static std::vector<Ref<GameObject>> rowsOf(GameObject& window) {
        std::vector<Ref<GameObject>> out;
        for (int i = 0; i < window.transform().childCount(); ++i) {
            out.emplace_back(&window.transform().child(i)->gameObject());
        }
        return out;
    }
    testkit::TestWorld world;
};
}  // namespace

// The rows are claimed twice: the scene teardown removes them with their window, and RowList
// queues them when the window is switched off. Each must still get a single onDestroy.
TEST_F(Teardown, RowsDroppedByAWindowOpenDuringASceneChange) {
    SceneManager::registerScene("Shop", 0, [](Scene&) { windowWithRows("Window", 3); });
    ASSERT_TRUE(SceneManager::loadSceneNow("Shop"));
    auto rows = rowsOf(*GameObject::find("Window"));
    ASSERT_EQ(rows.size(), 3u);
    // Drops the entries from loading, so the journal holds only what the scene change causes.
    journal.clear();
    // The request is carried out in the steps below, so the window is still open and enabled at
    // this point.
    SceneManager::loadScene("Hub");
    world.step(2);
    expectRowsGone(rows);
    EXPECT_EQ(SceneManager::activeSceneName(), "Hub");
    EXPECT_NE(GameObject::find("HubRoot"), nullptr);
}

// "Taker" asks for the destruction of a root that the same teardown has yet to reach, so "other"
// is wanted by both the queue and the scene.
TEST_F(Teardown, OnDestroyThatDestroysAnotherRootDuringASceneChange) {
    SceneManager::registerScene("Shop", 0, [](Scene&) {
        GameObject* other = GameObject::create("other");
        other->addComponent<Probe>();
        // Roots are torn down last first: this one goes before "other".
        GameObject::create("Taker")->addComponent<TakesAlong>()->other = other;
    });
    ASSERT_TRUE(SceneManager::loadSceneNow("Shop"));
    Ref<GameObject> other(GameObject::find("other"));
    journal.clear();
    SceneManager::loadScene("Hub");
    world.step(2);
    EXPECT_FALSE(other);
    EXPECT_EQ(count("other.onDestroy"), 1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Hub");
}

TEST_F(Teardown, RowsDroppedWhenTheirWindowIsDestroyedImmediately) {
    GameObject* window = windowWithRows("Window", 3);
    // Belongs to neither the window nor its list, so it shows that clearing the rows takes nothing
    // else along.
    GameObject::create("bystander")->addComponent<Probe>();
    auto rows = rowsOf(*window);
    journal.clear();
    // The window goes now, and its onDisable queues the rows while they are being destroyed with
    // it. The steps afterwards let the queue meet rows that no longer exist.
    Engine::destroyImmediate(window);
    world.step(2);
    expectRowsGone(rows);
    EXPECT_EQ(count("bystander.onDestroy"), 0);
    EXPECT_NE(GameObject::find("bystander"), nullptr);
}

TEST_F(Teardown, ChildDestroyedThenItsParentDestroyedAtOnce) {
    GameObject* parent = GameObject::create("Parent");
    GameObject* child = GameObject::create("row0", &parent->transform());
    child->addComponent<Probe>();
    std::vector<Ref<GameObject>> rows{Ref<GameObject>(child)};
    // Order matters: the child is put in the queue first, then goes at once with its parent, so
    // the queue holds an object that is gone before its turn.
    Engine::destroy(child);
    Engine::destroyImmediate(parent);
    world.step(2);
    expectRowsGone(rows);
    // The queue carries on with the objects it still holds.
    GameObject* later = GameObject::create("Later");
    Ref<GameObject> laterRef(later);
    Engine::destroy(later);
    world.step();
    EXPECT_FALSE(laterRef);
}

TEST_F(Teardown, ObjectsMadeWhileASceneIsTornDownLiveTheirWholeLife) {
    SceneManager::registerScene(
        "Old", 0, [](Scene&) { GameObject::create("Leaver")->addComponent<LeavesBehind>(); });
    ASSERT_TRUE(SceneManager::loadSceneNow("Old"));
    journal.clear();
    SceneManager::loadScene("Hub");
    world.step(2);
    // One object is made in onDisable and one in onDestroy. Both must wake, be enabled, and then
    // be switched off and destroyed with the old scene, once each, without reaching Hub.
    for (std::string name : {"FromDisable", "FromDestroy"}) {
        for (std::string step : {".awake", ".onEnable", ".onDisable", ".onDestroy"}) {
            EXPECT_EQ(count(name + step), 1) << name + step;
        }
        EXPECT_EQ(GameObject::find(name), nullptr) << name;
    }
    ASSERT_NE(SceneManager::activeScene(), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "Hub");
    // The one root is HubRoot; a second would be an object that slipped over from the old scene.
    EXPECT_EQ(SceneManager::activeScene()->rootObjects().size(), 1u);
    EXPECT_EQ(Engine::componentCount(), 0);
}

namespace {
// Waits on a background load from an object kept across scenes.
class LoadWaiter : public ComponentT<LoadWaiter> {
  public:
    std::shared_ptr<AsyncOperation> op;
    bool resumed = false;
    // Stores the operation before starting, because waitForIt() reads the member. A null operation
    // is allowed and counts as nothing to wait for.
    void watch(std::shared_ptr<AsyncOperation> o) {
        op = std::move(o);
        startRoutine(waitForIt());
    }

  private:
    Routine waitForIt() {
        co_await wait(op);
        resumed = true;
    }
};
}  // namespace

TEST_F(Teardown, ASecondBackgroundLoadIsRefusedWhileTheFirstIsHeld) {
    SceneManager::registerScene("First", 2, [](Scene&) { GameObject::create("FirstRoot"); });
    SceneManager::registerScene("Second", 3, [](Scene&) { GameObject::create("SecondRoot"); });
    // Makes a background load take two frames, so that the steps below can be counted out.
    SceneManager::setLoadFrames(2);
    GameObject* keeper = GameObject::create("Keeper");
    // The waiters must outlive the change to "First", or there would be nobody left to record that
    // the wait ended.
    Engine::keepAcrossScenes(keeper);
    auto* firstWaiter = keeper->addComponent<LoadWaiter>();
    auto* secondWaiter = keeper->addComponent<LoadWaiter>();

    auto first = SceneManager::loadSceneAsync("First");
    ASSERT_TRUE(first);
    // Set before the first step, so the load cannot activate its scene before the test looks.
    first->allowSceneActivation = false;
    firstWaiter->watch(first);
    // Five steps are more than the two load frames, yet progress stays at 0.9: the load is ready
    // and held back by the flag alone.
    world.step(5);
    ASSERT_FLOAT_EQ(first->progress(), 0.9f);

    auto second = SceneManager::loadSceneAsync("Second");
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(Log::contains("Scene 'Second' couldn't be loaded"));
    secondWaiter->watch(second);
    world.step();
    EXPECT_TRUE(secondWaiter->resumed);  // nothing to wait for
    // The refused request has neither finished nor replaced the first load.
    EXPECT_FALSE(firstWaiter->resumed);

    first->allowSceneActivation = true;
    world.step(2);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(firstWaiter->resumed);
    EXPECT_EQ(SceneManager::activeSceneName(), "First");

    // Once the first is done, the next one is taken.
    auto again = SceneManager::loadSceneAsync("Second");
    ASSERT_TRUE(again);
    // Room for the two load frames and the activation, which nothing holds back this time.
    world.step(4);
    EXPECT_TRUE(again->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Second");
}
