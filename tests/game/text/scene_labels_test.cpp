// The scenes' own labels: one table, read in the script of the text table in use.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.h"
#include "game/text/localizer.h"
#include "game/text/scene_labels.h"

namespace {

// The table in use and the log capture are global, so each test starts with a fresh capture, and
// TearDown puts the Simplified table back for whatever test runs next.
class SceneLabelsTest : public ::testing::Test {
  protected:
    void SetUp() override { bk::Log::startCapture(); }
    void TearDown() override {
        bk::Log::stopCapture();
        Localizer::Init(Localizer::GameLanguage::ChineseSimplified);
    }
};

TEST_F(SceneLabelsTest, LabelsFollowTheScriptOfTheTableInUse) {
    struct Case {
        Localizer::GameLanguage table;
        const char* label;
        const char* shown;
    };
    const Case cases[] = {
        {Localizer::GameLanguage::ChineseSimplified, "购买", "购买"},
        {Localizer::GameLanguage::ChineseTraditional, "购买", "購買"},
        {Localizer::GameLanguage::ChineseTraditional, "离开", "離開"},
        {Localizer::GameLanguage::ChineseTraditional, "个", "個"},
        {Localizer::GameLanguage::ChineseTraditional, "现在", "現在"},
        // Japanese and English devices read the Simplified table, and so the labels.
        {Localizer::GameLanguage::Japanese, "更换", "更换"},
        {Localizer::GameLanguage::English, "金额", "金额"},
    };
    for (const Case& c : cases) {
        // Init switches the global table, so it has to come before the lookup in each pass; the
        // last row leaves the English setting in force until TearDown.
        Localizer::Init(c.table);
        EXPECT_EQ(sceneLabel(c.label), c.shown) << c.label;
    }
    // An empty log shows that each label was found, since a label missing from the table would be
    // logged.
    EXPECT_TRUE(bk::Log::captured().empty());
}

TEST_F(SceneLabelsTest, EveryLabelHasOneTraditionalText) {
    std::set<std::string_view> seen;
    for (const auto& [cn, tw] : sceneLabelTable()) {
        // insert reports false in second when the label is already in the set, which is how a
        // repeated row shows up.
        EXPECT_TRUE(seen.insert(cn).second) << "twice: " << cn;
        EXPECT_FALSE(tw.empty()) << cn;
    }
}

TEST_F(SceneLabelsTest, ALabelMissingFromTheTableIsLoggedAndShownAsWritten) {
    Localizer::Init(Localizer::GameLanguage::ChineseTraditional);
    EXPECT_EQ(sceneLabel("没有的标签"), "没有的标签");
    // The capture runs on through both lookups: the Traditional miss brings it to 1, and still 1
    // after the Simplified lookup means that one logged nothing.
    ASSERT_EQ(bk::Log::captured().size(), 1u);
    Localizer::Init(Localizer::GameLanguage::ChineseSimplified);
    EXPECT_EQ(sceneLabel("没有的标签"), "没有的标签");
    EXPECT_EQ(bk::Log::captured().size(), 1u) << "Simplified needs no table entry";
}

}  // namespace
