/*
 * Calls to Java classes are answered in one of two ways. A class that nobody attached gives
 * desktop defaults, while a class attached to a ScriptedJava has its calls recorded in order and
 * answered by replies scripted per method name. Scripted failures, replies of the wrong type and
 * calls on a null object all reach the caller as JavaException. Attaching must come before the
 * calls that a test wants to see recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/java_bridge.h"

namespace bk {
namespace {

class JavaBridgeTest : public testing::Test {
  protected:
    // Attached classes are state shared through JavaBridge, so they are cleared here, which
    // GoogleTest does even after a failed ASSERT. Otherwise one test's script could answer calls
    // in the next.
    void TearDown() override { JavaBridge::reset(); }
};

TEST_F(JavaBridgeTest, DesktopAnswersWithDefaultsAndNeverThrows) {
    JavaObject bridge("com.example.HostBridge");
    ASSERT_FALSE(bridge.isNull());
    // The default for an object result is a usable object of the called class, not null, so a
    // chain such as GetInstance followed by initialize works without a script.
    JavaObject instance = bridge.callStatic<JavaObject>("GetInstance");
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance.className(), "com.example.HostBridge");
    EXPECT_NO_THROW(instance.call("initialize"));
    EXPECT_FALSE(instance.call<bool>("GetNetworkAndIMEI"));
    EXPECT_EQ(instance.call<std::string>("ReadTextFileFromAssets", "a.json"), "");

    JavaClass player("com.example.Player");
    JavaObject activity = player.getStatic<JavaObject>("currentActivity");
    EXPECT_TRUE(activity);
    EXPECT_NO_THROW(
        JavaClass("com.example.Utils").callStatic("showAlertDialog", activity, "t", "d"));
}

TEST_F(JavaBridgeTest, ScriptedDoubleRecordsCallsInOrder) {
    auto java = ScriptedJava::create();
    java->attach("com.example.HostBridge").attach("com.example.Player");

    JavaObject activity = JavaClass("com.example.Player").getStatic<JavaObject>("currentActivity");
    JavaObject bridge("com.example.HostBridge");
    JavaObject instance = bridge.callStatic<JavaObject>("GetInstance");
    instance.call("PurchaseItem", std::string("id,name,desc,true,"));
    JavaClass("com.example.HostBridge").callStatic("openShareDialog", activity, "text", "/p.png");
    // This class is not attached, so the call goes to the desktop defaults and the recorded count
    // stays at five.
    JavaClass("com.example.Other").callStatic("notRecorded");

    const auto& calls = java->calls();
    // An ASSERT, because the lines below index into the list and must not run if it is shorter.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].kind, JavaCall::Kind::StaticField);
    EXPECT_EQ(calls[1].kind, JavaCall::Kind::Construct);
    EXPECT_EQ(calls[2].kind, JavaCall::Kind::Static);
    EXPECT_EQ(calls[3].kind, JavaCall::Kind::Instance);
    // The call's target equals the handle that GetInstance returned, so a recorded call can be
    // traced back to its object.
    EXPECT_EQ(calls[3].target, instance);
    // std::get throws when the variant holds another type, so this line checks how the argument
    // was stored as well as its text.
    EXPECT_EQ(std::get<std::string>(calls[3].args[0]), "id,name,desc,true,");
    EXPECT_EQ(std::get<JavaObject>(calls[4].args[0]), activity);

    // Object ids are known only at run time, so the expected texts are built from the actual
    // handles. In a description an object reads <class#id>, and a string stands in quotes.
    const std::string a = "<com.example.Player#" + std::to_string(activity.id()) + ">";
    const std::string i = "<com.example.HostBridge#" + std::to_string(instance.id()) + ">";
    EXPECT_EQ(java->described(),
              (std::vector<std::string>{
                  "com.example.Player.currentActivity",
                  "new com.example.HostBridge()",
                  "com.example.HostBridge.GetInstance()",
                  i + ".PurchaseItem(\"id,name,desc,true,\")",
                  "com.example.HostBridge.openShareDialog(" + a + ", \"text\", \"/p.png\")",
              }));
    EXPECT_EQ(java->count("GetInstance"), 1);
}

TEST_F(JavaBridgeTest, ScriptedRepliesQueuedThenStandingThenDefault) {
    auto java = ScriptedJava::create();
    java->attach("com.example.Utils");
    JavaClass utils("com.example.Utils");
    // returns sets the standing reply, and the queued entries are used up before it even though
    // they were added later. The four calls therefore give "0.9", the failure, then "1.2" twice.
    java->returns("getAppVersion", std::string("1.2"))
        .queueReply("getAppVersion", std::string("0.9"))
        .queueFailure("getAppVersion", "no package");
    EXPECT_EQ(utils.callStatic<std::string>("getAppVersion"), "0.9");
    EXPECT_THROW(utils.callStatic<std::string>("getAppVersion"), JavaException);
    EXPECT_EQ(utils.callStatic<std::string>("getAppVersion"), "1.2");
    EXPECT_EQ(utils.callStatic<std::string>("getAppVersion"), "1.2");
    EXPECT_EQ(utils.callStatic<std::string>("getDeviceCRC"), "");  // unscripted: default

    java->fails("openShareDialog", "activity gone");
    // A try block instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE reports
    // the case where nothing is thrown.
    try {
        utils.callStatic("openShareDialog", "x");
        ADD_FAILURE() << "expected the Java error";
    } catch (const JavaException& e) {
        EXPECT_STREQ(e.what(), "activity gone");
    }
    EXPECT_EQ(java->count("getAppVersion"), 4);  // failed calls are recorded too
    EXPECT_EQ(java->count("openShareDialog"), 1);
}

TEST_F(JavaBridgeTest, ErrorsSurfaceAsJavaException) {
    auto java = ScriptedJava::create();
    java->attach("com.example.HostBridge");
    // A reply of the wrong type is the bridge's error, not a crash.
    java->returns("GetNetworkAndIMEI", std::string("yes"));
    JavaClass host("com.example.HostBridge");
    EXPECT_THROW(host.callStatic<bool>("GetNetworkAndIMEI"), JavaException);
    // The same string reply does no harm here: with no result asked for, there is nothing to
    // convert to bool.
    EXPECT_NO_THROW(host.callStatic("GetNetworkAndIMEI"));  // called as void, dropped

    // A failing constructor leaves no object; a null object cannot be called.
    java->fails("<init>", "class not found");
    EXPECT_THROW(JavaObject("com.example.HostBridge"), JavaException);
    JavaObject none;
    EXPECT_THROW(none.call("initialize"), JavaException);
    EXPECT_THROW(none.call<std::string>("x"), JavaException);

    // An object reply may be null.
    java->returns("GetInstance", JavaValue{});
    EXPECT_TRUE(host.callStatic<JavaObject>("GetInstance").isNull());

    // Unregistered again, the class answers like the desktop.
    JavaBridge::unregisterClass("com.example.HostBridge");
    // The string reply scripted above would make this call throw, so a plain false shows that the
    // script is no longer asked.
    EXPECT_FALSE(host.callStatic<bool>("GetNetworkAndIMEI"));
}

}  // namespace
}  // namespace bk
