// The framework's samples in the client: the example pages and rows over the framework's scroll
// widgets, the log countdown, the click stream, the fade sample and the bone markers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/trigger/ExTrigger.h"
#include "game/battle/BuiltInFigure.h"
#include "game/debug/WidgetSamples.h"
#include "game/shell/ui/skeleton/FollowBone.h"
#include "tests/support/ClientHarness.h"

namespace {

using namespace Tarvik;

// Runs the sample components on a client harness, with nodes built in code instead of loaded from
// a layout. The page and row test copies the inactive template made by Cell, while the others hang
// one component on a fresh node, step frames or send events, and read back what changed. The
// harness steps sixty frames to the second, so the countdown test states its times as frame
// counts.
class Samples : public ::testing::Test {
protected:
    // A cell template: a 200×120 rectangle with its number label.
    engine::Node* Cell() {
        engine::Node* cell = engine::Node::Create("cell");
        cell->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 120});
        engine::Node* label = engine::Node::Create("text", cell);
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Text>();
        cell->AddComponent<ExamplePageScrollCellPresenter>();
        cell->SetActive(false);
        return cell;
    }
    static std::string TextOf(engine::Node& node) {
        return node.GetComponentInChildren<engine::Text>(true)->GetText();
    }
    tarvik_test::ClientHarness client;
};

TEST_F(Samples, TheExamplePagesAndRowsAreNumberedCopiesOfTheirCell) {
    engine::Node* cell = Cell();
    engine::Node* content = engine::Node::Create("content");
    ExamplePages pages(cell, content, ExampleHorizontalPageScrollPresenter::kPages);
    EXPECT_EQ(pages.NumberOfPages(), 10);
    auto* page = pages.InitializePageScroll(4);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->PageNode()->Name(), "4");
    EXPECT_EQ(page->PageNode()->Parent(), content);
    EXPECT_EQ(TextOf(*page->PageNode()), "4");
    EXPECT_EQ(pages.PageContentTransform(7), cell->GetComponent<engine::RectTransform>())
        << "the template's own rectangle, whatever the page";
    // Passing an existing page refills it: the same pointer comes back, and both the node's name
    // and its label go from 4 to 9. A check of only one of them would miss a half-updated page.
    EXPECT_EQ(pages.GetPageContent(9, page), page);
    EXPECT_EQ(page->PageNode()->Name(), "9");
    EXPECT_EQ(TextOf(*page->PageNode()), "9");

    engine::Node* host = engine::Node::Create("rows");
    auto* rows = host->AddComponent<ExampleRecycablePresenter>();
    rows->examplePageScrollCellPresenter = cell->GetComponent<ExamplePageScrollCellPresenter>();
    EXPECT_EQ(rows->DataCount(), 10);
    // A row's extent is the template's height, 120, and not its width of 200.
    EXPECT_FLOAT_EQ(rows->GetItemScale(3), 120);
    // Null means there is no row to reuse, so a copy of the template is made; the template itself
    // must not be handed out, or filling a row would change the source of later copies.
    engine::RectTransform* made = rows->GetItem(2, nullptr);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetNode(), cell);
    EXPECT_EQ(TextOf(*made->GetNode()), "2");
    EXPECT_EQ(rows->GetItem(6, made), made) << "a recycled row is filled again";
    EXPECT_EQ(TextOf(*made->GetNode()), "6");
}

// Five seconds counted down once per whole second, never -0, then the main scene.
TEST_F(Samples, TheLogCountdownWritesEachSecondOnceAndThenLeaves) {
    // Held through a Ref because the scene change destroys the component. The Ref then tests
    // false, which the last expectation relies on; a raw pointer would dangle.
    engine::Ref<LogTest> log(engine::Node::Create("log")->AddComponent<LogTest>());
    // 295 frames are about 4.9 seconds: -5 to -1 have been written, but the end at frame 300 has
    // not been reached.
    client.StepFrames(60 * 5 - 5);
    EXPECT_EQ(log->lines,
              (std::vector<std::string>{"Log message...", "Warning message...", "Error message...",
                                        "-5", "-4", "-3", "-2", "-1"}));
    EXPECT_FALSE(log->sceneRequested);
    // The sample writes an error on purpose, so the test looks for that line among the logged
    // errors instead of expecting none.
    const auto errors = client.log.Errors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Error message..."), errors.end());
    // This reaches frame 305, just past the five-second mark, and the 30 frames after it leave
    // time for the scene change.
    client.StepFrames(10);
    // At zero it loads the main scene, which takes the sample's scene and the sample with it.
    client.StepFrames(30);
    EXPECT_FALSE(log) << "the scene was left";
}

TEST_F(Samples, TheClickStreamKeepsNoEarlyClickAndCompletesWithItsNode) {
    engine::Node* node = engine::Node::Create("clicks");
    auto* clicks = node->AddComponent<ObservableTest>();
    engine::PointerEventData e;
    clicks->OnPointerClick(e);  // nobody asked yet
    int seen = 0;
    bool completed = false;
    // The callbacks write to seen and completed by reference, so the node has to be destroyed
    // while those locals are still in scope, as it is below.
    auto subscription = clicks->OnPointerClickAsObservable().Subscribe(
        [&](const engine::PointerEventData&) { ++seen; }, [](std::exception_ptr) {},
        [&] { completed = true; });
    EXPECT_EQ(seen, 0);
    clicks->OnPointerClick(e);
    clicks->OnPointerClick(e);
    EXPECT_EQ(seen, 2);
    engine::Destroy(node);
    client.StepFrames(1);
    EXPECT_TRUE(completed);
}

TEST_F(Samples, BoneMarkersFollowTheShadowAndDamageBonesOfEachChild) {
    engine::Node* holder = engine::Node::Create("holder");
    // The holder stays inactive until the figure and the marker component are both in place, so
    // the component starts with its child already there to search for bones.
    holder->SetActive(false);
    engine::Node* figure = BuiltInFigure::MakeTemplate(*holder, 1001);
    figure->SetActive(true);
    holder->AddComponent<NullObjectTest>();
    holder->SetActive(true);
    client.StepFrames(2);
    engine::Node* shadow = figure->Find("chr_shadow");
    engine::Node* damage = figure->Find("chr_damage");
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(damage, nullptr);
    EXPECT_NE(shadow->GetComponent<FollowBone>(), nullptr);
    EXPECT_FLOAT_EQ(damage->LocalPosition().z, -1);
    EXPECT_TRUE(figure->ActiveSelf());
}

}  // namespace
