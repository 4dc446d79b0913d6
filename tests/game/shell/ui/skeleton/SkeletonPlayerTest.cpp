/*
 * Covers the components that play skeleton animations and one that makes a node follow a bone, all
 * on a soldier skeleton from the test assets. SkeletonPlayer picks a control to match the skeleton
 * component on its node, so that component is added before the player, and the results are read
 * from the engine component. SkeletonGraphicPlayer drives a graphic and ignores animation names
 * the skeleton lacks. The bone tests step the runtime before initializing the follower, since it
 * takes its place from the bone's world transform.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "game/shell/ui/skeleton/FollowBone.h"
#include "game/shell/ui/skeleton/SkeletonControl.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"
#include "game/shell/ui/skeleton/SkeletonPlayer.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;
using engine::Node;

namespace {

// Loads by the full path of the test assets, so it works whatever resource root is set.
Tarvik::SkeletonDataAsset Soldier() {
    return engine::SkeletonData::LoadFromFile(std::string(TARVIK_TEST_ASSETS) +
                                              "/soldier_skeleton.json");
}

// Returns an empty string both when there is no state and when track 0 is empty. Tests that need
// to tell the two apart check the component's validity or its state pointer as well.
std::string Track0(engine::AnimationState* state) {
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry ? entry->Animation().name : std::string();
}

class SkeletonPlayerTest : public ::testing::Test {
protected:
    tarvik_test::TestRuntime rt;
};

TEST_F(SkeletonPlayerTest, ChoosesTheMostSpecificSkeletonComponent) {
    // Control() is read straight after the player is added, with no frame between, so the choice
    // must already have been made from the components present at that moment.
    Node* a = Node::Create("Animation");
    a->AddComponent<engine::SkeletonAnimation>();
    EXPECT_NE(dynamic_cast<SkeletonAnimationControl*>(a->AddComponent<SkeletonPlayer>()->Control()),
              nullptr);

    Node* g = Node::Create("Graphic");
    g->AddComponent<engine::SkeletonGraphic>();
    EXPECT_NE(dynamic_cast<SkeletonGraphicControl*>(g->AddComponent<SkeletonPlayer>()->Control()),
              nullptr);

    Node* r = Node::Create("Renderer");
    r->AddComponent<engine::SkeletonRenderer>();
    EXPECT_NE(dynamic_cast<SkeletonRendererControl*>(r->AddComponent<SkeletonPlayer>()->Control()),
              nullptr);

    Node* n = Node::Create("Nothing");
    auto* none = n->AddComponent<SkeletonPlayer>();
    EXPECT_EQ(none->Control(), nullptr);
    // Without a control, data is accepted and ignored; the rest is an error.
    EXPECT_NO_THROW(none->Initialize(Soldier()));
    EXPECT_THROW(none->Initialize(), std::logic_error);
    EXPECT_THROW(none->SetAnimation("wait", true), std::logic_error);
    EXPECT_THROW(none->SetTimeScale(1), std::logic_error);
}

TEST_F(SkeletonPlayerTest, InitializeWithoutStartAnimationShowsTheSetupPose) {
    Node* n = Node::Create("Hero");
    auto* anim = n->AddComponent<engine::SkeletonAnimation>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    player->startingTimeScale = 1;
    player->Initialize(Soldier());
    ASSERT_TRUE(anim->IsValid());
    EXPECT_EQ(anim->timeScale, 1);
    EXPECT_EQ(Track0(anim->State()), "");

    player->startAnimationName = "move";
    player->startingLoop = true;
    player->startingTimeScale = 0.5f;
    player->Initialize();  // the data the component already holds
    EXPECT_EQ(Track0(anim->State()), "move");
    EXPECT_TRUE(anim->State()->GetCurrent(0)->Loop());
    EXPECT_EQ(anim->timeScale, 0.5f);

    player->SetAnimation("attack", false);
    EXPECT_EQ(Track0(anim->State()), "attack");
    // Names go to the runtime unchecked; it rejects unknown ones.
    EXPECT_THROW(player->SetAnimation("fly", true), std::invalid_argument);
}

TEST_F(SkeletonPlayerTest, InitializeWithNoDataDisablesNothingAndChangesNothing) {
    Node* n = Node::Create("Hero");
    auto* anim = n->AddComponent<engine::SkeletonAnimation>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    // Empty data stops at the player and leaves the component enabled. The direct call on the
    // control further down takes the other path and does disable it, so the two checks have to
    // stay in this order.
    player->Initialize(SkeletonDataAsset{});
    EXPECT_TRUE(anim->Enabled());
    // The control itself disables the component for missing data.
    player->Control()->Initialize(nullptr);
    EXPECT_FALSE(anim->Enabled());
}

TEST_F(SkeletonPlayerTest, AnimatorControlScalesFromTheSpeedAtCreation) {
    Node* n = Node::Create("Hero");
    auto* animator = n->AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::LoadFromFile(
        std::string(TARVIK_TEST_ASSETS) + "/window_animator.json"));
    // This is the reference speed, because the player is added while it is set. A time scale of 2
    // then gives 1.5 * 2 = 3; measured from the later 0.1 it would give 0.2.
    animator->SetSpeed(1.5f);
    n->AddComponent<engine::SkeletonAnimator>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    animator->SetSpeed(0.1f);  // later changes do not move the reference
    player->SetTimeScale(2);
    EXPECT_FLOAT_EQ(animator->Speed(), 3.0f);

    // Without data the animator is left alone.
    player->SetAnimation("common_menu_window_open_00", false);
    // The step gives the animator a chance to change state, so the check after it shows that the
    // request was really dropped and not merely pending.
    rt.Step();
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("common_menu_window_open_00"));
    player->Initialize(Soldier());
    player->SetAnimation("common_menu_window_open_00", false);
    rt.Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("common_menu_window_open_00"));
}

TEST_F(SkeletonPlayerTest, GraphicControlMarksTheMaterialDirty) {
    Node* n = Node::Create("Graphic");
    auto* graphic = n->AddComponent<engine::SkeletonGraphic>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    player->SetAnimation("wait", true);  // no data yet: nothing
    EXPECT_EQ(graphic->State(), nullptr);
    player->startAnimationName = "wait";
    player->startingLoop = true;
    player->Initialize(Soldier());
    // The count is a running total, so 1 also shows that the SetAnimation call made without data
    // marked nothing.
    EXPECT_EQ(graphic->MaterialDirtyCount(), 1);
    EXPECT_EQ(Track0(graphic->State()), "wait");
    player->SetTimeScale(3);
    EXPECT_EQ(graphic->timeScale, 3);
}

TEST_F(SkeletonPlayerTest, SortingLayerNeedsARenderer) {
    Node* n = Node::Create("Hero");
    auto* renderer = n->AddComponent<engine::Renderer>();
    n->AddComponent<engine::SkeletonAnimation>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    // The two values differ, so swapping layer and order would show up in the checks.
    player->SetSortingLayer(7, 12);
    EXPECT_EQ(renderer->sortingLayerID, 7);
    EXPECT_EQ(renderer->sortingOrder, 12);
    // This node has a skeleton component but no Renderer was added to it, and the call must pass
    // quietly.
    Node* bare = Node::Create("Bare");
    bare->AddComponent<engine::SkeletonAnimation>();
    EXPECT_NO_THROW(bare->AddComponent<SkeletonPlayer>()->SetSortingLayer(1, 1));
}

TEST_F(SkeletonPlayerTest, InitializeFromAMissingResourceIsAClearError) {
    Node* n = Node::Create("Hero");
    n->AddComponent<engine::SkeletonAnimation>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    // The explicit std::string selects the overload that takes a resource path instead of loaded
    // data.
    EXPECT_THROW(player->Initialize(std::string("Spine/NoSuchCharacter")), std::runtime_error);
}

TEST_F(SkeletonPlayerTest, InitializeFromABuiltInResourcePath) {
    const std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(TARVIK_TEST_ASSETS);
    Node* n = Node::Create("Arena");
    auto* anim = n->AddComponent<engine::SkeletonAnimation>();
    auto* player = n->AddComponent<SkeletonPlayer>();
    player->startAnimationName = "wait";
    player->startingLoop = true;
    player->Initialize(std::string("soldier_skeleton"));
    // Put back before the assertions, because a failing ASSERT_TRUE returns from the test at once
    // and would leave the changed root to later tests.
    engine::Resources::SetRoot(root);
    ASSERT_TRUE(anim->IsValid());
    EXPECT_EQ(Track0(anim->State()), "wait");
    EXPECT_TRUE(anim->State()->GetCurrent(0)->Loop());
}

class SkeletonGraphicPlayerTest : public ::testing::Test {
protected:
    // The graphic comes first so the player finds it on creation. It holds no data yet, so the
    // player switches it off, and a test that needs animation has to call Initialize itself.
    void SetUp() override {
        node = Node::Create("Chara");
        graphic = node->AddComponent<engine::SkeletonGraphic>();
        player = node->AddComponent<SkeletonGraphicPlayer>();
    }
    tarvik_test::TestRuntime rt;
    Node* node = nullptr;
    engine::SkeletonGraphic* graphic = nullptr;
    SkeletonGraphicPlayer* player = nullptr;
};

TEST_F(SkeletonGraphicPlayerTest, PlaysKnownNamesOnTrackZeroOnly) {
    player->Initialize(Soldier());
    // A name the skeleton lacks is skipped here without an error, whereas SkeletonPlayer passes it
    // on and the runtime throws.
    player->PlayAnimation("fly", true, 0);
    EXPECT_EQ(Track0(graphic->State()), "");
    // The last argument asks for 1, yet the animation lands on track 0, and the track count
    // confirms that no second track was opened.
    player->PlayAnimation("wait", true, 1);
    EXPECT_EQ(Track0(graphic->State()), "wait");
    EXPECT_TRUE(graphic->State()->GetCurrent(0)->Loop());
    EXPECT_LE(graphic->State()->TrackCount(), 1);
    player->SetTimeScale(2);
    EXPECT_EQ(graphic->timeScale, 2);
}

TEST_F(SkeletonGraphicPlayerTest, InitializePlaysTheGraphicsStartingAnimation) {
    // Set before Initialize, which reads it to decide what to play.
    graphic->startingAnimation = "move";
    player->Initialize(Soldier());
    EXPECT_EQ(Track0(graphic->State()), "move");
    EXPECT_EQ(graphic->MaterialDirtyCount(), 1);
    ASSERT_NE(player->AnimationList(), nullptr);
    EXPECT_EQ(player->AnimationList()->size(), 3u);
}

TEST_F(SkeletonGraphicPlayerTest, AdoptsLayoutDataOrDisablesAnEmptyGraphic) {
    EXPECT_EQ(player->AnimationList(), nullptr);
    EXPECT_FALSE(player->IsInitialize());
    EXPECT_FALSE(graphic->Enabled());

    Node* other = Node::Create("Laid out");
    auto* laidOut = other->AddComponent<engine::SkeletonGraphic>();
    // The data is in place before the player is added, so the player adopts it on creation and
    // counts as initialized without any Initialize call.
    laidOut->SetSkeletonDataAsset(Soldier());
    auto* adopted = other->AddComponent<SkeletonGraphicPlayer>();
    EXPECT_TRUE(adopted->IsInitialize());
    EXPECT_EQ(adopted->SkeletonData(), laidOut->SkeletonDataAsset());
    EXPECT_TRUE(laidOut->Enabled());
}

TEST_F(SkeletonGraphicPlayerTest, PlayOnCreatePlaysTheLaidOutStartingAnimation) {
    // A layout template whose player points at a graphic on a child: the copy is created
    // with the settings in place and points at its own child.
    Node* templ = Node::Create("Template");
    auto* laidOut = Node::Create("Body", templ)->AddComponent<engine::SkeletonGraphic>();
    laidOut->SetSkeletonDataAsset(Soldier());
    // Runs before startingAnimation is set, so the original's track stays empty. That lets the
    // final checks tell the copy's playback from the template's.
    laidOut->Initialize(true);
    laidOut->startingAnimation = "move";
    auto* original = templ->AddComponent<SkeletonGraphicPlayer>();
    // These settings come after the original player was created, so its own creation did not see
    // them; the copy has them from the start.
    original->skeletonGraphic = laidOut;
    original->playOnCreate = true;
    Node* copy = engine::Instantiate(templ);
    auto* graphic = copy->Find("Body")->GetComponent<engine::SkeletonGraphic>();
    auto* copied = copy->GetComponent<SkeletonGraphicPlayer>();
    // The reference must have been moved to the copy's own child, or playing on creation would
    // animate the template instead.
    EXPECT_EQ(copied->skeletonGraphic.Get(), graphic);
    EXPECT_TRUE(copied->IsInitialize());
    EXPECT_EQ(Track0(graphic->State()), "move");
    EXPECT_EQ(Track0(laidOut->State()), "");
}

TEST_F(SkeletonGraphicPlayerTest, StepThroughWrapsAndRestartsOnInitialize) {
    player->PlayNextStepAnimation();  // not initialised: nothing
    EXPECT_EQ(player->AnimationIndex(), 0);
    player->Initialize(Soldier());
    std::vector<std::string> played;
    // Five steps over three animations pass the end once: the fourth step is back at "wait" and
    // the fifth at "move".
    for (int i = 0; i < 5; ++i) {
        player->PlayNextStepAnimation();
        played.push_back(Track0(graphic->State()));
        EXPECT_TRUE(graphic->State()->GetCurrent(0)->Loop());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"wait", "move", "attack", "wait", "move"}));
    // The next step would have been "attack", so getting "wait" shows that Initialize sets the
    // sequence back to its start.
    player->Initialize(Soldier());
    player->PlayNextStepAnimation();
    EXPECT_EQ(Track0(graphic->State()), "wait");
}

class FollowBoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        leader = Node::Create("Leader");
        animation = leader->AddComponent<engine::SkeletonAnimation>();
        animation->SetSkeletonDataAsset(Soldier());
        follower = Node::Create("Follower");
        follow = follower->AddComponent<FollowBone>();
        // A depth of 7 is a value the follower must keep while x and y are taken from the bone.
        follower->SetLocalPosition({0, 0, 7});
    }
    tarvik_test::TestRuntime rt;
    Node* leader = nullptr;
    engine::SkeletonAnimation* animation = nullptr;
    Node* follower = nullptr;
    FollowBone* follow = nullptr;
};

TEST_F(FollowBoneTest, FollowsPositionKeepsZAndMultipliesScaleByTheParent) {
    rt.Step();  // world transforms of the skeleton
    follow->Initialize("null_attack", leader);
    ASSERT_NE(follow->bone, nullptr);
    engine::Bone* bone = follow->bone;
    EXPECT_FLOAT_EQ(follower->LocalPosition().x, bone->WorldX());
    EXPECT_FLOAT_EQ(follower->LocalPosition().y, bone->WorldY());
    EXPECT_FLOAT_EQ(follower->LocalPosition().z, 7);
    // body (the parent) has scale 2; null_attack 1.
    EXPECT_EQ(follower->LocalScale(), (engine::Vector3{2, 2, 0}));

    // A bone that stays put leaves the follower alone.
    follower->SetLocalPosition({-1, -1, 7});
    rt.StepFrames(3);
    EXPECT_EQ(follower->LocalPosition(), (engine::Vector3{-1, -1, 7}));

    // Moves the parent, so the bone's world position changes while its own local values do not;
    // the follower has to react to the world position.
    bone->Parent()->SetX(bone->Parent()->X() + 30);
    // Two steps leave time for the skeleton to recompute its transforms and for the follower to
    // read them, whichever updates first within a frame.
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(follower->LocalPosition().x, bone->WorldX());
    EXPECT_FLOAT_EQ(follower->LocalPosition().z, 7);
}

TEST_F(FollowBoneTest, IgnoresMissingLeadersAndBonesAndRejectsARootBone) {
    rt.Step();
    follow->Initialize("no_such_bone", leader);
    EXPECT_EQ(follow->bone, nullptr);
    follow->Initialize("null_attack", Node::Create("Plain"));
    EXPECT_EQ(follow->bone, nullptr);
    // A root bone has no parent, and the follower's scale is worked out from the parent's, so this
    // is refused with an error while an unknown bone or a node without a skeleton is just ignored.
    EXPECT_THROW(follow->Initialize("root", leader), std::invalid_argument);
}

TEST_F(FollowBoneTest, SurvivesTheLeaderGoing) {
    rt.Step();
    follow->Initialize("null_attack", leader);
    engine::Vector3 placed = follower->LocalPosition();
    // The skeleton goes at once along with its node, which would leave the follower's raw bone
    // pointer dangling. The follower must clear it on its own and stay where it was last placed.
    engine::DestroyImmediate(leader);
    rt.StepFrames(3);
    EXPECT_EQ(follower->LocalPosition(), placed);
    EXPECT_EQ(follow->bone, nullptr);
    engine::DestroyImmediate(follower);
    // Nothing is asserted after this; the test passes if stepping on with both nodes gone raises
    // no fault.
    rt.StepFrames(2);
}

}  // namespace
