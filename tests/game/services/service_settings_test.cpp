// The release's links and ids come from content/services.json: the shipped file is sound and
// gives the links the game opens; a file with a hole or a wrong value is refused whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/testing/test_world.h"
#include "game/services/glue/game_ad_manager.h"
#include "game/services/service_settings.h"

namespace {

using pellorks::ServiceSettings;

// Checks the service settings from both sides. One test loads the real content folder, switches
// the platform and compares the info and review links that GameConsts then gives. The other feeds
// ServiceSettings::parse damaged variants of a good text and looks for the expected problem among
// those reported. The content folder is found through BK_SOURCE_DIR, or under the working
// directory when that is unset.
std::string shippedContent() {
    const char* source = std::getenv("BK_SOURCE_DIR");
    return std::string(source != nullptr ? source : ".") + "/content";
}

TEST(ServiceSettings, TheShippedFileGivesEachPlatformItsLinks) {
    bk::testkit::TestWorld world;
    // Both asserts stop the test on any problem, so the links below are never compared against
    // settings that failed to load.
    ASSERT_EQ(pellorks::checkServiceSettings(shippedContent()), std::vector<std::string>{});
    ASSERT_TRUE(ServiceSettings::loadFrom(shippedContent()).empty());
    const struct {
        bk::RuntimePlatform platform;
        const char* info;
        const char* review;
    } cases[] = {
        {bk::RuntimePlatform::Android, "https://brightkeep.example/game",
         "https://brightkeep.example/game"},
        {bk::RuntimePlatform::IPhonePlayer, "https://apps.example/app/id0000000000",
         "https://apps.example/app/id0000000000?action=write-review"},
        {bk::RuntimePlatform::LinuxEditor, "https://brightkeep.example/",
         "https://brightkeep.example/"},
    };
    for (const auto& c : cases) {
        // The settings are loaded once; only the platform changes between rows, and the links have
        // to follow it.
        bk::Application::setPlatform(c.platform);
        EXPECT_EQ(GameConsts::GAME_INFO_URL(), c.info);
        EXPECT_EQ(GameConsts::GAME_REVIEW_URL(), c.review);
    }
    EXPECT_EQ(ServiceSettings::current().package_name, "com.brightkeep.game");
}

TEST(ServiceSettings, AFileWithAHoleOrAWrongValueIsRefusedWithItsProblems) {
    // Kept without its braces so that a row can add a key before closing the object, as the
    // shareurl row does.
    const std::string good =
        R"("package_name":"com.brightkeep.game","app_store_app_id":"0000000000",)"
        R"("game_info_url":"https://brightkeep.example/game",)"
        R"("desktop_info_url":"https://brightkeep.example/",)"
        R"("share_url":"https://brightkeep.example/share",)"
        R"("android_store_page":"market://details?id=",)"
        R"("ios_app_page_url":"https://apps.example/app/id{app_id}",)"
        R"("ios_review_url":"https://apps.example/app/id{app_id}?action=write-review")";
    // The good file with one key's value changed.
    auto with = [&good](const std::string& key, const std::string& value) {
        std::string text = "{" + good + "}";
        // Moves to the first character of the value: the match is the key plus four characters
        // (two quotes around it, the colon and the opening quote). The key must be one of those in
        // good.
        const size_t at = text.find('"' + key + "\":\"") + key.size() + 4;
        text.replace(at, text.find('"', at) - at, value);
        return text;
    };
    const struct {
        std::string text;
        std::string problem;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{" + good + R"(,"shareurl":"https://x.example/"})", "unknown key shareurl"},
        {R"({"package_name":"com.brightkeep.game"})", "share_url must be a non-empty text"},
        {with("share_url", ""), "share_url must be a non-empty text"},
        {with("app_store_app_id", "12ab"), "app_store_app_id must be digits"},
        {with("package_name", "Brightkeep"), "is no package name"},
        {with("share_url", "javascript:alert(1)"), "share_url must begin with"},
        {with("ios_review_url", "https://apps.example/review"), "has no {app_id}"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        EXPECT_FALSE(ServiceSettings::parse(c.text, problems).has_value()) << c.text;
        bool named = false;
        for (const auto& p : problems) {
            // One text may report several problems, as the row that holds only package_name does,
            // so it is enough that one of them contains the expected words.
            named = named || p.find(c.problem) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.text << " should say: " << c.problem;
    }
    std::vector<std::string> none;
    // The unchanged text must pass, or the refusals above might come from something all the rows
    // share.
    EXPECT_TRUE(ServiceSettings::parse("{" + good + "}", none).has_value());
    EXPECT_TRUE(none.empty());
}

}  // namespace
