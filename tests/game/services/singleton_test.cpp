// The two singleton bases: the locked plain one, and the component one that finds its
// component in the scene or makes a kept object for it.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "game/services/singleton.h"
#include "game/services/singleton_mono.h"

namespace pellorks {
namespace {

std::atomic<int> constructed{0};
std::atomic<int> initialised{0};

class Counter : public Singleton<Counter> {
  public:
    void OnSingletonInit() override { ++initialised; }
    int value = 0;

  private:
    friend class pellorks::SingletonCreator;
    Counter() {
        ++constructed;
        // Slow enough that racing threads would all see no instance without the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
};

// Only the creator makes a Counter (a class whose constructor is public is refused when
// its Instance is compiled).
static_assert(!std::is_default_constructible_v<Counter>, "only the creator makes a Counter");

TEST(SingletonTest, OneInstanceForRacingThreadsAndANewOneAfterDispose) {
    bk::testkit::TestWorld world;
    Counter::Dispose();
    constructed = 0;
    initialised = 0;
    std::vector<std::thread> threads;
    std::vector<Counter*> seen(8, nullptr);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &Counter::Instance(); });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(initialised, 1);
    for (Counter* c : seen) {
        EXPECT_EQ(c, seen[0]);
    }
    Counter::Instance().value = 5;
    Counter::Dispose();
    EXPECT_EQ(Counter::Instance().value, 0) << "a fresh instance";
    EXPECT_EQ(constructed, 2);
    Counter::Dispose();
}

class Manager : public bk::ComponentT<Manager, SingletonMono<Manager>> {
  public:
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

namespace nested {
class Deep : public bk::ComponentT<Deep, SingletonMono<Deep>> {};
}  // namespace nested

TEST(SingletonMonoTest, TheSceneCopyIsTakenAsItIsAndNoKeptObjectIsMade) {
    bk::testkit::TestWorld world;
    auto* inScene = bk::GameObject::create("AdsInScene")->addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), inScene);
    EXPECT_EQ(inScene->inits, 0) << "found, not made: no init";
    EXPECT_EQ(inScene->gameObject().name(), "AdsInScene");
    EXPECT_EQ(bk::GameObject::find("[Singleton]Manager"), nullptr);
    EXPECT_EQ(Manager::Instance(), inScene) << "cached";
}

TEST(SingletonMonoTest, AGoneInstanceIsReplacedByAnotherSceneCopyElseByAKeptObject) {
    bk::testkit::TestWorld world;
    bk::SceneManager::registerScene("Empty", 0, [](bk::Scene&) {});
    bk::SceneManager::loadSceneNow("Empty");
    auto* first = bk::GameObject::create("A")->addComponent<Manager>();
    auto* second = bk::GameObject::create("B")->addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);

    bk::destroy(&first->gameObject());
    world.step();
    EXPECT_EQ(Manager::Instance(), second);

    bk::destroy(&second->gameObject());
    world.step();
    Manager* made = Manager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "[Singleton]Manager");
    EXPECT_EQ(made->inits, 1);

    // The made one survives a scene load; the next access still gives it.
    bk::SceneManager::loadSceneNow("Empty");
    world.step();
    EXPECT_EQ(Manager::Instance(), made);
    EXPECT_EQ(made->inits, 1);
}

TEST(SingletonMonoTest, TheObjectIsNamedAfterTheClassWithoutItsNamespace) {
    bk::testkit::TestWorld world;
    EXPECT_EQ(shortClassName<nested::Deep>(), "Deep");
    EXPECT_EQ(nested::Deep::Instance()->gameObject().name(), "[Singleton]Deep");
}

}  // namespace
}  // namespace pellorks
