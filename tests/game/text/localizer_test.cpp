// The localization service: table choice by language, lookups, misses and the lazy start.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/system_language.h"
#include "game/text/localizer.h"

namespace {

using Lang = Localizer::GameLanguage;
using bk::SystemLanguage;

// One key whose text tells the tables apart.
constexpr const char* kProbeKey = "DUNGEONCTRL_AERA_BG";
// The trailing blank belongs to the expected text, so a lookup that trimmed its result would fail
// the comparisons.
constexpr const char* kSimplified = "区域 ";
constexpr const char* kTraditional = "區域 ";

// Captures the log around each test and clears the device override afterwards. It doesn't reset
// Localizer, whose table and language outlast a test, so each test using this fixture calls Init
// itself before its first lookup.
class LocalizerTest : public ::testing::Test {
  protected:
    void SetUp() override { bk::Log::startCapture(); }
    void TearDown() override {
        bk::Log::stopCapture();
        bk::setSystemLanguageOverride(std::nullopt);
    }
};

// One row of the choice table: the language passed to Init, the device language at that moment,
// and the text the probe key must then give.
struct ChoiceCase {
    Lang asked;
    SystemLanguage device;
    const char* expectedText;
};

}  // namespace

// Needs a process in which Init has never run, because a table left by another test would hide the
// lazy start. It doesn't use the fixture, and the override set in the child ends with that
// process. The && chain runs left to right: Default before the lookup, the lookup that builds the
// table, then Default still. The result comes back as the exit code.
TEST(LocalizerStart, TranslateBeforeAnyInitBuildsTheTableFromTheDeviceLanguage) {
    // A fresh process: no table yet. The death-test child re-runs only this test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bk::setSystemLanguageOverride(SystemLanguage::ChineseTraditional);
            bool ok = Localizer::CurrentLanguage() == Lang::Default &&
                      Localizer::Translate(kProbeKey, "x") == kTraditional &&
                      Localizer::CurrentLanguage() == Lang::Default;
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Only Traditional Chinese, asked for directly or taken from the device under Default, gives the
// Traditional text. Every other row expects the Simplified one, including Japanese, English and
// the out-of-range value 9.
TEST_F(LocalizerTest, ChoosesTheTableByLanguageAndKeepsTheLanguageAsked) {
    const ChoiceCase cases[] = {
        {Lang::Default, SystemLanguage::ChineseSimplified, kSimplified},
        {Lang::Default, SystemLanguage::ChineseTraditional, kTraditional},
        {Lang::Default, SystemLanguage::Chinese, kSimplified},
        {Lang::Default, SystemLanguage::Japanese, kSimplified},
        {Lang::Default, SystemLanguage::English, kSimplified},
        {Lang::Default, SystemLanguage::Other, kSimplified},
        {Lang::Default, SystemLanguage::Unknown, kSimplified},
        {Lang::ChineseSimplified, SystemLanguage::ChineseTraditional, kSimplified},
        {Lang::ChineseTraditional, SystemLanguage::ChineseSimplified, kTraditional},
        {Lang::Japanese, SystemLanguage::Japanese, kSimplified},
        {Lang::Japanese, SystemLanguage::ChineseTraditional, kSimplified},
        {Lang::English, SystemLanguage::ChineseTraditional, kSimplified},
        {static_cast<Lang>(9), SystemLanguage::ChineseTraditional, kSimplified},
    };
    for (const ChoiceCase& c : cases) {
        bk::setSystemLanguageOverride(c.device);
        Localizer::Init(c.asked);
        EXPECT_EQ(Localizer::Translate(kProbeKey, "x"), c.expectedText)
            << "asked " << static_cast<int>(c.asked) << " device " << static_cast<int>(c.device);
        // Reports the value passed to Init, not the table chosen: Default stays Default and 9
        // stays 9.
        EXPECT_EQ(Localizer::CurrentLanguage(), c.asked);
    }
    // Falling back to another table is silent, and the probe key was found in every case.
    EXPECT_EQ(bk::Log::captured().size(), 0u);
}

TEST_F(LocalizerTest, TheDeviceLanguageIsReadAtInitNotAtLookup) {
    bk::setSystemLanguageOverride(SystemLanguage::ChineseTraditional);
    Localizer::Init(Lang::Default);
    bk::setSystemLanguageOverride(SystemLanguage::ChineseSimplified);
    EXPECT_EQ(Localizer::Translate(kProbeKey, "x"), kTraditional);
    // Asking for the same language again is not a no-op: Init reads the device anew, so the text
    // changes from Traditional to Simplified.
    Localizer::Init(Lang::Default);
    EXPECT_EQ(Localizer::Translate(kProbeKey, "x"), kSimplified);
}

TEST_F(LocalizerTest, AMissLogsOnceAndReturnsTheFallbackUnchanged) {
    Localizer::Init(Lang::ChineseSimplified);
    struct Miss {
        const char* key;
        const char* fallback;
    };
    const Miss misses[] = {
        {"NO_SUCH_KEY", "  fallback with blanks  "},
        {"item_nums", "コ"},         // keys are case-sensitive
        {"Item_Nums", ""},           // an empty fallback is returned as it is
        {"", "empty key"},           // an empty key is an ordinary miss
        {"japanese", "日本語"},      // only the Japanese table has it
        {"ITEM_NUMS ", "trailing"},  // no trimming
    };
    for (const Miss& m : misses) {
        // Cleared for each key, so the count of one belongs to this lookup alone.
        bk::Log::clearCaptured();
        EXPECT_EQ(Localizer::Translate(m.key, m.fallback), m.fallback) << m.key;
        // ASSERT rather than EXPECT, because the lines below index entry 0 and need it to exist.
        ASSERT_EQ(bk::Log::captured().size(), 1u) << m.key;
        EXPECT_EQ(bk::Log::captured()[0].level, bk::LogLevel::Error);
        EXPECT_EQ(bk::Log::captured()[0].text,
                  std::string("Key [") + m.key + "] is not translated");
    }
}

// The fallbacks differ from the stored texts, so a lookup that wrongly missed would show: "コ"
// would come back instead of "个".
TEST_F(LocalizerTest, AHitLogsNothingAlsoWhenTheTextIsEmpty) {
    for (Lang lang : {Lang::ChineseSimplified, Lang::ChineseTraditional}) {
        Localizer::Init(lang);
        EXPECT_EQ(Localizer::Translate("ITEM_NUMS", "コ"), "个");
        EXPECT_EQ(Localizer::Translate("UI_DAZE_TEXT", "だぜ。"), "");
    }
    EXPECT_EQ(bk::Log::captured().size(), 0u);
}

// Translate returns {0}, {1} and line feeds as stored. The Traditional text has {1} before {0}, so
// a caller must fill placeholders by number, not by the order in which they appear.
TEST_F(LocalizerTest, PlaceholdersAreLeftForTheCaller) {
    Localizer::Init(Lang::ChineseSimplified);
    EXPECT_EQ(Localizer::Translate("DUNGEONCTRL_ATTACK_TEXT_30", ""),
              "{0} 的 {1}\n造成勇者 {2} 点伤害！");
    Localizer::Init(Lang::ChineseTraditional);
    EXPECT_EQ(Localizer::Translate("DUNGEONCTRL_MEET_HUMAN_4", ""), "要不要用{1}G來買{0}呢？\n");
}
