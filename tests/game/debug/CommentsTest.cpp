// The flowing comments' pool: 32 labels, the 33rd comment dropped, speed by length on the
// fixed step, and a clear that frees every label.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/debug/CommentController.h"
#include "game/debug/CommentsController.h"
#include "tests/support/TestRuntime.h"

namespace {

using namespace Tarvik;

struct Pool {
    tarvik_test::TestRuntime rt;
    CommentsController* comments = nullptr;
    Pool() {
        engine::Node* root = engine::Node::Create("Comments");
        root->AddComponent<engine::RectTransform>();
        engine::Node* text = engine::Node::Create("text_template");
        text->AddComponent<engine::RectTransform>();
        text->AddComponent<engine::Text>();
        text->SetParent(root, false);
        text->SetActive(false);
        comments = root->AddComponent<CommentsController>();
        rt.Step();
    }
    CommentController& Comment(std::size_t i) {
        return *comments->TextList.at(i)->GetNode()->GetComponent<CommentController>();
    }
};

TEST(Comments, ThePoolHoldsThirtyTwoAndDropsTheThirtyThird) {
    Pool p;
    ASSERT_EQ(p.comments->TextList.size(), 32u);
    EXPECT_EQ(p.comments->GetNode()->ChildCount(), 32u) << "the template is gone";
    EXPECT_EQ(p.comments->RunningCount(), 0);
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(p.comments->Play("comment " + std::to_string(i)));
    EXPECT_FALSE(p.comments->Play("the 33rd", engine::Color::Red()));
    EXPECT_EQ(p.comments->RunningCount(), 32);
    for (const auto& label : p.comments->TextList) EXPECT_NE(label->GetText(), "the 33rd");

    // Once one has run out, its label serves the next comment.
    p.comments->AllClear();
    EXPECT_EQ(p.comments->RunningCount(), 0);
    EXPECT_TRUE(p.comments->Play("again", engine::Color::Blue()));
    EXPECT_EQ(p.comments->TextList[0]->GetText(), "again");
    EXPECT_EQ(p.comments->TextList[0]->GetColor(), engine::Color::Blue());
    EXPECT_FLOAT_EQ(p.Comment(0).X(), 0) << "a cleared label starts from the right again";
}

// Six letters (Japanese ones counted as letters) move 2 units per fixed step: 1000 steps to
// run the 2000 units, then the label is free and its position reset.
TEST(Comments, ACommentsSpeedIsItsLengthOverThreeAndItEndsAfterTwoThousandUnits) {
    Pool p;
    ASSERT_TRUE(p.comments->Play("勝利しました"));
    CommentController& c = p.Comment(0);
    EXPECT_FLOAT_EQ(c.Speed(), 2);
    EXPECT_GE(c.Y(), -50);
    EXPECT_LE(c.Y(), 300);
    // Fixed steps of 0.02 s: one frame of 0.1 s makes five moves.
    p.rt.Step(0.1f);
    EXPECT_EQ(c.Steps(), 5);
    EXPECT_FLOAT_EQ(c.X(), -10);
    EXPECT_FLOAT_EQ(p.comments->TextList[0]
                        ->GetNode()
                        ->GetComponent<engine::RectTransform>()
                        ->AnchoredPosition()
                        .x,
                    -10);
    p.rt.StepFrames(199, 0.1f);
    EXPECT_EQ(c.Steps(), 1000);
    EXPECT_FALSE(p.comments->TextList[0]->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(c.X(), 0);
    EXPECT_EQ(p.comments->RunningCount(), 0);
    // An empty comment still runs out instead of holding its label for ever.
    ASSERT_TRUE(p.comments->Play(""));
    p.rt.StepFrames(1300, 0.1f);
    EXPECT_EQ(p.comments->RunningCount(), 0);
}

}  // namespace
