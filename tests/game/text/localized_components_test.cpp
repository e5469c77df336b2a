// The scene components: labels translate once, when first updated; pictures stay as set unless
// their selection is run.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/system_language.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/world/sprite.h"
#include "game/text/localized_components.h"
#include "game/text/localizer.h"

using bk::GameObject;

namespace {

// Gives each test a world to step, a Simplified Chinese start and a fresh log capture. Localizer
// keeps its language in static state, which tests here change, so SetUp runs Init again each time.
// Tests build objects, step the world or call a component directly, then compare what the Text or
// Image holds and what was logged.
class LocalizedComponentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseSimplified);
        Localizer::Init(Localizer::GameLanguage::ChineseSimplified);
        // Capture begins after Init, so the counts in the tests cover only what the components
        // cause.
        bk::Log::startCapture();
    }
    void TearDown() override {
        bk::Log::stopCapture();
        // The override is process-wide; clearing it keeps it from reaching later tests.
        bk::setSystemLanguageOverride(std::nullopt);
    }

    // A label with editor text "editor", tagged `tag`.
    LocalizedText* label(const std::string& tag, const std::string& defaultText = "fallback") {
        GameObject* g = GameObject::create("Label");
        g->addComponent<bk::Text>()->setText("editor");
        auto* loc = g->addComponent<LocalizedText>();
        // The tag is set after addComponent, which works because the lookup waits for the first
        // world step.
        loc->_languageNameTag = tag;
        loc->DefaultText = defaultText;
        return loc;
    }
    static const std::string& shown(const LocalizedText* loc) {
        return loc->getComponent<bk::Text>()->text();
    }

    // A fixture member, so it exists before SetUp runs and outlives TearDown.
    bk::testkit::TestWorld world;
};

}  // namespace

TEST_F(LocalizedComponentsTest, ALabelTranslatesWhenFirstUpdated) {
    LocalizedText* hit = label("UI_MISSION_WINDOW_TITLE_TEXT");
    LocalizedText* daze = label("UI_DAZE_TEXT");
    EXPECT_EQ(shown(hit), "editor");  // not yet: the object has not been updated
    world.step();
    EXPECT_EQ(shown(hit), "任务");
    EXPECT_EQ(shown(daze), "");  // present and empty: the label shows nothing
    // An empty translation counts as a hit, so neither the default text nor a log line appears.
    EXPECT_EQ(bk::Log::captured().size(), 0u);
}

// Both labels are updated in the same step, yet one log line is expected: an empty tag skips the
// lookup altogether, while an unknown tag goes through it and is logged.
TEST_F(LocalizedComponentsTest, EmptyTagKeepsTheEditorTextAndAMissShowsTheDefault) {
    LocalizedText* untagged = label("");
    LocalizedText* missing = label("UI_NO_SUCH_LABEL", "fallback");
    world.step();
    EXPECT_EQ(shown(untagged), "editor");
    EXPECT_EQ(shown(missing), "fallback");
    ASSERT_EQ(bk::Log::captured().size(), 1u);
    EXPECT_EQ(bk::Log::captured()[0].text, "Key [UI_NO_SUCH_LABEL] is not translated");
}

TEST_F(LocalizedComponentsTest, ALabelTranslatesOnlyOnceUnlessRefreshed) {
    LocalizedText* loc = label("UI_EQUIPWINDOW_TEXT");
    world.step();
    EXPECT_EQ(shown(loc), "装备");
    // Switching the language doesn't reach labels that are already translated. Three more steps
    // leave the Simplified text, and only Refresh looks the tag up again in the new table.
    Localizer::Init(Localizer::GameLanguage::ChineseTraditional);
    world.step(3);
    EXPECT_EQ(shown(loc), "装备");
    loc->Refresh();
    EXPECT_EQ(shown(loc), "裝備");
}

TEST_F(LocalizedComponentsTest, WithoutATextComponentNothingHappens) {
    GameObject* g = GameObject::create("Bare");
    auto* loc = g->addComponent<LocalizedText>();
    // This key would log a miss if it were looked up, so the empty log below shows that the lookup
    // is never reached, neither on update nor through Refresh.
    loc->_languageNameTag = "UI_NO_SUCH_LABEL";
    world.step();
    loc->Refresh();
    EXPECT_EQ(bk::Log::captured().size(), 0u);
}

TEST_F(LocalizedComponentsTest, PicturesStayAsSetUntilTheirSelectionRuns) {
    auto editor = bk::Sprites::addSolid("editor_pic", 4, 4, bk::Color::white());
    auto zhCN = bk::Sprites::addSolid("pic_zhCN", 4, 4, bk::Color::white());
    auto zhTW = bk::Sprites::addSolid("pic_zhTW", 4, 4, bk::Color::white());
    auto ja = bk::Sprites::addSolid("pic_ja", 4, 4, bk::Color::white());
    auto en = bk::Sprites::addSolid("pic_en", 4, 4, bk::Color::white());

    GameObject* g = GameObject::create("Picture");
    auto* image = g->addComponent<bk::Image>();
    image->sprite = editor;
    auto* loc = g->addComponent<LocalizedImage>();
    loc->_zhCNSprite = zhCN;
    loc->_zhTWSprite = zhTW;
    loc->_jaJPSprite = ja;
    loc->_enUSSprite = en;
    world.step(2);
    // Two steps have passed and the picture is unchanged, unlike a label, which would have been
    // translated by now.
    EXPECT_EQ(image->sprite, editor);

    struct Case {
        Localizer::GameLanguage asked;
        bk::SystemLanguage device;
        bk::SpritePtr expected;
    };
    using L = Localizer::GameLanguage;
    using D = bk::SystemLanguage;
    // With Default the device language picks the picture; otherwise the language asked for wins,
    // so Japanese on an English device gives ja. An Other device gets the English picture, whereas
    // text lookups there give Simplified Chinese.
    const Case cases[] = {
        {L::Default, D::Chinese, zhCN},
        {L::Default, D::ChineseTraditional, zhTW},
        {L::Default, D::Japanese, ja},
        {L::Default, D::Other, en},
        {L::ChineseTraditional, D::English, zhTW},
        {L::Japanese, D::English, ja},
        {L::English, D::Japanese, en},
        {L::ChineseSimplified, D::Japanese, zhCN},
    };
    for (const Case& c : cases) {
        // Resetting the picture makes each result come from its own run; otherwise a selection
        // that did nothing could pass on the previous case's picture.
        image->sprite = editor;
        // Must precede Init, which is when Localizer reads the device language.
        bk::setSystemLanguageOverride(c.device);
        Localizer::Init(c.asked);
        loc->LocalizeImageData();
        EXPECT_EQ(image->sprite, c.expected)
            << static_cast<int>(c.asked) << " " << static_cast<int>(c.device);
    }

    // A language without a picture, or an unknown language, changes nothing.
    image->sprite = editor;
    // The language is still a known one here; only its picture is gone, and the image must keep
    // what it had rather than be cleared.
    loc->_zhTWSprite = nullptr;
    Localizer::Init(L::ChineseTraditional);
    loc->LocalizeImageData();
    EXPECT_EQ(image->sprite, editor);
    // 9 matches none of the languages that have a picture, so no selection is made.
    Localizer::Init(static_cast<L>(9));
    loc->LocalizeImageData();
    EXPECT_EQ(image->sprite, editor);
}

// LocalizedRawImage writes its texture to the sprite of a bk::Image on the same object. The first
// half has no such image, so the call only has to return; the second half checks the write and the
// getter.
TEST_F(LocalizedComponentsTest, RawPicturesAndMissingImagesAreSafe) {
    auto tex = bk::Sprites::addSolid("tex_zhTW", 4, 4, bk::Color::white());
    GameObject* bare = GameObject::create("NoImage");
    auto* raw = bare->addComponent<LocalizedRawImage>();
    raw->_zhTWTexture = tex;
    Localizer::Init(Localizer::GameLanguage::ChineseTraditional);
    raw->LocalizeImageData();  // no image on the object: nothing

    GameObject* g = GameObject::create("Raw");
    auto* image = g->addComponent<bk::Image>();
    auto* raw2 = g->addComponent<LocalizedRawImage>();
    raw2->_zhTWTexture = tex;
    raw2->LocalizeImageData();
    EXPECT_EQ(image->sprite, tex);
    EXPECT_EQ(raw2->ZHTWTexture(), tex);

    GameObject* s = GameObject::create("Sprite");
    EXPECT_NE(s->addComponent<LocalizedSprite>(), nullptr);
}
