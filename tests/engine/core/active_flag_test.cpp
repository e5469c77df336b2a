// activeInHierarchy is a flag kept up to date, not a walk up the parents: these tests hold it
// to what the walk would answer after every kind of change, and check that onEnable and
// onDisable still come exactly on the transitions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {

// What activeInHierarchy means, worked out the long way.
bool walked(const GameObject& g) {
    // The loop has no end condition of its own: it stops at the first object that is switched off
    // or no longer alive, or at the root. It therefore relies on the parent chain having no cycle.
    for (const GameObject* o = &g;; o = &o->transform().parent()->gameObject()) {
        if (!o->activeSelf() || !o->lifeToken()->alive) {
            return false;
        }
        // Only the root's scene is asked. With every object on the way up switched on, the answer
        // is still false if the root has no scene or its scene is not live yet.
        if (o->transform().parent() == nullptr) {
            return o->scene() != nullptr && o->scene()->live();
        }
    }
}

// Counts the callbacks rather than keeping a bool, so a doubled onEnable shows up as a difference
// of 2 instead of passing unnoticed.
struct Counter : public ComponentT<Counter> {
    int enables = 0;
    int disables = 0;
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

class ActiveFlag : public ::testing::Test {
  protected:
    // Declared before objects, so it is destroyed after them and the refs are released while the
    // world still exists.
    testkit::TestWorld world;
    std::vector<Ref<GameObject>> objects;

    GameObject* make(const std::string& name, GameObject* parent = nullptr) {
        GameObject* g =
            GameObject::create(name, parent != nullptr ? &parent->transform() : nullptr);
        // Every tracked object needs a Counter, because expectAllAgree treats a missing one as a
        // failure.
        g->addComponent<Counter>();
        objects.emplace_back(g);
        return g;
    }
    // Every object still there agrees with the walk; an object's counter says whether it is
    // enabled (one onEnable more than onDisable exactly while it is active).
    void expectAllAgree(const std::string& after) {
        for (const auto& r : objects) {
            const GameObject* g = r.get();
            if (g == nullptr || g->destroyed()) {
                continue;
            }
            // A failed ASSERT leaves only this helper; the calling test carries on with its next
            // line.
            ASSERT_EQ(g->activeInHierarchy(), walked(*g)) << g->name() << " after " << after;
            const auto* c = g->getComponent<Counter>();
            ASSERT_NE(c, nullptr);
            // The difference can't see an extra disable and enable that cancel out, which is why
            // some tests also check the raw counts.
            ASSERT_EQ(c->enables - c->disables, g->activeInHierarchy() ? 1 : 0)
                << g->name() << " after " << after;
        }
    }
};

}  // namespace

TEST_F(ActiveFlag, FollowsParentsSwitchedOffAndOnAndChildrenOffThemselves) {
    GameObject* a = make("A");
    GameObject* b = make("B", a);
    GameObject* c = make("C", b);
    GameObject* d = make("D", c);
    c->setActive(false);
    expectAllAgree("C off");
    EXPECT_FALSE(d->activeInHierarchy());
    a->setActive(false);
    expectAllAgree("A off");
    c->setActive(true);  // under an inactive parent: still off, no onEnable
    expectAllAgree("C on under A off");
    // The single enable is from D's creation. C going off disabled D, and switching C back on
    // changes nothing while A is off.
    EXPECT_EQ(d->getComponent<Counter>()->enables, 1);
    a->setActive(true);
    expectAllAgree("A on");
    EXPECT_TRUE(d->activeInHierarchy());
    EXPECT_EQ(d->getComponent<Counter>()->enables, 2);
    // B went off once, with A. Switching C, which is below it, must not touch it.
    EXPECT_EQ(b->getComponent<Counter>()->disables, 1);
}

TEST_F(ActiveFlag, FollowsReparentingBetweenActiveAndInactiveTrees) {
    GameObject* on = make("On");
    GameObject* off = make("Off");
    off->setActive(false);
    GameObject* moved = make("Moved", on);
    GameObject* child = make("Child", moved);
    // Moved and Child keep their own activeSelf; only the ancestors change, so the flag has to be
    // refreshed through the whole subtree.
    moved->transform().setParent(&off->transform());
    expectAllAgree("into the inactive tree");
    EXPECT_FALSE(child->activeInHierarchy());
    moved->transform().setParent(nullptr);  // a root of the active scene again
    expectAllAgree("to the root");
    EXPECT_TRUE(child->activeInHierarchy());
    off->transform().setParent(&child->transform());  // an inactive subtree under it: still off
    expectAllAgree("inactive tree below");
    off->setActive(true);
    expectAllAgree("inactive tree switched on");
    EXPECT_EQ(off->getComponent<Counter>()->enables, 2);  // at its creation, and now
}

TEST_F(ActiveFlag, DestroyedObjectsAreInactiveAndTheirChildrenToo) {
    GameObject* a = make("A");
    GameObject* b = make("B", a);
    make("C", b);
    Engine::destroy(b);
    // Deferred: still active (and readable) for the rest of the frame.
    EXPECT_TRUE(b->activeInHierarchy());
    // The step carries out the deferred destroy, so b must not be dereferenced after it.
    world.step();
    expectAllAgree("destroy");
    // Entries follow the order of the make calls: A is 0, B is 1 and C is 2.
    EXPECT_EQ(objects[1].get(), nullptr);
    GameObject* e = make("E", a);
    Engine::destroyImmediate(a);
    // The last entry is E, which must go together with its parent at once, without a step in
    // between.
    EXPECT_EQ(objects.back().get(), nullptr);
    (void)e;
    expectAllAgree("destroyImmediate");
}

TEST_F(ActiveFlag, ObjectsOfABackgroundLoadWakeWhenTheSceneGoesLive) {
    GameObject* built = nullptr;
    // The builder runs during a later step, not here, so built stays null until then.
    SceneManager::registerScene("Next", 1, [&](Scene&) {
        built = make("Built");
        make("Inner", built);
        EXPECT_FALSE(built->activeInHierarchy()) << "a scene being built is not live yet";
    });
    auto op = SceneManager::loadSceneAsync("Next");
    // Holds the scene back once it is built, so the objects can be examined before it goes live.
    op->allowSceneActivation = false;
    world.step(10);
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->activeInHierarchy());
    EXPECT_EQ(built->getComponent<Counter>()->enables, 0);
    op->allowSceneActivation = true;
    world.step(2);
    EXPECT_TRUE(op->isDone());
    expectAllAgree("activation");
    EXPECT_TRUE(built->activeInHierarchy());
}

TEST_F(ActiveFlag, KeptObjectsTemplatesAndCopiesAgreeWithTheWalk) {
    GameObject* tmpl = GameObject::createTemplate("Template");
    tmpl->addComponent<Counter>();
    GameObject* inner = GameObject::create("Inner", &tmpl->transform());
    inner->addComponent<Counter>();
    EXPECT_FALSE(tmpl->activeInHierarchy());
    EXPECT_FALSE(inner->activeInHierarchy());
    GameObject* kept = make("Kept");
    Engine::keepAcrossScenes(kept);
    GameObject* copy = instantiate(*tmpl, &kept->transform());
    objects.emplace_back(copy);
    // These two don't go through make; their Counters come from the template's objects.
    objects.emplace_back(&copy->transform().child(0)->gameObject());
    expectAllAgree("instantiate under a kept object");
    EXPECT_TRUE(copy->transform().child(0)->gameObject().activeInHierarchy());
    SceneManager::registerScene("Other", 2, [](Scene&) {});
    SceneManager::loadSceneNow("Other");
    expectAllAgree("scene change");
    EXPECT_TRUE(copy->activeInHierarchy());
}

// Many changes in a random order, the flag checked against the walk after each.
TEST_F(ActiveFlag, AgreesWithTheWalkThroughRandomChanges) {
    // A fixed seed repeats the same changes on each run, so a failure can be reproduced.
    Random::seed(36);
    for (int i = 0; i < 12; ++i) {
        make("R" + std::to_string(i));
    }
    // The list is rebuilt at each call because a destroy can take out a whole subtree. Using the
    // size as the upper bound relies on range leaving that bound out.
    auto pick = [&]() -> GameObject* {
        std::vector<GameObject*> live;
        for (const auto& r : objects) {
            if (GameObject* g = r.get(); g != nullptr && !g->destroyed()) {
                live.push_back(g);
            }
        }
        return live.empty()
                   ? nullptr
                   : live[static_cast<size_t>(Random::range(0, static_cast<int>(live.size())))];
    };
    for (int step = 0; step < 400; ++step) {
        GameObject* g = pick();
        GameObject* other = pick();
        if (g == nullptr) {
            break;
        }
        std::string what;
        switch (Random::range(0, 6)) {
            case 0:
            case 1:
                g->setActive(!g->activeSelf());
                what = "setActive " + g->name();
                break;
            case 2:
                // Moving an object under itself or its own descendant would close a loop. With R4
                // below R1, putting R1 under R4 would leave walked circling without reaching a
                // root.
                if (other != nullptr && other != g &&
                    !other->transform().isChildOf(g->transform())) {
                    g->transform().setParent(&other->transform());
                }
                what = "setParent " + g->name();
                break;
            case 3:
                g->transform().setParent(nullptr);
                what = "to root " + g->name();
                break;
            case 4:
                make("N" + std::to_string(step), g);
                what = "child of " + g->name();
                break;
            default:
                // Destroying only on steps divisible by 7 keeps the population from dying out: at
                // 5 drawn on step 14 an object goes, at 5 on step 15 a plain frame passes.
                if (step % 7 == 0) {
                    // The name is read first, since g may be gone after the step.
                    what = "destroy " + g->name();
                    Engine::destroy(g);
                    world.step();
                } else {
                    world.step();
                    what = "frame";
                }
                break;
        }
        expectAllAgree(what);
    }
}
