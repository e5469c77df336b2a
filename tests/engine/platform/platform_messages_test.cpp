/*
 * Replies from the platform layer are queued by post, which may run on another thread, and handed
 * out at the start of the next world step. The target is found by its exact object name at
 * delivery, and then by a method name the component registered with onPlatformReply. AdvertHost
 * writes each handler call and update into a shared journal, so the tests can compare the order of
 * events within a frame. Replies that find no taker are logged and dropped.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform_messages.h"
#include "engine/testing/test_world.h"

namespace bk {
namespace {

// Points at the running test's events between SetUp and TearDown and is null otherwise. AdvertHost
// uses it without a check, so step a world that holds one only within that span.
std::vector<std::string>* journal = nullptr;

class AdvertHost : public ComponentT<AdvertHost> {
  public:
    AdvertHost() {
        // A reply handler may take the text or, like pauseGame, no argument. Names registered
        // through onMessage are a separate set that platform replies do not reach.
        onPlatformReply("onADCloseCallback", &AdvertHost::onClose);
        onPlatformReply("SEND_GAME_PAUSE", &AdvertHost::pauseGame);
        onMessage("plainMessage", &AdvertHost::plain);
    }
    void update() override { journal->push_back("update"); }
    void onClose(const std::string& text) {
        journal->push_back("close:" + text);
        if (text == "again") {
            // Posts to its own object from inside a delivery. The "posted" entry that follows
            // shows that post returned before "later" was delivered.
            PlatformMessages::post(gameObject().name(), "onADCloseCallback", "later");
            journal->push_back("posted");
        }
    }
    void pauseGame() { journal->push_back("pause"); }
    void plain(const std::string& text) { journal->push_back("plain:" + text); }
};

class PlatformMessagesTest : public testing::Test {
  protected:
    void SetUp() override { journal = &events; }
    void TearDown() override { journal = nullptr; }
    testkit::TestWorld world;
    std::vector<std::string> events;
};

TEST_F(PlatformMessagesTest, ReplyFromAnotherThreadArrivesAtTheStartOfTheNextFrame) {
    GameObject::create("PXADHostMgr")->addComponent<AdvertHost>();
    // This step gets the new component's first frame out of the way, so after the clear the
    // journal holds only what the test itself causes.
    world.step();
    events.clear();

    std::thread java([] { PlatformMessages::post("PXADHostMgr", "onADCloseCallback", "done"); });
    // Joining first means the post has finished and no other thread is running when events is
    // read, so an empty journal proves that post only queues.
    java.join();
    EXPECT_TRUE(events.empty()) << "delivered inside the posting call";
    EXPECT_EQ(PlatformMessages::pendingCount(), 1u);

    world.step();
    // The reply comes before update, so a component's update already sees the effect of replies
    // delivered in that frame.
    EXPECT_EQ(events, (std::vector<std::string>{"close:done", "update"}));
    EXPECT_EQ(PlatformMessages::pendingCount(), 0u);
}

TEST_F(PlatformMessagesTest, ReplyPostedDuringDeliveryWaitsForTheFollowingFrame) {
    GameObject::create("PXADHostMgr")->addComponent<AdvertHost>();
    world.step();
    events.clear();
    PlatformMessages::post("PXADHostMgr", "onADCloseCallback", "again");
    PlatformMessages::post("PXADHostMgr", "SEND_GAME_PAUSE", "ignored");  // handler takes none
    world.step();
    // Both queued replies arrive in posting order, but "later" is missing. If delivery ran until
    // the queue was empty, a handler that always posts again would never let the frame end.
    EXPECT_EQ(events, (std::vector<std::string>{"close:again", "posted", "pause", "update"}));
    events.clear();
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"close:later", "update"}));
}

TEST_F(PlatformMessagesTest, DeliveredByTheNameTheObjectHasWhenTheFrameStarts) {
    GameObject* mgr = GameObject::create("[Singleton]AdMgr");
    mgr->addComponent<AdvertHost>();
    world.step();
    events.clear();
    PlatformMessages::post("PellorksAdMgr", "SEND_GAME_PAUSE");
    mgr->setName("PellorksAdMgr");  // renamed after the post, before delivery
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "update"}));

    // A '/' in a name is part of the name, not a path.
    GameObject::create("A/B")->addComponent<AdvertHost>();
    events.clear();
    PlatformMessages::post("A/B", "SEND_GAME_PAUSE");
    world.step();
    // Only the first entry is checked, since two hosts now exist and both add their own update
    // entries.
    EXPECT_EQ(events.front(), "pause");
}

TEST_F(PlatformMessagesTest, UnknownTargetsAndUnregisteredMethodsAreLoggedAndDropped) {
    GameObject* host = GameObject::create("PXADHostMgr");
    host->addComponent<AdvertHost>();
    GameObject* hidden = GameObject::create("Hidden");
    // Hidden has the right handler, so its being inactive is the only reason left for the drop.
    hidden->addComponent<AdvertHost>();
    hidden->setActive(false);
    world.step();
    events.clear();
    Log::clearCaptured();

    PlatformMessages::post("NoSuchObject", "onADCloseCallback", "x");
    PlatformMessages::post("pxadhostmgr", "onADCloseCallback", "x");  // names are exact
    PlatformMessages::post("Hidden", "onADCloseCallback", "x");       // inactive
    // Here the object is found but the method is not registered, which gives a different log line
    // from an unknown object.
    PlatformMessages::post("PXADHostMgr", "onADCompleteCallback", "x");
    PlatformMessages::post("PXADHostMgr", "plainMessage", "x");  // a message, not a reply
    world.step();
    // One update and no more: the inactive host is not updated either.
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));
    EXPECT_EQ(Log::countContaining("to unknown object \"NoSuchObject\" dropped"), 1);
    EXPECT_EQ(Log::countContaining("to unknown object \"pxadhostmgr\" dropped"), 1);
    EXPECT_EQ(Log::countContaining("to unknown object \"Hidden\" dropped"), 1);
    EXPECT_EQ(Log::countContaining("onADCompleteCallback to \"PXADHostMgr\" has no reply handler"),
              1);
    EXPECT_EQ(Log::countContaining("plainMessage to \"PXADHostMgr\" has no reply handler"), 1);

    // Nothing was kept for later.
    events.clear();
    world.step();
    EXPECT_EQ(events, (std::vector<std::string>{"update"}));
}

TEST_F(PlatformMessagesTest, AWorldResetDropsQueuedReplies) {
    // No object of this name exists, yet the post is taken, as the target is looked up only on
    // delivery. Without the drop on reset, a reply meant for one world could reach an object of
    // the same name in the next.
    PlatformMessages::post("PXADHostMgr", "onADCloseCallback", "stale");
    Engine::reset();
    EXPECT_EQ(PlatformMessages::pendingCount(), 0u);
}

}  // namespace
}  // namespace bk
