// The developers' scenes in the client: the design battle's background and its pan, zoom and
// follow camera; the skeleton checker's motions, marks and auto cycle; the effect checker.
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/BattleSoldierDebugDisplay.h"
#include "game/debug/DesignTarvikBattle.h"
#include "game/debug/SkeletonAnimationChecker.h"
#include "tests/support/ClientHarness.h"

namespace {

using namespace Tarvik;

engine::Node* Named(engine::Runtime& rt, const std::string& name) {
    for (engine::Node* root : rt.ActiveScene()->Roots())
        for (engine::Node* n : root->Descendants(true))
            if (n->Name() == name) return n;
    return nullptr;
}

TEST(DesignTarvikBattle, NamesTheStageBackgroundWithAtLeastTwoDigits) {
    for (auto [stage, name] :
         {std::pair{1, "btl_bg_stage_01"}, {12, "btl_bg_stage_12"}, {123, "btl_bg_stage_123"}})
        EXPECT_EQ(DesignTarvikBattle::TemplateName(stage), name);
}

class DeveloperScene : public ::testing::Test {
protected:
    void Load(const char* scene) {
        client.Runtime().LoadScene(scene);
        client.StepFrames(3);
    }
    tarvik_test::ClientHarness client;
};

// The shown background is swapped for a fresh copy of itself; a drag's last velocity keeps
// the target moving until the edge stops it; a tapped figure is followed until the next touch.
TEST_F(DeveloperScene, TheDesignBattleSwapsItsBackgroundAndItsCameraPansAndFollows) {
    EXPECT_EQ(DesignTarvikBattle::CreateTemplate(1), nullptr) << "no such template shipped";
    Load("DesignTarvikBattle");
    engine::Node* stages = Named(client.Runtime(), "Stages");
    ASSERT_NE(stages, nullptr);
    ASSERT_EQ(stages->ChildCount(), 3u);
    EXPECT_FALSE(stages->GetChild(0)->ActiveSelf()) << "the one shown before";
    EXPECT_TRUE(stages->GetChild(2)->ActiveSelf());
    EXPECT_EQ(stages->GetChild(2)->Name(), stages->GetChild(0)->Name());

    auto* control = client.Runtime().FindObjectOfType<DesignTarvikBattleCameraController>();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->IsControll());
    EXPECT_FLOAT_EQ(control->CameraSizeMin(), 5);
    // A drag to the left moves the target right, and the last frame's speed stays.
    client.input.Drag({600, 300}, {500, 300}, 5);
    client.PlayInput();
    client.StepFrames(2);
    const float speed = control->Velocity().x;
    EXPECT_LT(speed, 0);
    EXPECT_GE(speed, -DesignTarvikBattleCameraController::velocityMax);
    const float x = control->TargetPosition().x;
    client.StepFrames(10);
    EXPECT_GT(control->TargetPosition().x, x) << "still moving after the release";
    client.StepFrames(60 * 60);
    EXPECT_FLOAT_EQ(control->TargetPosition().x, control->LimitX()) << "stopped at the edge";
    const float before = control->TargetPosition().x;

    engine::Node* figure = Named(client.Runtime(), "chr_unit_1004");
    ASSERT_NE(figure, nullptr);
    control->Follow(*figure);
    EXPECT_FALSE(control->IsControll());
    EXPECT_EQ(control->target->Parent(), figure);
    client.StepFrames(30);
    engine::Camera* camera = engine::Camera::Main();
    EXPECT_NEAR(camera->GetNode()->Position().x, figure->Position().x, 0.01f);
    // Any touch gives control back; the target resumes where it stood before following.
    client.input.Tap({50, 50});
    client.PlayInput();
    client.StepFrames(3);
    EXPECT_TRUE(control->IsControll());
    EXPECT_NEAR(control->TargetPosition().x, before, 1.0f);
}

TEST_F(DeveloperScene, TheSkeletonCheckerPlaysTheMotionsOnEveryUnitAndMarksTheirBones) {
    Load("SkeletonAnimationChecker");
    auto* checker = client.Runtime().FindObjectOfType<SkeletonAnimationChecker>();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->objList.size(), 3u);
    ASSERT_EQ(checker->skeletonAnimationEventCheckerList.size(), 3u);
    for (auto& node : checker->objList) {
        EXPECT_NE(node->GetComponent<BattleSoldierDebugDisplay>(), nullptr);
        EXPECT_EQ(node->GetComponent<BattleSoldier>(), nullptr) << "no battle drives it";
    }
    EXPECT_EQ(checker->animationText->GetText(), "wait");

    Vornex::ExTrigger::OnForceClick(checker->attackButton.Get());
    client.StepFrames(3);
    EXPECT_EQ(checker->animationText->GetText(), "attack");
    auto* rig = checker->objList[0]->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(rig->State(), nullptr);
    auto& events = *checker->skeletonAnimationEventCheckerList[0];
    EXPECT_GE(events.count, 0) << "counting the attack's events";
    EXPECT_EQ(events.characterName, checker->objList[0]->Name());
    // The built-in figure's attack fires its hit events: once complete, the count reads -1.
    ASSERT_TRUE(client.RunUntil([&] { return events.count == -1; }, 600));

    // The auto cycle waits while its switch is off and keeps its state.
    client.StepFrames(60 * 5);
    EXPECT_EQ(checker->animationText->GetText(), "attack");
    checker->autoToggle->SetIsOn(true);
    client.StepFrames(60 * 5 + 2);
    EXPECT_EQ(checker->animationText->GetText(), "wait");
    client.StepFrames(60 * 5);
    EXPECT_EQ(checker->animationText->GetText(), "move");

    // The debug switch hides the overlays' lines and points.
    checker->debugToggle->SetIsOn(true);
    checker->debugToggle->SetIsOn(false);
    auto* display = checker->objList[0]->GetComponent<BattleSoldierDebugDisplay>();
    EXPECT_FALSE(display->Line()->GetNode()->ActiveInHierarchy());
    checker->debugToggle->SetIsOn(true);
    EXPECT_TRUE(display->Line()->GetNode()->ActiveInHierarchy());
    EXPECT_TRUE(display->Point(0)->Shown()) << "the rig's origin";
}

// The effect checker fires three copies of the last effect it found, 3 apart, gone in 2 s.
TEST_F(DeveloperScene, TheEffectCheckerFiresThreeCopiesOfTheLastEffect) {
    Load("EffectChecker");
    auto* checker = client.Runtime().FindObjectOfType<EffectChecker>();
    ASSERT_NE(checker, nullptr);
    ASSERT_EQ(checker->serchObjList.size(), 2u);
    Vornex::ExTrigger::OnForceClick(checker->onButton.Get());
    client.StepFrames(2);
    ASSERT_EQ(checker->objList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(checker->objList[i]->Name(), checker->serchObjList.back()->Name());
        EXPECT_FLOAT_EQ(checker->objList[i]->LocalPosition().x, (i - 1) * 3.0f);
    }
    client.StepFrames(60 * 2 + 5);
    for (auto& copy : checker->objList) EXPECT_FALSE(copy) << "destroyed after two seconds";
}

}  // namespace
