// What a click handler may rely on: a routine it starts has already run to its first wait when
// the handler returns, and switching input off there drops the rest of the frame's clicks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/testing/tap.h"
#include "engine/testing/test_world.h"
#include "engine/ui/event_system.h"
#include "tests/engine/ui/ui_fixture.h"

using namespace bk;
using namespace uitest;

namespace {
class Fader : public ComponentT<Fader> {
  public:
    std::vector<std::string>* journal = nullptr;
    Routine fade() {
        EventSystem::setInputEnabled(false);
        journal->push_back("input off");
        co_await seconds(0.5f);
        EventSystem::setInputEnabled(true);
        journal->push_back("input on");
    }
};
}  // namespace

TEST(ClickRoutineTest, RoutineStartedInAClickRunsToItsFirstWaitBeforeTheHandlerReturns) {
    testkit::TestWorld world;
    std::vector<std::string> journal;
    auto* c = canvas();
    auto* fader = GameObject::create("Fader")->addComponent<Fader>();
    fader->journal = &journal;
    Button* go = button("Go", c, {0, 0}, {200, 200}, nullptr);
    go->onClick.addListener([&] {
        fader->startRoutine(fader->fade());
        journal.push_back("handler returns");
    });
    int other = 0;
    button("Other", c, {0, 300}, {200, 200}, &other);

    ASSERT_TRUE(testkit::tap(world, "Canvas/Go"));
    EXPECT_EQ(journal, (std::vector<std::string>{"input off", "handler returns"}));
    // While the fade runs, taps do nothing.
    ASSERT_TRUE(testkit::tap(world, "Canvas/Other"));
    EXPECT_EQ(other, 0);
    world.advance(0.6);
    EXPECT_EQ(journal.back(), "input on");
    ASSERT_TRUE(testkit::tap(world, "Canvas/Other"));
    EXPECT_EQ(other, 1);
}
