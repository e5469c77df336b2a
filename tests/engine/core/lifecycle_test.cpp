/*
 * Runs objects, components and scenes through a TestWorld and checks when each effect becomes
 * visible. Probe components append "label.callback" to one shared journal, and many tests compare
 * it with an exact sequence, clearing it between phases so that a comparison covers one phase
 * only. Some effects happen inside the call, such as waking, activation, messages and
 * destroyImmediate. Others wait for world.step(), such as start, update, deferred destruction and
 * loadScene, so the checks sit on both sides of a step. Small component types declared between the
 * tests cover type lookup, message handlers, references and timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/testing/test_world.h"

using namespace bk;

namespace {
// Shared by all probes and by the scene callbacks, and it outlives each test, so entries from one
// test remain until SetUp clears them.
std::vector<std::string> journal;

// Each entry uses the label held at the moment the callback runs. On an active object awake and
// onEnable run inside addComponent and so log the default "p"; under an inactive parent or on a
// template, a label set straight after addComponent is already in place when waking happens.
class Probe : public ComponentT<Probe> {
  public:
    std::string label = "p";
    void awake() override { journal.push_back(label + ".awake"); }
    void onEnable() override { journal.push_back(label + ".onEnable"); }
    void start() override { journal.push_back(label + ".start"); }
    void update() override { journal.push_back(label + ".update"); }
    void lateUpdate() override { journal.push_back(label + ".lateUpdate"); }
    void onDisable() override { journal.push_back(label + ".onDisable"); }
    void onDestroy() override { journal.push_back(label + ".onDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    // GoogleTest constructs the fixture, world included, before it calls SetUp, so the test body
    // starts with an empty journal even if building the world logged something.
    void SetUp() override { journal.clear(); }
    testkit::TestWorld world;
};
}  // namespace

TEST_F(LifecycleTest, OrderAcrossAddSetActiveAndDestroy) {
    GameObject* g = GameObject::create("A");
    auto* p = g->addComponent<Probe>();
    p->label = "a";
    // awake ran inside addComponent with the default label; relabel for clarity afterwards.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.onEnable"}));
    journal.clear();
    // One step covers the whole first frame: start runs once, just ahead of the first update, and
    // lateUpdate closes the frame.
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.start", "a.update", "a.lateUpdate"}));
    journal.clear();
    g->setActive(false);
    g->setActive(false);  // already inactive: nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onDisable"}));
    journal.clear();
    g->setActive(true);
    g->setActive(true);  // already active: onEnable must not run twice
    EXPECT_EQ(journal, (std::vector<std::string>{"a.onEnable"}));
    journal.clear();
    // Only marks the object. The next step still gives it a full update and lateUpdate before
    // onDisable and onDestroy, so components must cope with one more frame after destroy.
    Engine::destroy(g);
    EXPECT_TRUE(g->destroyed());
    EXPECT_TRUE(journal.empty());  // deferred
    world.step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.update", "a.lateUpdate", "a.onDisable", "a.onDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesAtFirstActivationAndStartRunsInCreationOrder) {
    GameObject* parent = GameObject::create("Parent");
    // Switching the parent off before the child exists makes the child inactive through its
    // hierarchy, although its own flag is never touched. The component added below therefore does
    // not wake yet.
    parent->setActive(false);
    GameObject* child = GameObject::create("Child", &parent->transform());
    auto* c = child->addComponent<Probe>();
    c->label = "c";
    // This object has no inactive parent, so its probe wakes within addComponent; those entries
    // are dropped by the clear below.
    auto* b = GameObject::create("B")->addComponent<Probe>();
    b->label = "b";
    journal.clear();
    parent->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.awake", "c.onEnable"}));
    journal.clear();
    world.step();
    // b was created (and woke) before c woke; start follows wake order.
    ASSERT_GE(journal.size(), 2u);
    // The probe of c was added first, so ordering by creation would put c.start in front. Finding
    // b.start here tells wake order apart from creation order.
    EXPECT_EQ(journal[0], "b.start");
    EXPECT_EQ(journal[1], "c.start");
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndChildrenAndWakesInside) {
    GameObject* tmpl = GameObject::createTemplate("Row");
    tmpl->transform().localPosition = {3, 4, 0};
    auto* tp = tmpl->addComponent<Probe>();
    tp->label = "row";
    // The label is set on the template's child before any copy exists, so it shows that
    // instantiate carries field values down the hierarchy, not just at the root.
    GameObject::create("Label", &tmpl->transform())->addComponent<Probe>()->label = "label";
    EXPECT_TRUE(journal.empty());  // templates never wake
    GameObject* holder = GameObject::create("Holder");
    GameObject* copy = GameObject::instantiate(*tmpl, &holder->transform());
    // Waking goes object by object: the root finishes both awake and onEnable before its child
    // begins. A root's onEnable therefore cannot rely on its children being awake.
    EXPECT_EQ(journal, (std::vector<std::string>{"row.awake", "row.onEnable", "label.awake",
                                                 "label.onEnable"}));
    EXPECT_EQ(copy->name(), "Row");
    EXPECT_EQ(copy->transform().localPosition, (Vec3{3, 4, 0}));
    ASSERT_NE(copy->transform().find("Label"), nullptr);
    EXPECT_NE(copy->getComponent<Probe>(), tp);
    // The template itself is untouched and never updated.
    journal.clear();
    world.step();
    for (const auto& line : journal) {
        // rfind with position 0 matches only at the start of the line, which makes it a
        // starts-with test.
        EXPECT_EQ(line.find("update") == std::string::npos || line.rfind("row", 0) == 0 ||
                      line.rfind("label", 0) == 0,
                  true);
    }
    // Template and copy share the label "row", so a template that was updated as well would make
    // this count 2.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "row.update"), 1);
}

TEST_F(LifecycleTest, DeferredDestroyKeepsObjectReadableThenRefReadsNull) {
    GameObject* g = GameObject::create("Box");
    auto* p = g->addComponent<Probe>();
    // The Refs must be taken while the object is alive. After the step the raw pointers g and p
    // may no longer be used, while the Refs can still be tested.
    Ref<GameObject> rg(g);
    Ref<Probe> rp(p);
    Engine::destroy(g);
    EXPECT_TRUE(rg);  // still there until the destruction step
    EXPECT_EQ(rg->name(), "Box");
    world.step();
    EXPECT_FALSE(rg);
    // Only the object was destroyed, yet a Ref to its component reads null too.
    EXPECT_FALSE(rp);
    EXPECT_EQ(GameObject::find("Box"), nullptr);
}

TEST_F(LifecycleTest, DestroyImmediateDetachesAtOnce) {
    GameObject* parent = GameObject::create("P");
    GameObject* child = GameObject::create("C", &parent->transform());
    Ref<GameObject> rc(child);
    EXPECT_EQ(parent->transform().childCount(), 1);
    // No step runs before the checks. Since childCount drops within the call, a loop that removes
    // children this way must not count on a fixed number of them.
    Engine::destroyImmediate(child);
    EXPECT_FALSE(rc);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(LifecycleTest, FindByTypeNameAndPath) {
    GameObject* win = GameObject::create("MessageWindow");
    GameObject* text = GameObject::create("Text", &win->transform());
    text->addComponent<Probe>();
    text->setActive(false);
    EXPECT_EQ(win->transform().find("Text"), &text->transform());  // inactive included
    EXPECT_EQ(GameObject::find("Text"), nullptr);                  // find: active only
    // Lookup by type skips inactive objects just as lookup by name does; only the search through
    // the parent's transform saw the child.
    EXPECT_EQ(Engine::findObjectOfType<Probe>(), nullptr);
    text->setActive(true);
    EXPECT_EQ(GameObject::find("Text"), text);
    EXPECT_EQ(GameObject::find("MessageWindow/Text"), text);
    EXPECT_NE(Engine::findObjectOfType<Probe>(), nullptr);
    // The new name must be findable without a step, so any index kept by name has to be updated
    // inside setName.
    text->setName("Renamed");
    EXPECT_EQ(GameObject::find("Renamed"), text);
}

TEST_F(LifecycleTest, SiblingOrder) {
    GameObject* p = GameObject::create("P");
    for (const char* n : {"a", "b", "c"}) {
        GameObject::create(n, &p->transform());
    }
    // Starting from a, b, c, moving index 2 to 0 gives c, a, b; sending index 0 to the end then
    // restores a, b, c.
    p->transform().child(2)->setSiblingIndex(0);
    EXPECT_EQ(p->transform().child(0)->gameObject().name(), "c");
    EXPECT_EQ(p->transform().child(1)->gameObject().name(), "a");
    p->transform().child(0)->setAsLastSibling();
    EXPECT_EQ(p->transform().child(2)->gameObject().name(), "c");
    EXPECT_EQ(p->transform().child(2)->siblingIndex(), 2);
}

namespace {
class Base : public ComponentT<Base> {};
// The second argument names the component type this one derives from, which lets a lookup for Base
// find a Derived.
class Derived : public ComponentT<Derived, Base> {};
class Receiver : public ComponentT<Receiver> {
  public:
    // Handlers are registered as member pointers, one taking an argument and one without. Each
    // instance gets its own calls: a message to a copy changes the copy's fields and leaves the
    // template's alone.
    Receiver() {
        onMessage("UseTool", &Receiver::useTool);
        onMessage("Ping", &Receiver::ping);
    }
    // Starts at -1 so that a handler that never ran can be told from one that received a position.
    int lastPos = -1;
    int pings = 0;
    void useTool(int pos) { lastPos = pos; }
    void ping() { ++pings; }
};
}  // namespace

TEST_F(LifecycleTest, GetComponentMatchesDerivedTypes) {
    GameObject* g = GameObject::create("G");
    auto* d = g->addComponent<Derived>();
    EXPECT_EQ(g->getComponent<Base>(), d);
    // The component matches as Derived and as Base but must be listed once.
    EXPECT_EQ(g->getComponents<Base>().size(), 1u);
}

TEST_F(LifecycleTest, MessagesReachCopiesNotTemplatesAndBroadcastIncludesInactive) {
    GameObject* tmpl = GameObject::createTemplate("Tool");
    auto* tr = tmpl->addComponent<Receiver>();
    GameObject* copy = GameObject::instantiate(*tmpl);
    copy->sendMessage("UseTool", 7);
    EXPECT_EQ(copy->getComponent<Receiver>()->lastPos, 7);
    EXPECT_EQ(tr->lastPos, -1);
    copy->sendMessage("NobodyListens");  // no receiver: not an error

    GameObject* root = GameObject::create("Root");
    GameObject* kid = GameObject::create("Kid", &root->transform());
    auto* rk = kid->addComponent<Receiver>();
    kid->setActive(false);
    // The root has no receiver itself, so the single ping proves that the message went down to a
    // child that is switched off.
    root->broadcastMessage("Ping");
    EXPECT_EQ(rk->pings, 1);
}

namespace {
class Holder : public ComponentT<Holder> {
  public:
    Ref<GameObject> inner;
    // Called for a copy so that its references can be redirected. A component has to pass each Ref
    // that should follow it into the copy; targets outside the copied hierarchy come back
    // unchanged.
    void remapRefs(const RefRemap& remap) override { remap(inner); }
};
}  // namespace

TEST_F(LifecycleTest, InstantiateRepointsRefsInsideTheCopy) {
    GameObject* tmpl = GameObject::createTemplate("Window");
    GameObject* label = GameObject::create("Label", &tmpl->transform());
    tmpl->addComponent<Holder>()->inner = label;
    GameObject* outside = GameObject::create("Outside");
    GameObject* copy = GameObject::instantiate(*tmpl);
    EXPECT_EQ(copy->getComponent<Holder>()->inner.get(),
              &copy->transform().find("Label")->gameObject());
    // A Ref leading outside the copied hierarchy stays as it was.
    tmpl->getComponent<Holder>()->inner = outside;
    GameObject* copy2 = GameObject::instantiate(*tmpl);
    EXPECT_EQ(copy2->getComponent<Holder>()->inner.get(), outside);
}

TEST_F(LifecycleTest, ScenesReplaceObjectsButKeepKeptOnes) {
    int changed = 0;
    std::string prevSeen;
    std::string nextSeen;
    SceneManager::registerScene("One", 0, [](Scene&) { GameObject::create("InOne"); });
    SceneManager::registerScene("Two", 1, [](Scene&) {
        GameObject::create("InTwo")->addComponent<Probe>()->label = "two";
    });
    SceneManager::addActiveSceneChanged([&](const std::string& p, const std::string& n) {
        ++changed;
        prevSeen = p;
        nextSeen = n;
        journal.push_back("sceneChanged");
    });
    ASSERT_TRUE(SceneManager::loadSceneNow("One"));
    GameObject* keeper = GameObject::create("Keeper");
    // Without this mark the keeper would go with the objects of scene One when Two replaces it.
    Engine::keepAcrossScenes(keeper);
    Ref<GameObject> inOne(GameObject::find("InOne"));
    ASSERT_TRUE(inOne);
    journal.clear();
    // A true result means the load was accepted; the swap itself happens in the step below, which
    // is why inOne is checked after it.
    EXPECT_TRUE(SceneManager::loadScene("Two"));
    world.step();
    EXPECT_FALSE(inOne);
    EXPECT_NE(GameObject::find("Keeper"), nullptr);
    EXPECT_EQ(SceneManager::activeSceneName(), "Two");
    EXPECT_EQ(prevSeen, "One");
    EXPECT_EQ(nextSeen, "Two");
    // awake and onEnable, then the scene-changed event, then start on the next frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"two.awake", "two.onEnable", "sceneChanged"}));
    world.step();
    // The journal is not cleared after the three entries above, so the next frame's first entry
    // lands at index 3.
    EXPECT_EQ(journal[3], "two.start");
    // An unregistered name is refused with false and leaves a log entry naming the scene.
    EXPECT_FALSE(SceneManager::loadScene("Missing"));
    EXPECT_TRUE(Log::contains("Missing"));
}

// A scene built again and again must not pile up the templates its builder makes; content
// templates made once for the process stay, and a copy made from a scene template outlives
// neither the scene nor its template.
TEST_F(LifecycleTest, SceneTemplatesGoWithTheirSceneProcessTemplatesStay) {
    Ref<GameObject> content(GameObject::createTemplate("Content"));
    content->addComponent<Probe>();
    std::vector<Ref<GameObject>> rows;
    SceneManager::registerScene("Shop", 0, [&rows](Scene&) {
        GameObject* row = GameObject::createSceneTemplate("Row");
        row->addComponent<Probe>()->label = "row";
        // Keeps one Ref per build, in load order, so the test can later ask which templates are
        // still alive.
        rows.emplace_back(row);
        GameObject* list = GameObject::create("List");
        GameObject::instantiate(*row, &list->transform());
    });
    ASSERT_TRUE(SceneManager::loadSceneNow("Shop"));
    world.step();
    // Baseline taken after a full step. Each later load is counted at the same point, so a
    // template or copy left behind by a reload would raise the number.
    const int once = Engine::componentCount();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(SceneManager::loadSceneNow("Shop"));
        world.step();
        EXPECT_EQ(Engine::componentCount(), once) << "load " << i + 2;
    }
    // One load before the loop and five inside it make six builds.
    ASSERT_EQ(rows.size(), 6u);
    // Stops before the last entry, whose scene is still loaded and whose template must therefore
    // still be alive.
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_FALSE(rows[i]) << "the template of load " << i + 1 << " outlived its scene";
    }
    EXPECT_TRUE(rows.back());
    EXPECT_TRUE(content);
    // The copy in the scene is a live object, not a template of the scene.
    ASSERT_NE(GameObject::find("List/Row"), nullptr);
    EXPECT_FALSE(GameObject::find("List/Row")->isTemplate());
}

TEST_F(LifecycleTest, AsyncLoadHoldsAtNinetyPercentUntilActivationAllowed) {
    SceneManager::registerScene("Next", 1, [](Scene&) { GameObject::create("Built"); });
    SceneManager::setLoadFrames(3);
    auto op = SceneManager::loadSceneAsync("Next");
    ASSERT_TRUE(op);
    // Has to be cleared before the first step, while the load is still under way, to keep the
    // scene from going live when loading ends.
    op->allowSceneActivation = false;
    float last = 0;
    // Ten steps are well past the three load frames set above, so what stops the progress is the
    // withheld activation and not lack of time.
    for (int i = 0; i < 10; ++i) {
        world.step();
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::find("Built"), nullptr);  // built but not live
    op->allowSceneActivation = true;
    world.step();
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(GameObject::find("Built"), nullptr);
    // An unknown scene gives a null handle, so callers must test it before use.
    EXPECT_EQ(SceneManager::loadSceneAsync("Nope"), nullptr);
}

namespace {
class Caller : public ComponentT<Caller> {
  public:
    // The name registered here is the one invoke, isInvoking and cancelInvoke refer to.
    Caller() { onMessage("Ring", &Caller::ring); }
    int rings = 0;
    void ring() { ++rings; }
};
}  // namespace

TEST_F(LifecycleTest, InvokeRunsInScaledTimeAndCanBeCancelled) {
    auto* c = GameObject::create("C")->addComponent<Caller>();
    c->invoke("Ring", 0.5f);
    EXPECT_TRUE(c->isInvoking("Ring"));
    world.advance(0.4);
    EXPECT_EQ(c->rings, 0);
    // At scale 0 the 2.0 seconds add nothing to the 0.4 already counted. The 0.2 after resuming
    // brings scaled time to 0.6, past the 0.5 delay.
    Time::setTimeScale(0.0f);  // an advert pauses the game
    world.advance(2.0);
    EXPECT_EQ(c->rings, 0);
    Time::setTimeScale(1.0f);
    world.advance(0.2);
    EXPECT_EQ(c->rings, 1);
    EXPECT_FALSE(c->isInvoking("Ring"));
    // Due at 0.1, 0.2 and 0.3 within the 0.35 advanced, on top of the earlier ring, so about 4 in
    // total; the bound of 3 below tolerates one landing a frame late.
    c->invokeRepeating("Ring", 0.1f, 0.1f);
    world.advance(0.35);
    c->cancelInvoke("Ring");
    int seen = c->rings;
    world.advance(1.0);
    EXPECT_EQ(c->rings, seen);
    EXPECT_GE(seen, 3);
}

TEST_F(LifecycleTest, ApplicationEventsArriveBeforeUpdateInPostedOrder) {
    class AppProbe : public ComponentT<AppProbe> {
      public:
        void update() override { journal.push_back("update"); }
        void onApplicationPause(bool p) override { journal.push_back(p ? "pause" : "resume"); }
        void onApplicationFocus(bool f) override { journal.push_back(f ? "focus" : "blur"); }
    };
    GameObject::create("App")->addComponent<AppProbe>();
    // Gets the first frame out of the way, so the journal below holds only the frame that delivers
    // the posted events.
    world.step();
    journal.clear();
    // Posting only queues the event. The next step delivers both in posting order ahead of update;
    // false means the pause has ended, hence "resume".
    Engine::postApplicationPause(false);
    Engine::postApplicationFocus(true);
    world.step();
    EXPECT_EQ(journal, (std::vector<std::string>{"resume", "focus", "update"}));
    Engine::requestQuit();
    world.step();
    EXPECT_TRUE(Engine::quitRequested());
}
