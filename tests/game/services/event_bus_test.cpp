// The publisher layer's event bus: layer bands and the key limit, equal listeners, and the
// re-entrant walk of one Send.

#include "game/services/event_bus.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/testing/test_world.h"

namespace pellorks {
namespace {

using Journal = std::vector<std::string>;

// A listener object with two methods, writing what it hears into a journal.
struct Ear {
    std::string name;
    // Shared by the ears of one test, so the order between different listeners can be read from
    // one list.
    Journal* journal = nullptr;
    // The keys as the bus passes them on: layer number * 65536 + the subscribed key, not the bare
    // key.
    std::vector<int32_t> keys;
    void hear(int32_t mapKey, const EventParams&) {
        keys.push_back(mapKey);
        journal->push_back(name);
    }
    // Leaves `keys` alone and adds a suffix to the name, so a call here can be told from a call to
    // hear() on the same object.
    void other(int32_t, const EventParams&) { journal->push_back(name + ".other"); }
};

class EventBusTest : public testing::Test {
  protected:
    // Built before `bus`, as members are initialised in declaration order, so the world is in
    // place when Instance() is called. The tests count on a bus without lists at their start.
    bk::testkit::TestWorld world;
    GameEventMgr& bus = GameEventMgr::Instance();
    Journal journal;
    // OnEvent::of() is given the address of the ear, so the result has to be kept in a local that
    // stays put for as long as the bus may call it.
    Ear ear(const std::string& name) { return Ear{name, &journal, {}}; }
};

TEST_F(EventBusTest, KeysUpToTheLayerSizeAreAcceptedAndAboveAreRefusedWithAWarning) {
    struct Case {
        int32_t key;
        bool accepted;
    };
    // The limit is inclusive: 65536 is the last accepted key and 65537 the first refused. The
    // largest int32 leaves no room for a layer offset, as 65536 + 2147483647 would overflow.
    const Case cases[] = {{0, true},     {1000, true},   {65535, true},
                          {65536, true}, {65537, false}, {2147483647, false}};
    for (const Case& c : cases) {
        // Drops the previous round's listener, whose Ear has gone out of scope, and the captured
        // log with it, so the warning count below belongs to this key alone.
        bus.CleanUpAll();
        bk::Log::clearCaptured();
        Ear e = ear("e");
        auto fn = OnEvent::of(&e, &Ear::hear);
        EXPECT_EQ(bus.Subscribe(c.key, fn, LayerEnum::UI_EVT), c.accepted) << c.key;
        EXPECT_EQ(bus.Send(c.key, LayerEnum::UI_EVT), c.accepted) << c.key;
        const int warnings = bk::Log::countContaining("键值超出TEventLayer的极限范围:");
        // A refused key warns twice here, once from Subscribe() and once from Send().
        EXPECT_EQ(warnings, c.accepted ? 0 : 2) << c.key;
        if (c.accepted) {
            // Key 1000 on the UI layer arrives as 65536 + 1000 = 66536.
            EXPECT_EQ(e.keys, (std::vector<int32_t>{65536 + c.key})) << "layer 1's band";
        } else {
            EXPECT_TRUE(bk::Log::contains(std::to_string(c.key))) << "the key is named";
            EXPECT_TRUE(e.keys.empty());
        }
    }
}

TEST_F(EventBusTest, TheSameMethodOfTheSameObjectIsSubscribedOnce) {
    Ear e = ear("e");
    EXPECT_TRUE(bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::of(&e, &Ear::hear),
                              LayerEnum::AUDIO_EVT));
    // Made again, separately: still the same listener.
    EXPECT_FALSE(bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::of(&e, &Ear::hear),
                               LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(bk::Log::contains("Already Register Same Event:PAUSE_GAME"));
    // Another method of the object, or the method of another object, is another listener.
    Ear f = ear("f");
    EXPECT_TRUE(bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::of(&e, &Ear::other),
                              LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(bus.Subscribe(TGlobalEvents::PAUSE_GAME, OnEvent::of(&f, &Ear::hear),
                              LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(bus.Send(TGlobalEvents::PAUSE_GAME, LayerEnum::AUDIO_EVT));
    // Listeners are called in the order they subscribed; the refused duplicate left no second "e".
    EXPECT_EQ(journal, (Journal{"e", "e.other", "f"}));
    // Layer 2 gives 131072 + 1000 = 132072. There is one entry because hear() ran once for `e` and
    // other() records no key.
    EXPECT_EQ(e.keys, (std::vector<int32_t>{2 * 65536 + 1000}));

    // Unsubscribing with a separately made listener removes the subscribed one.
    bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, OnEvent::of(&e, &Ear::hear), LayerEnum::AUDIO_EVT);
    journal.clear();
    bus.Send(TGlobalEvents::PAUSE_GAME, LayerEnum::AUDIO_EVT);
    EXPECT_EQ(journal, (Journal{"e.other", "f"}));
}

TEST_F(EventBusTest, SendSaysWhetherAListExistedEvenWhenNobodyIsLeftInIt) {
    // Removes lines logged during set-up, so that an empty capture speaks for this Send() alone.
    bk::Log::clearCaptured();
    EXPECT_FALSE(bus.Send(TGlobalEvents::LIVE_GAME, LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(bk::Log::captured().empty()) << "an unknown key is silent";

    Ear e = ear("e");
    auto fn = OnEvent::of(&e, &Ear::hear);
    bus.Subscribe(TGlobalEvents::LIVE_GAME, fn, LayerEnum::AUDIO_EVT);
    bus.Unsubscribe(TGlobalEvents::LIVE_GAME, fn, LayerEnum::AUDIO_EVT);
    // Unsubscribing the last listener leaves its empty list in the map, so the result turns from
    // false to true although nobody hears anything. A true from Send() is therefore no proof of
    // delivery; listenerCount() tells that.
    EXPECT_TRUE(bus.Send(TGlobalEvents::LIVE_GAME, LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(bus.listenerCount(TGlobalEvents::LIVE_GAME, LayerEnum::AUDIO_EVT), 0);
}

TEST_F(EventBusTest, ListenersMayUnsubscribeThemselvesAndSubscribeOthersDuringTheWalk) {
    auto key = TGlobalEvents::PAUSE_GAME;
    auto layer = LayerEnum::AUDIO_EVT;
    // Declared before the lambdas are assigned, because `first` refers to itself and `second` to
    // `late`. They are captured by reference and must stay alive until the last Send().
    OnEvent first, second, third, late;
    late = OnEvent([&](int32_t, const EventParams&) { journal.push_back("late"); });
    first = OnEvent([&](int32_t, const EventParams&) {
        journal.push_back("first");
        // The current entry disappears under the walk, and "second" moves into its place; the walk
        // must still call it next instead of stepping over it.
        bus.Unsubscribe(key, first, layer);  // itself
    });
    second = OnEvent([&](int32_t, const EventParams&) {
        journal.push_back("second");
        // The walk has to notice the list growing: it starts with three listeners and makes four
        // calls.
        bus.Subscribe(key, late, layer);  // appended: heard in this walk
    });
    third = OnEvent([&](int32_t, const EventParams&) { journal.push_back("third"); });
    bus.Subscribe(key, first, layer);
    bus.Subscribe(key, second, layer);
    bus.Subscribe(key, third, layer);

    EXPECT_TRUE(bus.Send(key, layer));
    EXPECT_EQ(journal, (Journal{"first", "second", "third", "late"}));

    journal.clear();
    bus.Send(key, layer);
    // `late` is already there, so `second` cannot add it again (and says so).
    EXPECT_EQ(journal, (Journal{"second", "third", "late"}));
}

TEST_F(EventBusTest, AListenerRemovedByAnEarlierOneIsNotCalledAndTheWalkGoesOn) {
    auto key = TGlobalEvents::PAUSE_GAME;
    auto layer = LayerEnum::AUDIO_EVT;
    OnEvent a, b, c;
    a = OnEvent([&](int32_t, const EventParams&) {
        journal.push_back("a");
        bus.Unsubscribe(key, a, layer);
        // While `a` runs, the list shrinks from a, b, c to c alone. The walk may neither call the
        // removed `b` nor stop early because its old position is now past the end.
        bus.Unsubscribe(key, b, layer);  // its neighbour too
    });
    b = OnEvent([&](int32_t, const EventParams&) { journal.push_back("b"); });
    c = OnEvent([&](int32_t, const EventParams&) { journal.push_back("c"); });
    for (auto* fn : {&a, &b, &c}) {
        bus.Subscribe(key, *fn, layer);
    }
    bus.Send(key, layer);
    EXPECT_EQ(journal, (Journal{"a", "c"}));
}

TEST_F(EventBusTest, ACleanUpDuringTheWalkFinishesTheWalkSafely) {
    auto key = TGlobalEvents::PAUSE_GAME;
    auto layer = LayerEnum::AUDIO_EVT;
    // The listener is a temporary, so the bus has to keep its own hold on it after Subscribe()
    // returns.
    bus.Subscribe(key, OnEvent([&](int32_t, const EventParams&) {
                      journal.push_back("cleaner");
                      // Empties the map while Send() is still inside one of its lists. The walk
                      // therefore cannot depend on the map keeping that list alive, and the second
                      // listener is still called.
                      bus.CleanUpAll();
                  }),
                  layer);
    bus.Subscribe(key, OnEvent([&](int32_t, const EventParams&) { journal.push_back("next"); }),
                  layer);
    EXPECT_TRUE(bus.Send(key, layer));
    EXPECT_EQ(journal, (Journal{"cleaner", "next"}));
    // Unlike Unsubscribe(), which leaves an empty list behind, a clean-up removes the list itself,
    // so the result is false.
    EXPECT_FALSE(bus.Send(key, layer)) << "the map was emptied";
}

TEST_F(EventBusTest, TheSameKeyOnTwoLayersHasTwoListsAndACleanUpTakesOneLayer) {
    Ear audio = ear("audio");
    Ear ui = ear("ui");
    Ear internal = ear("internal");
    bus.Subscribe(1000, OnEvent::of(&audio, &Ear::hear), LayerEnum::AUDIO_EVT);
    bus.Subscribe(1000, OnEvent::of(&ui, &Ear::hear), LayerEnum::UI_EVT);
    bus.Subscribe(1003, OnEvent::of(&internal, &Ear::hear), LayerEnum::PELLORKS_INTERNAL);

    bus.Send(1000, LayerEnum::UI_EVT);
    EXPECT_EQ(journal, (Journal{"ui"}));
    // The UI list is found under 66536 and the audio list under 132072, so the same bare key 1000
    // never meets in one list.
    EXPECT_EQ(ui.keys, (std::vector<int32_t>{65536 + 1000}));

    bus.CleanUp(LayerEnum::AUDIO_EVT);
    journal.clear();
    EXPECT_FALSE(bus.Send(1000, LayerEnum::AUDIO_EVT));
    EXPECT_TRUE(bus.Send(1000, LayerEnum::UI_EVT));
    // Subscribed above as the bare number 1003 and sent here by its named constant: both forms
    // reach the same list.
    EXPECT_TRUE(bus.Send(TGlobalEvents::RECORD_PURCHASE_REQUEST, LayerEnum::PELLORKS_INTERNAL));
    EXPECT_EQ(journal, (Journal{"ui", "internal"}));
    // Layer 4 gives 262144 + 1003 = 263147.
    EXPECT_EQ(internal.keys, (std::vector<int32_t>{4 * 65536 + 1003}));
}

TEST_F(EventBusTest, ParametersReachTheListenerAndItsErrorReachesTheSender) {
    EventParams heard;
    // Copied out, because the parameters come by reference to a temporary that is gone once Send()
    // ends.
    bus.Subscribe(1, OnEvent([&](int32_t, const EventParams& p) { heard = p; }),
                  LayerEnum::GAMEPLAY_EVT);
    // Placed between two others: the one before it must have received its parameters, the one
    // after it must stay silent.
    bus.Subscribe(1, OnEvent([](int32_t, const EventParams&) { throw std::runtime_error("boom"); }),
                  LayerEnum::GAMEPLAY_EVT);
    bus.Subscribe(1, OnEvent([&](int32_t, const EventParams&) { journal.push_back("after"); }),
                  LayerEnum::GAMEPLAY_EVT);
    EXPECT_THROW(bus.Send(1, LayerEnum::GAMEPLAY_EVT, {std::string("order"), 3.0f}),
                 std::runtime_error);
    // A fatal check, since the two lines below index into the list.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(std::get<std::string>(heard[0]), "order");
    EXPECT_EQ(std::get<float>(heard[1]), 3.0f);
    EXPECT_TRUE(journal.empty()) << "the error ended that Send";
}

// A component listener whose object is destroyed without unsubscribing hears nothing more.
class Listening : public bk::ComponentT<Listening> {
  public:
    // Lives in the component itself, so it can be read only until the object is destroyed.
    int heard = 0;
    void hear(int32_t, const EventParams&) { ++heard; }
};

TEST_F(EventBusTest, AListenerOfADestroyedObjectIsNotCalled) {
    auto* g = bk::GameObject::create("Listener");
    auto* l = g->addComponent<Listening>();
    bus.Subscribe(7, OnEvent::of(l, &Listening::hear), LayerEnum::KERNEL_EVT);
    // Shows that the subscription works while the object lives; without this, silence afterwards
    // would prove nothing.
    bus.Send(7, LayerEnum::KERNEL_EVT);
    EXPECT_EQ(l->heard, 1);
    bk::destroy(g);
    world.step();
    // The list outlives its listener, so the result is still true, while the destroyed component
    // must not be called. `l` dangles from here on and is not read.
    EXPECT_TRUE(bus.Send(7, LayerEnum::KERNEL_EVT));  // nothing to read: it is gone
}

}  // namespace
}  // namespace pellorks
