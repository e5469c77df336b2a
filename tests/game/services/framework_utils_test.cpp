// The per-install user id and the JSON reading of the publisher layer.

#include "game/services/framework_utils.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "engine/testing/test_world.h"

namespace pellorks {
namespace {

TEST(FrameworkUtilsTest, TheUserIdIsMadeOncePerInstallWithThePlatformsPrefix) {
    struct Case {
        bk::RuntimePlatform platform;
        const char* prefix;
    };
    const Case cases[] = {{bk::RuntimePlatform::Android, "android"},
                          {bk::RuntimePlatform::IPhonePlayer, "ios"},
                          {bk::RuntimePlatform::LinuxEditor, "player"}};
    for (const Case& c : cases) {
        // A new world for each case acts as a fresh install with no stored id, so each platform
        // gets to make its own.
        bk::testkit::TestWorld world;
        bk::Application::setPlatform(c.platform);
        // The counter is a running total, so it is read before the call and compared afterwards.
        const int flushes = bk::Prefs::flushCount();
        const std::string id = FrameworkUtils::GetRandomUserId();
        // The whole string has to match: for Android that is 7 letters and 32 lowercase hex
        // digits, 39 characters in all.
        EXPECT_TRUE(std::regex_match(id, std::regex(std::string(c.prefix) + "[0-9a-f]{32}"))) << id;
        EXPECT_EQ(bk::Prefs::getString("player-uuid"), id);
        EXPECT_GT(bk::Prefs::flushCount(), flushes) << "stored at once";

        // Kept: a later call, on any platform, gives the same id.
        bk::Application::setPlatform(bk::RuntimePlatform::Android);
        // In the iOS round this still returns an id starting with "ios": the prefix records the
        // platform of the first call, not the current one.
        EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
        // Drops the values held in memory, so the next read has to come from disk.
        bk::Prefs::reset();  // as in a new process
        EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
    }
    bk::testkit::TestWorld a;
    const std::string first = FrameworkUtils::GetRandomUserId();
    bk::testkit::TestWorld b;  // another install
    EXPECT_NE(FrameworkUtils::GetRandomUserId(), first);
}

TEST(FrameworkUtilsTest, ByteOrderMarksAreStrippedAndOtherShapesAreNoTable) {
    // A read has three outcomes: a value, an error text, or neither. Callers must test `value`,
    // since an empty error does not mean a table was read.
    auto read = [](const std::string& text) {
        return FrameworkUtils::JsonDeserialize<StringTable>(text);
    };
    // Two marks in front and one behind, so stripping a single leading mark would not be enough.
    auto marked = read("\xEF\xBB\xBF\xEF\xBB\xBF{\"b\":\"2\",\"a\":\"1\"}\xEF\xBB\xBF");
    ASSERT_TRUE(marked.value);
    EXPECT_TRUE(marked.error.empty());
    ASSERT_EQ(marked.value->size(), 2u);
    EXPECT_EQ(marked.value->entries()[0].first, "b") << "the text's order is kept";

    // The value is a number, while a StringTable takes strings.
    auto shape = read("{\"a\":1}");
    EXPECT_FALSE(shape.value);
    EXPECT_TRUE(shape.error.empty()) << "valid JSON of another shape is no error";

    auto broken = read("{\"a\":");
    EXPECT_FALSE(broken.value);
    EXPECT_FALSE(broken.error.empty());

    EXPECT_EQ(FrameworkUtils::JsonSerialize(bk::Json::parse("{\"a\":[1]}")),
              "{\n  \"a\": [\n    1\n  ]\n}");
}

}  // namespace
}  // namespace pellorks
