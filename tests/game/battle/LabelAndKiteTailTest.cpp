/*
 * Follows two kinds of self-moving battle objects frame by frame: number labels, which fly, fade
 * and destroy their own node, and a kite's tail, a chain of points hanging from an anchor. Label
 * builds a label ready for one of the Shot calls, and Fly steps the scene until its node is gone.
 * An engine::Ref shows that end, as it tests false once its node is destroyed. The scene's
 * TimeKeeper sets the speed, and at scale 0 both the arc and the tail hold still.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/WorldLabel.h"
#include "game/battle/KiteTailController.h"
#include "game/battle/LabelController.h"
#include "tests/support/battle/GameBattleScene.h"

using namespace Tarvik;
using tarvik_test::battle::GameBattleScene;

namespace {

struct Label {
    // This Ref can still be tested after the node is destroyed. controller and text are plain
    // pointers into the node and must not be used once it tests false.
    engine::Ref<engine::Node> node;
    LabelController* controller = nullptr;
    engine::WorldLabel* text = nullptr;
    explicit Label(engine::Vector3 at) {
        engine::Node* n = engine::Node::Create("label");
        n->SetPosition(at);
        text = n->AddComponent<engine::WorldLabel>();
        controller = n->AddComponent<LabelController>();
        // The controller writes to the label through richText, so it is set before a Shot call.
        controller->richText = text;
        node = n;
    }
};

// Steps until the label's node is gone; the frames it took and its last drawn values.
struct Flight {
    int frames = 0;
    engine::Vector3 last;
    float alpha = 0, font = 0;
};
Flight Fly(GameBattleScene& scene, Label& label, int limit = 400) {
    Flight f;
    while (label.node && f.frames < limit) {
        // Read before the step, because the step may destroy the node and its text. The values
        // left at the end are those of the last frame the label lived.
        f.last = label.node->Position();
        f.alpha = label.text->Alpha();
        f.font = label.text->FontSize();
        scene.Step();
        ++f.frames;
    }
    return f;
}

TEST(LabelController, RisingLabelsEndAboveTheirTopAfterAboutAHundredFrames) {
    for (float direction : {0.0f, 1.0f, -1.0f}) {
        GameBattleScene scene;
        scene.Start();
        Label label({2, 1, 0});
        if (direction == 0)
            label.controller->Shot1(123);
        else
            label.controller->Shot2(123, direction);
        EXPECT_EQ(label.text->Text(), "123");
        Flight f = Fly(scene, label);
        EXPECT_FALSE(label.node);
        EXPECT_NEAR(f.frames, 101, 1);
        // From 1 to 3 in about 100 frames is 0.02 a frame, and the tolerance allows one frame's
        // rise. Sideways it is 0.04 a frame against the sign of direction: 1 ends near 2 - 4 = -2,
        // and -1 near 6.
        EXPECT_NEAR(f.last.y, 3, 0.021f);
        EXPECT_NEAR(f.alpha, 0.13f, 0.01f);
        EXPECT_NEAR(f.font, 6.5f, 0.05f);
        EXPECT_NEAR(f.last.x, 2 - 0.04f * direction * 100, 0.05f) << direction;
    }
}

TEST(LabelController, TheArcMovesHalfAsFarAtDoubleSpeedAndHoldsStillWhenPaused) {
    auto drift = [](float scale, int frames) {
        GameBattleScene scene;
        scene.Start();
        scene.Manager().GetTimeKeeper().SetTimeScale(scale);
        Label label({0, 0, 0});
        label.controller->Shot3(5, 1);
        scene.Step(frames);
        // A label that ended too early gives 99s, which fail the checks below without touching a
        // dead node.
        return label.node ? label.node->Position() : engine::Vector3{99, 99, 99};
    };
    const engine::Vector3 one = drift(1, 20);
    const engine::Vector3 two = drift(2, 20);
    EXPECT_LT(one.x, 0);  // direction 1 drifts to −x
    // The same 20 frames at scale 2 cover half the way they cover at scale 1, in x and y alike.
    EXPECT_NEAR(two.x, one.x / 2, 1e-4f);
    EXPECT_NEAR(two.y, one.y / 2, 1e-4f);
    const engine::Vector3 paused = drift(0, 20);
    EXPECT_EQ(paused.x, 0);
    EXPECT_EQ(paused.y, 0);

    GameBattleScene scene;
    scene.Start();
    Label label({0, 0, 0});
    label.controller->Shot3(5, -1);
    Flight f = Fly(scene, label);
    EXPECT_NEAR(f.frames, 115, 2);
    EXPECT_GT(f.last.x, 0);
}

TEST(LabelController, AFollowingLabelStaysWhereItIsWhenItsNodeGoes) {
    GameBattleScene scene;
    scene.Start();
    engine::Node* target = engine::Node::Create("target");
    target->SetPosition({1, 2, 0});
    Label label({0, 0, 0});
    label.controller->Shot4(9, target, {0.5f, 0.25f});
    scene.Step(3);
    // Target plus offset gives 1.5 and 2.25; the other 0.15 in y is the label's rise over the
    // three steps.
    EXPECT_FLOAT_EQ(label.node->Position().x, 1.5f);
    EXPECT_FLOAT_EQ(label.node->Position().y, 2.4f);
    engine::Destroy(target);
    // Without its target the label neither drifts in x nor ends: 200 frames are well past the 90
    // or so that the follower below lives.
    scene.Step(200);
    ASSERT_TRUE(label.node);
    EXPECT_FLOAT_EQ(label.node->Position().x, 1.5f);

    Label follower({0, 0, 0});
    engine::Node* kept = engine::Node::Create("kept");
    follower.controller->Shot4(9, kept, {});
    Flight f = Fly(scene, follower);
    EXPECT_FALSE(follower.node);
    EXPECT_NEAR(f.frames, 90, 2);
}

struct Kite {
    engine::Node* anchor = nullptr;
    KiteTailController* tail = nullptr;
    explicit Kite(engine::Vector3 at) {
        anchor = engine::Node::Create("kite");
        // The anchor is inactive while it is placed and given its tail, so the tail starts up at
        // the final position. The first check needs this, as it reads a point before a single
        // step: 4 - 0.24 = 3.76.
        anchor->SetActive(false);
        anchor->SetPosition(at);
        tail = anchor->AddComponent<KiteTailController>();
        anchor->SetActive(true);
    }
};

TEST(KiteTailController, HangsBelowItsAnchorAndFreezesWhilePaused) {
    GameBattleScene scene;
    scene.Start();
    Kite kite({1, 4, 0});
    EXPECT_FLOAT_EQ(kite.tail->Point(3).y, 4 - 3 * 0.08f);
    scene.Step(600);
    // After 600 frames the tail has come to rest. Its first point sits 0.1 to the left of the
    // anchor at (1, 4) and 0.5 below it, and the others follow about 0.08 apart.
    EXPECT_NEAR(kite.tail->Point(0).x, 0.9f, 1e-5f);
    EXPECT_NEAR(kite.tail->Point(0).y, 3.5f, 1e-5f);
    for (int k = 1; k < KiteTailController::pointNum; ++k) {
        const engine::Vector3 a = kite.tail->Point(k - 1), b = kite.tail->Point(k);
        const float d = std::hypot(a.x - b.x, a.y - b.y);
        EXPECT_NEAR(d, 0.08f, 0.01f) << k;
        EXPECT_FALSE(std::isnan(b.x));
        EXPECT_FLOAT_EQ(kite.tail->Segment(k)->Position().y, b.y);
    }
    // Swing it, pause: the shape holds; resume: it goes on from there.
    kite.anchor->SetPosition({2, 4, 0});
    scene.Step(3);
    const engine::Vector3 swinging = kite.tail->Point(5);
    scene.Manager().GetTimeKeeper().SetTimeScale(0);
    scene.Step(30);
    // Compared exactly: a paused tail must not be worked out again into a slightly different
    // shape.
    EXPECT_EQ(kite.tail->Point(5).x, swinging.x);
    scene.Manager().GetTimeKeeper().SetTimeScale(1);
    scene.Step();
    EXPECT_NE(kite.tail->Point(5).x, swinging.x);
}

TEST(KiteTailController, SegmentsGoWithTheTailKilledOrNot) {
    GameBattleScene scene;
    for (bool kill : {true, false}) {
        Kite kite({0, 0, 0});
        // Both Refs are taken while the tail is alive, since it can't be asked for a segment
        // afterwards. Killing the tail and destroying its anchor must both clear the segments
        // within one step.
        engine::Ref<engine::Node> segment(kite.tail->Segment(4));
        engine::Ref<engine::Node> anchor(kite.anchor);
        ASSERT_TRUE(segment);
        if (kill)
            kite.tail->Kill();
        else
            engine::Destroy(kite.anchor);
        scene.Step();
        EXPECT_FALSE(anchor);
        EXPECT_FALSE(segment) << kill;
    }
}

}  // namespace
