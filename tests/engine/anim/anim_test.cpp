// Animator states, events and the played-once wait; tweens; particles.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/tween.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite_renderer.h"

using namespace bk;

namespace {

class EventLog : public ComponentT<EventLog> {
  public:
    std::vector<std::string> log;
    EventLog() {
        onMessage("Hit", &EventLog::hit);
        onMessage("End", &EventLog::end);
    }
    void hit(const MessageArg& a) {
        log.push_back("Hit " + std::to_string(a.asInt()) + " @" +
                      std::to_string(Time::frameCount()));
    }
    void end() { log.push_back("End @" + std::to_string(Time::frameCount())); }
};

class Waiter : public ComponentT<Waiter> {
  public:
    Ref<Animator> animator;
    int64_t doneFrame = -1;
    Routine waitPlayedOnce() {
        StatePlayedOnce w(animator.get(), 0);
        co_await wait(w);
        doneFrame = Time::frameCount();
    }
};

ClipPtr clip(float length, bool loop) {
    auto c = std::make_shared<AnimationClip>("c", length, loop);
    c->event(0.5f, "Hit", 7).event(1.0f, "End");
    return c;
}

TEST(AnimatorTest, EventsFireOnceAtTheirNormalisedTime) {
    testkit::TestWorld world;
    auto* g = GameObject::create("Fx");
    auto* log = g->addComponent<EventLog>();
    auto* a = g->addComponent<Animator>();
    a->addState("Idle", nullptr);
    a->addState("Pop", clip(0.5f, false));  // 30 frames
    a->play("Pop");
    world.step(60);
    // 0.5 of 30 frames is frame 15; the end at frame 30; nothing more while it holds.
    EXPECT_EQ(log->log, (std::vector<std::string>{"Hit 7 @15", "End @30"}));
    EXPECT_GT(a->currentState().normalizedTime, 1.9f);  // keeps rising after the end

    // play restarts: the events come again.
    log->log.clear();
    a->play("Pop");
    EXPECT_FLOAT_EQ(a->currentState().normalizedTime, 0.0f);
    world.step(30);
    EXPECT_EQ(log->log.size(), 2u);
}

TEST(AnimatorTest, LoopingStatesFireEachLoopAndTimeKeepsRising) {
    testkit::TestWorld world;
    auto* g = GameObject::create("Fx");
    auto* log = g->addComponent<EventLog>();
    auto* a = g->addComponent<Animator>();
    a->addState("Spin", clip(0.5f, true));
    world.step(1);  // the first state is the default and starts playing at the first update
    ASSERT_TRUE(a->currentState().isName("Spin"));
    world.step(89);
    EXPECT_EQ(log->log, (std::vector<std::string>{"Hit 7 @15", "End @30", "Hit 7 @45", "End @60",
                                                  "Hit 7 @75", "End @90"}));
    EXPECT_NEAR(a->currentState().normalizedTime, 3.0f, 1e-3f);
    EXPECT_TRUE(a->currentState().loop);
}

TEST(AnimatorTest, PlayedOnceWaitOnALoopAnotherStateAndADestroyedAnimator) {
    testkit::TestWorld world;
    auto* g = GameObject::create("Fx");
    auto* a = g->addComponent<Animator>();
    a->addState("Spin", clip(0.5f, true));
    a->addState("Other", clip(10.0f, false));
    auto* host = GameObject::create("Host");
    auto* w = host->addComponent<Waiter>();
    w->animator = a;

    // A looping state: the wait ends once it has played through, though it goes on.
    a->play("Spin");
    w->startRoutine(w->waitPlayedOnce());
    world.step(40);
    // Time reaches 1 in the animator's update of frame 30; the wait sees it that frame (or the
    // next one, should the sum of frame steps fall a hair short).
    EXPECT_GE(w->doneFrame, 30);
    EXPECT_LE(w->doneFrame, 31);
    EXPECT_TRUE(a->currentState().isName("Spin"));

    // Another state starting ends the wait at once.
    w->doneFrame = -1;
    a->play("Other");
    w->startRoutine(w->waitPlayedOnce());
    world.step(2);
    EXPECT_EQ(w->doneFrame, -1);
    a->play("Spin");
    world.step(1);
    EXPECT_NE(w->doneFrame, -1);

    // The animator's object destroyed (deferred): the wait ends, it does not hang.
    w->doneFrame = -1;
    a->play("Other");
    w->startRoutine(w->waitPlayedOnce());
    world.step(1);
    destroy(g);
    world.step(2);
    EXPECT_NE(w->doneFrame, -1);
    // And a wait made after the animator is gone ends at once too.
    StatePlayedOnce late(nullptr, 0);
    EXPECT_FALSE(late.keepWaiting());
}

TEST(AnimatorTest, TracksMoveScaleTintAndSwapSpritesOfTheObjectAndItsChildren) {
    testkit::TestWorld world;
    SpritePtr s1 = Sprites::addSolid("f1", 2, 2, Color::white());
    SpritePtr s2 = Sprites::addSolid("f2", 2, 2, Color::black());
    auto* g = GameObject::create("Hero");
    auto* body = GameObject::create("Body", &g->transform());
    auto* sr = body->addComponent<SpriteRenderer>();
    auto c = std::make_shared<AnimationClip>("walk", 1.0f, false);
    c->position("", {{0.0f, {0, 0, 0}}, {1.0f, {2, 4, 0}}})
        .scale("Body", {{0.0f, {1, 1, 1}}, {1.0f, {-1, 1, 1}}})
        .alpha("Body", {{0.0f, 1.0f}, {1.0f, 0.0f}})
        .sprite("Body", {{0.0f, s1}, {0.5f, s2}});
    auto* a = g->addComponent<Animator>();
    a->addState("Walk", c);
    a->play("Walk");
    a->advance(0.25f);
    EXPECT_FLOAT_EQ(g->transform().localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(body->transform().localScale.x, 0.5f);
    EXPECT_FLOAT_EQ(sr->color.a, 0.75f);
    EXPECT_EQ(sr->sprite, s1);
    a->advance(0.5f);
    EXPECT_EQ(sr->sprite, s2);
    a->advance(1.0f);
    EXPECT_FLOAT_EQ(g->transform().localPosition.y, 4.0f);  // holds the last pose
}

TEST(TweenTest, AlphaAndPositionWithDelayEasingAndCompletion) {
    testkit::TestWorld world;
    auto* g = GameObject::create("Box");
    auto* im = g->addComponent<Image>();
    auto* child = GameObject::create("Lid", &g->transform());
    auto* lid = child->addComponent<Image>();
    int done = 0;
    Tween::alpha(*g, 0.0f, 1.0f)->setDelay(0.5f)->onComplete([&] { ++done; });
    world.step(30);  // the delay
    EXPECT_FLOAT_EQ(im->color.a, 1.0f);
    world.step(30);
    EXPECT_NEAR(im->color.a, 0.5f, 0.02f);
    EXPECT_NEAR(lid->color.a, 0.5f, 0.02f);
    world.step(31);
    EXPECT_FLOAT_EQ(im->color.a, 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(g->getComponent<Tween>(), nullptr);

    Tween::move(*g, {10.0f, 0.0f, 0.0f}, 1.0f)->setEase(Ease::InQuad);
    world.step(30);
    EXPECT_NEAR(g->transform().localPosition.x, 2.5f, 0.2f);
    world.step(31);
    EXPECT_FLOAT_EQ(g->transform().localPosition.x, 10.0f);

    // A cancelled tween never completes.
    done = 0;
    Tween* t = Tween::alpha(*g, 1.0f, 0.5f)->onComplete([&] { ++done; });
    t->cancel();
    world.step(60);
    EXPECT_EQ(done, 0);
}

TEST(ParticleTest, PlayStopAndAliveWhileParticlesRemain) {
    testkit::TestWorld world;
    auto* g = GameObject::create("Smoke");
    auto* p = g->addComponent<ParticleEmitter>();
    EXPECT_TRUE(p->isPlaying());  // plays when enabled
    p->rate = 60.0f;
    p->lifetime = 0.5f;
    p->duration = 1.0f;
    world.step(30);
    EXPECT_GT(p->particleCount(), 20);
    p->stop();
    EXPECT_TRUE(p->isAlive());
    world.step(31);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isAlive());

    // A burst that runs its duration out on its own.
    p->burst = 10;
    p->rate = 0.0f;
    p->play();
    EXPECT_EQ(p->particleCount(), 10);
    world.step(70);
    EXPECT_FALSE(p->isAlive());
}

}  // namespace
