// The quest map under the stage list over the fake servers: the walk to the selected stage,
// the background sets with the list's openings in their order, a drag of the list that
// selects the stage it leaves at the snap point, and the chapter's mini character as its
// downloaded skeleton figure (its icon when the figure's bundle is missing).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/local/LocalUserEntity.h"
#include "game/quest/QuestCharacterMoveController.h"
#include "game/quest/QuestMapCharacterMoveTrigger.h"
#include "game/quest/QuestStageMapChangeAnimator.h"
#include "tests/game/quest/QuestFixture.h"

namespace {

using quest_test::QuestFixture;
using Tarvik::QuestStageMapChangeAnimator;
using Tarvik::QuestViewStateType;

class QuestMap : public QuestFixture {
protected:
    // Stage 102 cleared too: the first chapter lists 103 (background set 2), 102 and 101 (set 1).
    void OpenThreeStageChapter(bool shortViewport,
                               const std::vector<std::string>& withoutContent = {}) {
        StartServer();
        server->EditWorld([](engine::JsonDict& world) {
            auto& stages = *world.Find("tables")->AsDict()->Find("userStage")->AsList();
            stages.emplace_back(engine::JsonDict{{"id", 2701},
                                                 {"userId", 100001},
                                                 {"stageId", 102},
                                                 {"clearCount", 1},
                                                 {"isCleared", true},
                                                 {"enable", true}});
        });
        OpenQuest(withoutContent);
        if (HasFatalFailure()) return;
        if (shortViewport) {
            // A viewport of about one and a half cells, so the three cells scroll.
            auto* viewport = Quest()->stagePresenter->stageListScroller->Viewport();
            ASSERT_NE(viewport, nullptr);
            viewport->SetAnchorMin({0, 1});
            viewport->SetAnchorMax({1, 1});
            viewport->SetPivot({0.5f, 1});
            viewport->SetAnchoredPosition({0, 0});
            viewport->SetSizeDelta({0, 150});
        }
        TapButton("storyButton");
        ASSERT_FALSE(Quest()->chapterPresenter->Cells().empty());
        TapNode(Quest()->chapterPresenter->Cells()[0]->chapterButton->GetNode());
        ASSERT_EQ(Quest()->State(), QuestViewStateType::Stage);
        ASSERT_EQ(Quest()->stagePresenter->Cells().size(), 3u);
    }
    Tarvik::QuestCharacterMoveController& Mover() {
        return *Tarvik::QuestMapCharacterMoveTrigger::Mover();
    }
    QuestStageMapChangeAnimator& Animator() {
        return *Tarvik::QuestMapCharacterMoveTrigger::GetStageMapChangeAnimator();
    }
    // Steps until the walk, the background change and the list's opening are over.
    bool AwaitMapAt(engine::Vector3 point, int mapType) {
        return client->RunUntil(
            [&] {
                auto* figure = Mover().movableCharacterObjectRT->GetNode();
                const engine::Vector3 at = figure->LocalPosition();
                return Near(at.x, point.x) && Near(at.y, point.y) &&
                       Mover().CurrentMapType() == mapType && !Animator().IsPlaying() &&
                       (mapType == 1 ? Mover().backGroundObject1->ActiveSelf()
                                     : Mover().backGroundObject2->ActiveSelf());
            },
            kSomeFrames);
    }
    // Tweens land on their end within float rounding.
    static bool Near(float a, float b) { return std::abs(a - b) < 0.01f; }
    float Facing() { return Mover().movableCharacterObjectRT->GetNode()->LocalScale().x; }
    std::vector<bool> ShownSets() {
        return {Mover().backGroundObject1->ActiveSelf(), Mover().backGroundObject2->ActiveSelf(),
                Mover().backGroundObject3->ActiveSelf()};
    }
};

TEST_F(QuestMap, ANewSetOpensTheListForwardAndTheWayBackOpensItBackward) {
    OpenThreeStageChapter(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Tarvik::QuestMapCharacterMoveTrigger::GetStageMapChangeAnimator(), nullptr);
    auto* panel = Quest()
                      ->stagePresenter->stageListScroller->GetNode()
                      ->GetComponent<engine::RectTransform>();
    const engine::Vector2 place = panel->AnchoredPosition();
    const auto& points = Mover().TargetCoordinatePointList();
    ASSERT_EQ(points.size(), 3u);  // the chapter's stages only, in table order
    EXPECT_EQ(Mover().BackgroundTypeList(), (std::vector<int>{1, 1, 2}));

    // The newest stage (103) stands on set 2: the figure walks there, then the set switches
    // and the list opens forward.
    ASSERT_TRUE(AwaitMapAt(points[2], 2));
    EXPECT_EQ(ShownSets(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Animator().PlayedStates(),
              (std::vector<std::string>{std::string(QuestStageMapChangeAnimator::kForwardOpen)}));
    EXPECT_TRUE(Near(panel->AnchoredPosition().x, place.x)) << "the opening ends on its place";

    // Back to stage 101 on set 1: the set switches back first, then the list opens backward.
    Quest()->stagePresenter->ChangeSelectedStageAndSnap(1);
    ASSERT_TRUE(AwaitMapAt(points[0], 1));
    EXPECT_EQ(ShownSets(), (std::vector<bool>{true, false, false}));
    // 101 stood left of the centre: the map scrolled right and the figure faces left.
    EXPECT_EQ(Facing(), -1.0f);
    EXPECT_EQ(Animator().PlayedStates(),
              (std::vector<std::string>{std::string(QuestStageMapChangeAnimator::kForwardOpen),
                                        std::string(QuestStageMapChangeAnimator::kReturnOpen)}));
    EXPECT_TRUE(Near(panel->AnchoredPosition().x, place.x));

    // Stage 102 on the same set: a walk, no opening.
    Quest()->stagePresenter->ChangeSelectedStageAndSnap(2);
    ASSERT_TRUE(AwaitMapAt(points[1], 1));
    EXPECT_EQ(Facing(), 1.0f) << "102 stands right of 101: the map scrolls left";
    EXPECT_EQ(Animator().PlayedStates().size(), 2u);
}

// Each stage of the chapter stands on the map as a numbered point with its place's name, where
// the figure's feet come to rest; setting the chapter up again lays them anew, not twice.
TEST_F(QuestMap, TheChaptersStagesStandOnTheMapAsNumberedPoints) {
    OpenThreeStageChapter(false);
    ASSERT_FALSE(HasFatalFailure());
    auto shownPoints = [&] {
        std::vector<engine::Node*> shown;
        engine::Node* root = Mover().stagePointRoot->GetNode();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (root->GetChild(i)->ActiveSelf()) shown.push_back(root->GetChild(i));
        return shown;
    };
    auto label = [](engine::Node* point, const char* name) {
        for (engine::Text* text : point->GetComponentsInChildren<engine::Text>(true))
            if (text->GetNode()->Name() == name) return text->GetText();
        return std::string("(none)");
    };
    const auto& points = Mover().TargetCoordinatePointList();
    ASSERT_EQ(points.size(), 3u);
    auto shown = shownPoints();
    ASSERT_EQ(shown.size(), 3u);
    // Chapter 1001 holds 101, 102 and 103, on the map rows 1, 2 and 3.
    const std::vector<std::string> places{"森の入口", "小川", "古い橋"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const engine::Vector2 at =
            shown[i]->GetComponent<engine::RectTransform>()->AnchoredPosition();
        EXPECT_TRUE(Near(at.x, points[i].x)) << i;
        EXPECT_TRUE(Near(at.y, points[i].y + Tarvik::QuestCharacterMoveController::kStagePointLift))
            << i;
        EXPECT_EQ(label(shown[i], "number_text"), std::to_string(i + 1));
        EXPECT_EQ(label(shown[i], "place_name_text"), places[i]);
    }
    // Laid under the walking figure.
    EXPECT_LT(Mover().stagePointRoot->GetNode()->GetSiblingIndex(),
              Mover().movableCharacterObjectRT->GetNode()->Parent()->GetSiblingIndex());

    Mover().Initialize(1001);
    client->StepFrames(1);
    EXPECT_EQ(shownPoints().size(), 3u);
}

TEST_F(QuestMap, WithoutAnAnimatorTheSetsStillSwitch) {
    OpenThreeStageChapter(false);
    ASSERT_FALSE(HasFatalFailure());
    Tarvik::QuestMapCharacterMoveTrigger::SetStageMapChangeAnimator(nullptr);
    const auto points = Mover().TargetCoordinatePointList();
    client->RunUntil([&] { return Mover().CurrentMapType() == 2; }, kSomeFrames);
    Quest()->stagePresenter->ChangeSelectedStageAndSnap(1);
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return Mover().backGroundObject1->ActiveSelf() &&
                   Near(Mover().movableCharacterObjectRT->GetNode()->LocalPosition().x,
                        points[0].x);
        },
        kSomeFrames));
    EXPECT_EQ(ShownSets(), (std::vector<bool>{true, false, false}));
}

TEST_F(QuestMap, LiftingADraggedListSelectsTheStageAtTheSnapPoint) {
    OpenThreeStageChapter(true);
    ASSERT_FALSE(HasFatalFailure());
    auto& stages = *Quest()->stagePresenter;
    ASSERT_EQ(stages.SelectedValue(), Tarvik::QuestStagePresenter::kNewest);
    ASSERT_EQ(stages.CalculateStageNumber(), 3);

    // A release with the selection still at the snap point changes nothing.
    client->input.Tap(engine::ScriptedInput::ScreenPointOf(*stages.chapterNameText->GetNode()));
    client->PlayInput();
    client->StepFrames(5);
    EXPECT_EQ(stages.SelectedValue(), Tarvik::QuestStagePresenter::kNewest);

    // Dragged towards the older stages and lifted there.
    auto* viewport = stages.stageListScroller->Viewport()->GetNode();
    const engine::Vector2 from = engine::ScriptedInput::ScreenPointOf(*viewport);
    client->input.Drag(from, {from.x, from.y + 90}, 12);
    client->PlayInput();
    client->StepFrames(10);
    const std::int64_t chosen = stages.SelectedValue();
    EXPECT_NE(chosen, Tarvik::QuestStagePresenter::kNewest);
    EXPECT_TRUE(chosen == 1 || chosen == 2) << chosen;
    // Snapped: the list stands on the chosen stage and stays there.
    client->StepFrames(30);
    EXPECT_EQ(stages.CalculateStageNumber(), chosen);
    EXPECT_EQ(Tarvik::LocalUserEntity::SelectedStages().at(1001), chosen);
    const auto& points = Mover().TargetCoordinatePointList();
    EXPECT_TRUE(AwaitMapAt(points[static_cast<std::size_t>(chosen - 1)], 1));
    EXPECT_EQ(Quest()->State(), QuestViewStateType::Stage) << "a drag opens no detail";
}

// The first chapter's mini character is character 1001: its figure walks the map and stands
// in the stage list; without the figure's bundle its icon stands in, in both places.
class QuestMiniCharacter : public QuestMap, public testing::WithParamInterface<bool> {};

TEST_P(QuestMiniCharacter, IsItsSkeletonFigureAndItsIconOnlyWithoutOne) {
    const bool downloaded = GetParam();
    OpenThreeStageChapter(
        false, downloaded ? std::vector<std::string>{} : std::vector<std::string>{"chr_unit_1001"});
    ASSERT_FALSE(HasFatalFailure());
    Tarvik::QuestStagePresenter& list = *Quest()->stagePresenter;
    for (auto [figure, icon] :
         {std::pair{Mover().skeletonGraphicPlayer.Get(), Mover().characterImage.Get()},
          std::pair{list.skeletonGraphicPlayer.Get(), list.miniCharacterImage.Get()}}) {
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(figure->GetNode()->ActiveSelf(), downloaded);
        EXPECT_EQ(icon->GetNode()->ActiveSelf(), !downloaded);
        if (downloaded) {
            ASSERT_TRUE(figure->IsInitialize());
            EXPECT_FALSE(figure->SkeletonData()->bones.empty());
        } else {
            EXPECT_EQ(icon->Sprite(), "Icon/chara_1001");
        }
    }
    if (!downloaded) return;
    // The walk to the newest stage plays the figure's walk, then it stands.
    engine::SkeletonGraphic* graphic = Mover().skeletonGraphicPlayer->skeletonGraphic.Get();
    ASSERT_NE(graphic, nullptr);
    auto playing = [graphic] {
        auto track = graphic->State() ? graphic->State()->GetCurrent(0) : nullptr;
        return track ? track->Animation().name : std::string();
    };
    ASSERT_TRUE(client->RunUntil([&] { return playing() == "move"; }, kSomeFrames));
    ASSERT_TRUE(AwaitMapAt(Mover().TargetCoordinatePointList()[2], 2));
    EXPECT_EQ(playing(), "wait");
}

INSTANTIATE_TEST_SUITE_P(Content, QuestMiniCharacter, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Downloaded") : std::string("Missing");
                         });

}  // namespace
