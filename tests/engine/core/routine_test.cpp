/*
 * Checks how routines start, wait, nest, fail and stop. Runner's coroutines append to its log as
 * they get past their waits, so a test steps the TestWorld and reads from the log how far each one
 * came. startRoutine() runs the body to its first unmet wait inside the call, and the rest runs
 * during world.step() or world.advance(). A routine belongs to the component that started it and
 * ends when that component's object is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {
class Runner : public ComponentT<Runner> {
  public:
    std::vector<std::string> log;
    // Read by the until() wait in steps(); a test sets it to let that routine through.
    bool gate = false;
    // Ties the text "Named" to the member function, which is what lets startRoutine() take a
    // string.
    Runner() { onRoutine("Named", &Runner::named); }

    Routine steps() {
        log.push_back("begin");
        co_await nextFrame();
        log.push_back("frame");
        co_await seconds(1.0f);
        log.push_back("seconds");
        // The predicate holds nothing but this, so it owns nothing that would have to outlive the
        // expression.
        co_await until([this] { return gate; });
        log.push_back("gate");
    }
    Routine child(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
        }
        log.push_back("child done");
    }
    Routine parent() {
        // The child starts at once and the parent sleeps on it, not on a frame count of its own.
        co_await startRoutine(child(3));
        log.push_back("parent resumed@" + std::to_string(Time::frameCount()));
    }
    Routine named() {
        log.push_back("named");
        co_await nextFrame();
        log.push_back("named again");
    }
    Routine thrower() {
        // The wait puts the throw into a later frame, where the scheduler is running the routine
        // and not the caller of startRoutine().
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
    // Has no end of its own and adds one "tick" per frame, so the log size counts the frames it
    // ran.
    Routine forever() {
        while (true) {
            co_await nextFrame();
            log.push_back("tick");
        }
    }
    Routine realTime() {
        co_await realSeconds(0.5f);
        log.push_back("real");
    }
    Routine endFrame() {
        co_await endOfFrame();
        log.push_back("end");
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    testkit::TestWorld world;
    // Must stay below world: members are initialised in order of declaration, and the object is
    // created in the running world. The pointer does not own the component.
    Runner* runner = GameObject::create("R")->addComponent<Runner>();
};
}  // namespace

TEST_F(RoutineTest, StartRunsSynchronouslyToTheFirstWait) {
    auto h = runner->startRoutine(runner->steps());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(h.running());
    world.step();
    EXPECT_EQ(runner->log.back(), "frame");
    // The wait is for 1 second: 0.9 leaves it pending, and the further 0.2 brings it to 1.1.
    world.advance(0.9);
    EXPECT_EQ(runner->log.back(), "frame");
    world.advance(0.2);
    EXPECT_EQ(runner->log.back(), "seconds");
    // Frames alone do not help here, since the predicate still returns false.
    world.step(3);
    EXPECT_EQ(runner->log.back(), "seconds");
    runner->gate = true;
    world.step();
    EXPECT_EQ(runner->log.back(), "gate");
    EXPECT_TRUE(h.finished());
}

TEST_F(RoutineTest, PredicateAlreadyTrueCostsNoFrame) {
    runner->gate = true;
    // The object comes in as a parameter because parameters are copied into the coroutine, while
    // captures would stay in the lambda object, which is gone after this statement.
    auto h = runner->startRoutine([](Runner* r) -> Routine {
        co_await until([r] { return r->gate; });
        r->log.push_back("through");
    }(runner));
    // No step() has run, so the predicate was tested inside startRoutine() itself.
    EXPECT_TRUE(h.finished());
    EXPECT_EQ(runner->log, (std::vector<std::string>{"through"}));
}

TEST_F(RoutineTest, ParentResumesInTheFrameTheChildEnds) {
    runner->startRoutine(runner->parent());
    int64_t started = Time::frameCount();
    // child(3) needs exactly three frames. The parent's entry carries the same frame number, so
    // the hand-over costs no extra frame.
    world.step(3);
    ASSERT_EQ(runner->log.size(), 2u);
    EXPECT_EQ(runner->log[0], "child done");
    EXPECT_EQ(runner->log[1], "parent resumed@" + std::to_string(started + 3));
}

TEST_F(RoutineTest, RoutinesStopWithDeactivationAndDestruction) {
    runner->startRoutine(runner->forever());
    world.step(2);
    EXPECT_EQ(runner->log.size(), 2u);
    // Switching off and on within one frame is enough to end the routine, as the unchanged count
    // below shows.
    runner->gameObject().setActive(false);
    runner->gameObject().setActive(true);
    world.step(2);
    EXPECT_EQ(runner->log.size(), 2u);  // stopped for good, not resumed on reactivation
    // Disabling the component alone does not stop its routines.
    runner->startRoutine(runner->forever());
    runner->setEnabled(false);
    world.step();
    EXPECT_EQ(runner->log.size(), 3u);
    Engine::destroy(&runner->gameObject());
    world.step(3);
    // Destroying the object also removes its routine from the scheduler, so no entry is left
    // waiting for a component that is gone.
    EXPECT_EQ(RoutineScheduler::activeCount(), 0);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    runner->gameObject().setActive(false);
    auto h = runner->startRoutine(runner->forever());
    // A refused start gives an invalid handle and a log line, not an exception.
    EXPECT_FALSE(h.valid());
    EXPECT_TRUE(Log::contains("inactive"));
}

TEST_F(RoutineTest, KeptObjectsRoutinesSurviveSceneLoads) {
    SceneManager::registerScene("A", 0, [](Scene&) {});
    SceneManager::registerScene("B", 1, [](Scene&) {});
    // A scene has to be active first, so that "Local" belongs to "A" and goes away with it.
    SceneManager::loadSceneNow("A");
    auto* kept = GameObject::create("Kept")->addComponent<Runner>();
    Engine::keepAcrossScenes(&kept->gameObject());
    auto* local = GameObject::create("Local")->addComponent<Runner>();
    kept->startRoutine(kept->forever());
    local->startRoutine(local->forever());
    // Only asks for the change; it is carried out during the steps that follow.
    SceneManager::loadScene("B");
    world.step();
    world.step(2);
    // One tick for each of the three steps, the one with the scene change included.
    EXPECT_GE(kept->log.size(), 3u);
    EXPECT_EQ(RoutineScheduler::activeCount(), 1);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndIsLogged) {
    auto bad = runner->startRoutine(runner->thrower());
    auto good = runner->startRoutine(runner->forever());
    // The first step makes thrower() throw; the second shows that the scheduler goes on with the
    // other routine.
    world.step(2);
    EXPECT_TRUE(bad.finished());
    EXPECT_TRUE(good.running());
    EXPECT_TRUE(Log::contains("boom"));
}

TEST_F(RoutineTest, StartByNameAndStopByHandle) {
    auto h = runner->startRoutine("Named");
    EXPECT_EQ(runner->log, (std::vector<std::string>{"named"}));
    // The routine is stopped during its nextFrame() wait, so "named again" does not appear.
    runner->stopRoutine(h);
    world.step(2);
    EXPECT_EQ(runner->log.size(), 1u);
    EXPECT_FALSE(runner->startRoutine("Unknown").valid());
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    runner->startRoutine(runner->steps());
    runner->startRoutine(runner->realTime());
    world.step();  // "frame"
    Time::setTimeScale(0.0f);
    // At scale 0 the scaled clock stands still, so seconds(1) gets no nearer to its end, while
    // realSeconds(0.5) is over well within the 2 seconds.
    world.advance(2.0);
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "seconds"), 0);
    EXPECT_EQ(std::count(runner->log.begin(), runner->log.end(), "real"), 1);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterRenderHooks) {
    std::vector<std::string> order;
    // Both hooks refer to the local order, so they have to be removed before this test returns.
    int id = Engine::addFrameHook(FramePhase::Render, [&] { order.push_back("render"); });
    int id2 = Engine::addFrameHook(FramePhase::Present, [&] { order.push_back("present"); });
    runner->startRoutine([](std::vector<std::string>* o) -> Routine {
        co_await endOfFrame();
        o->push_back("end");
    }(&order));
    world.step();
    // endOfFrame() resumes between the two phases: after Render, before Present.
    EXPECT_EQ(order, (std::vector<std::string>{"render", "end", "present"}));
    Engine::removeFrameHook(id);
    Engine::removeFrameHook(id2);
}

TEST_F(RoutineTest, CustomWaitEndsWhenItSaysSo) {
    struct Counter : CustomYield {
        int left = 2;
        // Tests first and counts down after: left = 2 and 1 keep waiting, 0 ends the wait at the
        // third question.
        bool keepWaiting() override { return left-- > 0; }
    };
    runner->startRoutine([](Runner* r) -> Routine {
        // The counter lives in the coroutine's own frame, so it is still there each time the wait
        // asks it again.
        Counter c;
        co_await wait(c);
        r->log.push_back("custom");
    }(runner));
    world.step(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"custom"}));
}

TEST_F(RoutineTest, OwningPredicateDeclaredBeforeTheWaitKeepsItsCapture) {
    // The safe form for a predicate that owns something (see until()).
    auto flag = std::make_shared<bool>(false);
    runner->startRoutine([](std::shared_ptr<bool> f) -> Routine {
        // As a named local the predicate is kept in the coroutine's frame across suspensions, and
        // its share of the flag with it.
        auto ready = [f] { return *f; };
        co_await until(ready);
    }(flag));
    world.step(2);
    *flag = true;
    world.step(2);
    // The finished routine has given back its parameter and the predicate's copy, which leaves
    // flag as the sole owner.
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, ParentAndChildStoppedTogetherAreFreed) {
    // A window closing while its routine waits on a sub-routine stops both at once; neither
    // may keep the other alive afterwards.
    for (bool destroyObject : {false, true}) {
        Runner* r = GameObject::create("W")->addComponent<Runner>();
        // forever() does not return, so this parent can only end by being stopped.
        RoutineHandle parent = r->startRoutine(
            [](Runner* self) -> Routine { co_await self->startRoutine(self->forever()); }(r));
        world.step(2);
        ASSERT_TRUE(parent.running());
        if (destroyObject) {
            Engine::destroy(&r->gameObject());
        } else {
            r->gameObject().setActive(false);
        }
        world.step(2);
        EXPECT_TRUE(parent.finished());
        // The handle is the last owner of the state. A parent and child still holding each other
        // would show up as a higher count.
        EXPECT_EQ(parent.state().use_count(), 1) << (destroyObject ? "destroy" : "deactivate");
    }
}
