// The layout checks on planted faults: each fixture breaks one rule and the check names it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/sdl/GlyphAtlas.h"
#include "engine/ui/Text.h"
#include "tests/game/layouts/LayoutCheck.h"
#include "tests/game/layouts/LiveLayout.h"

namespace tarvik_test {
namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(TARVIK_TEST_ASSETS) / "layouts" / (name + ".json");
}

std::vector<LayoutFinding> Check(const std::string& fixture, ScreenShape shape,
                                 const LayoutCheck::LabelTexts& texts = {}) {
    LiveLayout live(Fixture(fixture), shape);
    return LayoutCheck().Run(live.Root(), texts);
}

bool Names(const std::vector<LayoutFinding>& findings, LayoutFault fault, const std::string& path) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const LayoutFinding& f) { return f.fault == fault && f.path == path; });
}

TEST(LayoutCheckTest, ASoundLayoutPassesAtEveryScreenShape) {
    for (ScreenShape shape : kScreenShapes) {
        auto findings = Check("clean", shape);
        EXPECT_TRUE(findings.empty()) << shape.name << ":\n" << Describe(findings);
    }
}

struct Planted {
    const char* fixture;
    LayoutFault fault;
    const char* path;
};

TEST(LayoutCheckTest, EachPlantedFaultIsNamedAtEveryScreenShape) {
    const Planted cases[] = {
        {"button_too_small", LayoutFault::TooSmall, "ButtonTooSmall/tiny_button"},
        {"button_covered", LayoutFault::Covered, "ButtonCovered/yes_button"},
        {"button_not_tappable", LayoutFault::NotTappable, "ButtonNotTappable/yes_button"},
        {"buttons_overlap", LayoutFault::Overlap, "ButtonsOverlap/left_button"},
        {"label_overflow", LayoutFault::TextOverflow, "LabelOverflow/message_text"},
        {"no_scaler", LayoutFault::NoScaler, "NoScaler"},
    };
    for (const Planted& c : cases)
        for (ScreenShape shape : kScreenShapes) {
            auto findings = Check(c.fixture, shape);
            EXPECT_TRUE(Names(findings, c.fault, c.path))
                << c.fixture << " at " << shape.name << " should report " << NameOf(c.fault)
                << " at " << c.path << "; got:\n"
                << Describe(findings);
        }
}

// Anchored to the centre and matched on height, a button near the side edge of the wide
// reference canvas falls off the narrower 4:3 screen only.
TEST(LayoutCheckTest, AButtonPastTheEdgeOfANarrowerScreenIsFoundThere) {
    EXPECT_TRUE(Check("button_off_screen", kScreenShapes[0]).empty());
    EXPECT_TRUE(Check("button_off_screen", kScreenShapes[2]).empty());
    auto findings = Check("button_off_screen", kScreenShapes[1]);
    EXPECT_TRUE(Names(findings, LayoutFault::OffScreen, "ButtonOffScreen/far_button"))
        << Describe(findings);
}

// A list's rows are copies of a template kept out of sight: the file passes until the list is
// filled, then the row's last cell is cut by the mask on the side the list never scrolls to;
// a row further down the list is only out of view.
TEST(LayoutCheckTest, ACellCutByItsScrollViewportsMaskIsFoundOnceTheListIsFilled) {
    const std::string content = "ContentClipped/list_panel/scroll_view/viewport/content/";
    for (ScreenShape shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        LiveLayout live(Fixture("content_clipped"), shape);
        auto findings = LayoutCheck().Run(live.Root());
        EXPECT_TRUE(findings.empty()) << Describe(findings);
        live.FillList("list_panel/row_template", "list_panel/scroll_view/viewport/content");
        findings = LayoutCheck().Run(live.Root());
        EXPECT_TRUE(Names(findings, LayoutFault::Clipped, content + "row_template/cell_4"))
            << Describe(findings);
        EXPECT_EQ(findings.size(), 1u) << Describe(findings);
    }
}

// A bar laid over a list's corner covers nothing while the list is empty; once the list is
// filled, the first cell's button lies under it, and a tap there would reach the bar.
TEST(LayoutCheckTest, AButtonInAFilledListUnderAnotherElementIsFoundCovered) {
    for (ScreenShape shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        LiveLayout live(Fixture("list_covered"), shape);
        auto findings = LayoutCheck().Run(live.Root());
        EXPECT_TRUE(findings.empty()) << Describe(findings);
        live.FillList("list_panel/cell_template", "list_panel/scroll_view/viewport/content");
        findings = LayoutCheck().Run(live.Root());
        EXPECT_TRUE(Names(findings, LayoutFault::Covered,
                          "ListCovered/list_panel/scroll_view/viewport/content/cell_template/"
                          "cell_button"))
            << Describe(findings);
        EXPECT_EQ(findings.size(), 1u) << Describe(findings);
    }
}

// The layout's own text fits; a longer one given at run time does not.
TEST(LayoutCheckTest, ATextGivenAtRunTimeIsCheckedAgainstTheLabel) {
    LayoutCheck::LabelTexts texts{
        {"Clean/title_text", {"ダウンロードを開始します。よろしいですか？"}}};
    auto findings = Check("clean", kScreenShapes[0], texts);
    EXPECT_TRUE(Names(findings, LayoutFault::TextOverflow, "Clean/title_text"))
        << Describe(findings);
}

// Wide Latin letters take more than the half-em cell the labels lay them in: twenty of them fit
// a 600-pixel label by the cell count, not with the font the window draws.
TEST(LayoutCheckTest, TextIsMeasuredWithTheInstalledFont) {
    if (engine::GlyphAtlas::FindFont().empty()) GTEST_SKIP() << "no font installed";
    LayoutCheck::LabelTexts texts{{"Clean/title_text", {std::string(20, 'W')}}};
    auto findings = Check("clean", kScreenShapes[0], texts);
    EXPECT_TRUE(Names(findings, LayoutFault::TextOverflow, "Clean/title_text"))
        << Describe(findings);
}

// A best-fit label is judged at its smallest size: the clean fixture's long label shrinks to fit,
// and the same label without best fit overflows.
TEST(LayoutCheckTest, BestFitIsJudgedAtItsSmallestSize) {
    LiveLayout live(Fixture("clean"), kScreenShapes[0]);
    engine::Node* node = live.Root().Find("bestfit_text");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(
        Names(LayoutCheck().Run(live.Root()), LayoutFault::TextOverflow, "Clean/bestfit_text"));
    node->GetComponent<engine::Text>()->SetResizeTextForBestFit(false);
    EXPECT_TRUE(
        Names(LayoutCheck().Run(live.Root()), LayoutFault::TextOverflow, "Clean/bestfit_text"));
}

// A name that best fit would rather break over two lines than shrink: the label keeps its
// written lines only when it does not wrap.
TEST(LayoutCheckTest, ANameThatBreaksOverLinesIsFoundWhereLinesMustBeKept) {
    const LayoutCheck::KeptLines kept{"name_text"};
    for (ScreenShape shape : kScreenShapes) {
        SCOPED_TRACE(shape.name);
        LiveLayout live(Fixture("label_wrapped"), shape);
        EXPECT_TRUE(LayoutCheck().Run(live.Root()).empty());  // the text fits, in two lines
        auto findings = LayoutCheck().Run(live.Root(), {}, kept);
        EXPECT_TRUE(Names(findings, LayoutFault::Wrapped, "LabelWrapped/name_text"))
            << Describe(findings);
        // A written line feed is the name's own.
        auto* label = live.Root().Find("name_text")->GetComponent<engine::Text>();
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        findings = LayoutCheck().Run(live.Root(), {{"name_text", {"回復の\n秘薬"}}}, kept);
        EXPECT_TRUE(findings.empty()) << Describe(findings);
    }
}

}  // namespace
}  // namespace tarvik_test
