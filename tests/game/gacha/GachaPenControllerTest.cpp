// The pen stroke: points, the ribbon's vertices, UVs and triangles, the end of a stroke and its
// single fade.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "game/gacha/GachaPenController.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::Vector3;
using Tarvik::GachaDrawState;
using Tarvik::GachaPenController;

class GachaPen : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Node* node = engine::Node::Create("Pen");
        filter = node->AddComponent<engine::MeshFilter>();
        pen = node->AddComponent<GachaPenController>();
        pen->meshFilter = engine::Ref<engine::MeshFilter>(filter);
        marker = engine::Node::Create("Marker", node);
        marker->SetActive(false);
        pen->quadTemplate = engine::Ref<engine::Node>(marker);
        rt.StepFrames(2);  // started, then drawing
    }
    std::size_t Markers() const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < pen->GetNode()->ChildCount(); ++i)
            if (pen->GetNode()->GetChild(i)->ActiveSelf()) ++n;
        return n;
    }

    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    GachaPenController* pen = nullptr;
    engine::MeshFilter* filter = nullptr;
    engine::Node* marker = nullptr;
};

TEST_F(GachaPen, AStraightStrokeBuildsARibbonAroundItsPoints) {
    ASSERT_EQ(pen->GetGachaDrawState(), GachaDrawState::Draw);
    for (float x : {0.f, 1.f, 2.f}) pen->Move({x, 0, 0});
    ASSERT_EQ(pen->PointList().size(), 3u);
    EXPECT_EQ(pen->PointList()[1].z, 5.0f);  // every point at depth 5
    const auto& v = pen->VertexList();
    ASSERT_EQ(v.size(), 6u);
    // The first point has no direction: both vertices on it.
    EXPECT_EQ(v[0].x, 0.0f);
    EXPECT_EQ(v[1].y, 0.0f);
    // Later ones 0.3 to either side, across the stroke; right first while unflipped.
    EXPECT_NEAR(v[2].y, 0.3f, 1e-5f);
    EXPECT_NEAR(v[3].y, -0.3f, 1e-5f);
    EXPECT_EQ(pen->UvList()[0], (engine::Vector2{0, 0}));
    EXPECT_EQ(pen->UvList()[3], (engine::Vector2{1, 1}));
    EXPECT_EQ(pen->TriangleList(), (std::vector<int>{0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}));
    EXPECT_EQ(Markers(), 3u);
    rt.Step();
    ASSERT_EQ(filter->mesh, pen->GetMesh());
    EXPECT_EQ(filter->mesh->Vertices().size(), 6u);
    EXPECT_EQ(filter->mesh->Triangles().size(), 12u);
    EXPECT_EQ(filter->mesh->Normals().size(), 6u);
}

TEST_F(GachaPen, AStrokeThatDoublesBackSwapsTheRibbonsSides) {
    for (float x : {0.f, 1.f, 2.f}) pen->Move({x, 0, 0});
    const float before = pen->VertexList()[4].y;
    pen->Move({1, 0, 0});  // back the way it came
    const auto& v = pen->VertexList();
    // Same side order in space as before the turn, so the ribbon does not twist.
    EXPECT_NEAR(v[6].y, before, 1e-5f);
    EXPECT_NEAR(v[7].y, -before, 1e-5f);
}

TEST_F(GachaPen, MoreThanFiveHundredPointsEndTheStrokeAndItFadesOnce) {
    for (int i = 0; i <= GachaPenController::MaxDrawCount; ++i)
        pen->Move({static_cast<float>(i), 0, 0});
    EXPECT_EQ(pen->GetGachaDrawState(), GachaDrawState::Drop);
    EXPECT_EQ(pen->DrawCount(), 0);
    rt.Step();
    const float start = pen->VertexList().back().x;
    // 1.3 seconds of frames: one fade the whole time, then the pen is done.
    rt.RunUntil([&] { return pen->GetGachaDrawState() == GachaDrawState::End; }, 200);
    EXPECT_EQ(pen->GetGachaDrawState(), GachaDrawState::End);
    EXPECT_EQ(pen->FadeCount(), 1);
    EXPECT_EQ(Markers(), 0u);
    const float end = pen->VertexList().back().x;
    EXPECT_LT(end, start);
    EXPECT_GT(end, start * 0.98f);  // one fade's shrink, not one per frame of the drop
    EXPECT_LT(pen->ColorList()[0].a, 1.0f);
    rt.StepFrames(5);
    EXPECT_EQ(pen->FadeCount(), 1);
}

TEST_F(GachaPen, OnlyFingerMovesOfMoreThanTwoPerFrameAddPoints) {
    input.Drag({100, 100}, {140, 100}, 20);  // 2 a frame
    rt.RunUntil([&] { return input.IsIdle(); }, 100);
    EXPECT_TRUE(pen->PointList().empty());
    EXPECT_EQ(pen->GetGachaDrawState(), GachaDrawState::Drop);  // the finger lifted
}

TEST_F(GachaPen, AFastDragAddsPointsUntilTheFingerLifts) {
    input.Drag({100, 100}, {200, 100}, 10);  // 10 a frame
    rt.RunUntil([&] { return input.IsIdle(); }, 100);
    EXPECT_GE(pen->PointList().size(), 8u);
    EXPECT_NE(pen->GetGachaDrawState(), GachaDrawState::Draw);
}

}  // namespace
