// The knock-back preview on a node: the two curves of each type through their keys, the steps of
// the knock-back and of the walk back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "game/album/detail/AlbumKnockBackMotion.h"
#include "tests/support/TestRuntime.h"

namespace album_test {
namespace {

using engine::Node;
using engine::Vector3;
using Tarvik::AlbumKnockBackMotion;
using Tarvik::KnockBackActionType;
using Keys = std::vector<std::pair<float, float>>;

// Opens the component's coroutine start to the tests, which hand it a motion task and keep the
// handle to see when the task ends.
class Runner : public engine::Component {
    ENGINE_COMPONENT(Runner)
public:
    engine::TaskHandle Run(engine::Task task) { return StartCoroutine(std::move(task)); }
};

// Puts the motion and the runner on one node that stands away from the origin. A test picks the
// knock-back type, hands the motion's task to Steps and checks the positions it gets back.
class KnockBack : public ::testing::Test {
protected:
    void SetUp() override {
        Node* figure = Node::Create("figure");
        // The rest position is in place before the motion component is added, so nothing in it can
        // see the node at another place first.
        figure->SetLocalPosition(kRest);
        motion = figure->AddComponent<AlbumKnockBackMotion>();
        runner = figure->AddComponent<Runner>();
    }
    // Where the node stands after each step of the task, the first step's included.
    std::vector<Vector3> Steps(engine::Task task) {
        std::vector<Vector3> at;
        // The task is already under way when Run returns, so the position read next belongs to its
        // first step and needs no frame.
        auto handle = runner->Run(std::move(task));
        at.push_back(motion->GetNode()->LocalPosition());
        // The cap of 400 ends the loop for a task that never finishes; the size checks in the
        // tests then fail instead of the run hanging.
        while (handle.IsRunning() && at.size() < 400) {
            rt.Step();
            // The frame in which the task ends adds no position, so the size counts the steps the
            // task was still running.
            if (handle.IsRunning()) at.push_back(motion->GetNode()->LocalPosition());
        }
        return at;
    }
    // No axis is 0, so a motion that wrote its offset as the position itself, without adding the
    // rest, would miss the expected values.
    static constexpr Vector3 kRest{12, -30, 5};
    tarvik_test::TestRuntime rt;
    AlbumKnockBackMotion* motion = nullptr;
    Runner* runner = nullptr;
};

TEST_F(KnockBack, EachTypesCurvesPassThroughTheirKeys) {
    struct Case {
        KnockBackActionType type;
        // Pairs of progress and offset; y is the height, x the distance back.
        Keys y, x;
    };
    // The blow-off bounces to 40, 20 and 10 and touches the ground at 0.5, 0.8333 and 1. The slide
    // gains 40, 30, 20 and 10 over equal quarters, so it slows down. The two cast numbers stand
    // for neither type and expect curves without keys.
    const Case cases[] = {
        {KnockBackActionType::BlowOff,
         {{0, 0},
          {0.25f, 40},
          {0.5f, 0},
          {0.6666667f, 20},
          {0.8333333f, 0},
          {0.9166667f, 10},
          {1, 0}},
         {{0, 0}, {1, 100}}},
        {KnockBackActionType::Slide,
         {{0, 0}, {1, 0}},
         {{0, 0}, {0.25f, 40}, {0.5f, 70}, {0.75f, 90}, {1, 100}}},
        {static_cast<KnockBackActionType>(0), {}, {}},
        {static_cast<KnockBackActionType>(3), {}, {}},
    };
    for (const Case& c : cases) {
        // A new component for each case, so keys of the type before cannot add to the count. It
        // has no node, and setting the curves must not need one.
        AlbumKnockBackMotion fresh;
        fresh.SetAnimationToKnockBackType(c.type);
        EXPECT_EQ(fresh.cuveY.KeyCount(), c.y.size()) << static_cast<int>(c.type);
        EXPECT_EQ(fresh.cuveX.KeyCount(), c.x.size()) << static_cast<int>(c.type);
        for (auto [p, v] : c.y) EXPECT_NEAR(fresh.cuveY.Evaluate(p), v, 1e-3f) << "y at " << p;
        for (auto [p, v] : c.x) EXPECT_NEAR(fresh.cuveX.Evaluate(p), v, 1e-3f) << "x at " << p;
        // Past the last key the end holds; without keys the curve is flat at 0.
        EXPECT_NEAR(fresh.cuveY.Evaluate(1.05f), 0, 1e-3f);
        // The distance in the curve is positive; the moving node takes it off its x, as the next
        // test shows with kRest.x - 100.
        EXPECT_NEAR(fresh.cuveX.Evaluate(1.05f), c.x.empty() ? 0 : 100, 1e-3f);
    }
}

TEST_F(KnockBack, ABlowOffBouncesBackInTwentyTwoStepsAndTheWalkBringsItHome) {
    motion->Initialize();
    motion->SetAnimationToKnockBackType(KnockBackActionType::BlowOff);
    const auto knock = Steps(motion->MoveKnockBack());
    // Step i stands at progress i × 0.05: step 5 is 0.25, step 20 is 1 and step 21 is 1.05, past
    // the last key. An assertion, because the fixed indices below need the 22 entries.
    ASSERT_EQ(knock.size(), 22u);
    EXPECT_NEAR(knock[0].x, kRest.x, 1e-3f);
    EXPECT_NEAR(knock[5].y, kRest.y + 40, 1e-2f);  // progress 0.25: the first, highest bounce
    EXPECT_NEAR(knock[10].y, kRest.y, 1e-2f);      // 0.5: back on the ground
    for (const Vector3& at : knock) {
        EXPECT_GE(at.y, kRest.y - 1e-2f);
        EXPECT_EQ(at.z, kRest.z);
    }
    // The last two steps hold the end: 100 back, at rest height.
    for (std::size_t i : {20u, 21u}) {
        EXPECT_NEAR(knock[i].x, kRest.x - 100, 1e-3f);
        EXPECT_NEAR(knock[i].y, kRest.y, 1e-3f);
    }
    // The walk starts where the knock-back left the node, at x 12 - 100 = -88, so the two tasks
    // must run in this order.
    const auto walk = Steps(motion->MoveWalk());
    // 101 positions make 100 moves, which cover the 100 units back to x 12.
    ASSERT_EQ(walk.size(), 101u);
    EXPECT_NEAR(walk.front().x, kRest.x - 100, 1e-3f);
    EXPECT_NEAR(walk.back().x, kRest.x, 1e-3f);
    for (std::size_t i = 1; i < walk.size(); ++i) {
        EXPECT_GT(walk[i].x, walk[i - 1].x);
        EXPECT_NEAR(walk[i].y, kRest.y, 1e-3f);
    }
}

TEST_F(KnockBack, ASlideStaysOnTheGroundAndAnUnknownTypeLeavesTheNodeAtRest) {
    motion->Initialize();
    motion->SetAnimationToKnockBackType(KnockBackActionType::Slide);
    const auto slide = Steps(motion->MoveKnockBack());
    ASSERT_EQ(slide.size(), 22u);
    for (std::size_t i = 0; i < slide.size(); ++i) {
        EXPECT_NEAR(slide[i].y, kRest.y, 1e-3f);
        // Equal neighbours are allowed, since the last two steps both hold the end at 100 back.
        if (i > 0) EXPECT_LE(slide[i].x, slide[i - 1].x + 1e-3f);
    }
    // Step 5 is progress 0.25, where the slide has gone 40: x is 12 - 40 = -28.
    EXPECT_NEAR(slide[5].x, kRest.x - 40, 1e-2f);
    EXPECT_NEAR(slide.back().x, kRest.x - 100, 1e-3f);
    // Brings the node back from x -88, so the second motion below starts from the rest position.
    motion->ResetPosition();
    EXPECT_EQ(motion->GetNode()->LocalPosition(), kRest);

    // A second motion on the same node. Steps reads the position through the first one, which sees
    // the same node; curves without keys give 0, so no step may move it.
    AlbumKnockBackMotion* none = motion->GetNode()->AddComponent<AlbumKnockBackMotion>();
    none->Initialize();
    none->SetAnimationToKnockBackType(static_cast<KnockBackActionType>(0));
    for (const Vector3& at : Steps(none->MoveKnockBack())) EXPECT_EQ(at, kRest);
}

}  // namespace
}  // namespace album_test
