// The battle maintenance panel over a quest battle on the fake servers. The panel is given the
// battle commands here as a build for developers gives them; this build itself is a player's
// (the product access point), where the panel is absent and, placed anyway, refuses to act.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/battle/SoldierController.h"
#include "framework/trigger/ExTrigger.h"
#include "game/debug/BattleSoldierDebugView.h"
#include "game/debug/CommentsController.h"
#include "game/debug/DeveloperTools.h"
#include "game/debug/MaintenanceCommands.h"
#include "game/debug/MaintenancePanelController.h"
#include "tests/game/battle_screen/BattleOverServerFixture.h"

namespace {

using namespace Tarvik;

class Maintenance : public battle_screen_test::BattleOverServer {
protected:
    // Stage 101 without the bot, its clock running, the panel over it.
    void StartWithPanel(bool developer = true) {
        StartStage(101, false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(client->RunUntil([&] { return Manager().HasBattleStarted(); }, 3000));
        auto layout = engine::Resources::Load<engine::LayoutAsset>("Maintenance/MaintenancePanel");
        ASSERT_NE(layout, nullptr);
        engine::Node* root = layout->Instantiate(nullptr);
        root->SetActive(true);
        panel = root->AddComponent<MaintenancePanelController>();
        EXPECT_EQ(panel->commands, nullptr) << "this build's panel has no commands";
        if (developer) panel->commands = std::make_shared<BattleMaintenanceCommands>();
        comments = client->Runtime().FindObjectOfType<CommentsController>();
        client->StepFrames(2);
    }
    void Press(engine::Ref<engine::Button>& button) {
        Vornex::ExTrigger::OnForceClick(button.Get());
        client->StepFrames(1);
    }
    std::size_t Count(const char* tag) {
        return Manager().GetSoldierController().GetSoldierListWidthTag(tag).size();
    }
    bool CommentShown(const std::string& text) {
        for (const auto& label : comments->TextList)
            if (label->GetNode()->ActiveSelf() && label->GetText() == text) return true;
        return false;
    }

    MaintenancePanelController* panel = nullptr;
    CommentsController* comments = nullptr;
};

TEST_F(Maintenance, ThePanelSlidesFourHundredEightyUnitsAndShowsTheLiveCounts) {
    StartWithPanel();
    if (HasFatalFailure()) return;
    auto* rect = panel->panel->GetComponent<engine::RectTransform>();
    const float closed = rect->AnchoredPosition().y;
    EXPECT_FLOAT_EQ(panel->HomePosition().y, closed + 480);
    EXPECT_EQ(panel->EnemyIdList(),
              (std::vector<std::string>{"2001", "2002", "2003", "2004", "2005"}));
    EXPECT_EQ(panel->dropdown->value, 0);
    EXPECT_EQ(panel->eye->Sprite(), panel->imageList[1]) << "closed";

    Press(panel->panelButton);
    EXPECT_TRUE(panel->Visible());
    // Eight per cent of the way each frame, from the frame after the press.
    client->StepFrames(1);
    EXPECT_NEAR(rect->AnchoredPosition().y, closed + 480 * 0.08f, 0.01f);
    client->StepFrames(1);
    EXPECT_NEAR(rect->AnchoredPosition().y, closed + 480 * (1 - 0.92f * 0.92f), 0.01f);
    EXPECT_EQ(panel->eye->Sprite(), panel->imageList[0]);
    client->StepFrames(200);
    EXPECT_NEAR(rect->AnchoredPosition().y, closed + 480, 0.5f);
    EXPECT_EQ(panel->unitCount->GetText(), "出現数 味方：" + std::to_string(Count("Player")) +
                                               " 敵：" + std::to_string(Count("Enemy")));
    // The battle clock in whole seconds, seconds into the battle by now.
    const int seconds = static_cast<int>(Manager().GetTimeKeeper().ElapsedTime());
    EXPECT_GE(seconds, 3);
    EXPECT_EQ(panel->time->GetText(), "時 間：" + std::to_string(seconds) + " 秒");
    EXPECT_EQ(panel->spirit->GetText(), "神力増：0 /sec");

    // Comments only while their switch is on.
    Press(panel->panelButton);
    EXPECT_EQ(comments->RunningCount(), 0);
    panel->commentToggle->SetIsOn(true);
    Press(panel->panelButton);
    EXPECT_TRUE(CommentShown("メンテナンスパネルを開きました。"));
}

// Win and lose share one latch: after a forced win the lose button is ignored too.
TEST_F(Maintenance, AForcedWinWinsOnceAndHoldsBackTheLoseButton) {
    StartWithPanel();
    if (HasFatalFailure()) return;
    panel->commentToggle->SetIsOn(true);
    Press(panel->panelButton);
    Press(panel->winButton);
    EXPECT_TRUE(panel->IsTap());
    EXPECT_TRUE(CommentShown("勝利しました！"));
    Press(panel->loseButton);
    Press(panel->winButton);
    ASSERT_TRUE(client->RunUntil([&] { return presenter->Ended(); }, 3000));
    EXPECT_TRUE(presenter->Won());
    EXPECT_GT(presenter->PlayerBase()->Hp(), 0) << "the lose press was ignored";
    EXPECT_FALSE(CommentShown("敗北しました..."));
}

TEST_F(Maintenance, AForcedLossLosesAtThePlayersGate) {
    StartWithPanel();
    if (HasFatalFailure()) return;
    Press(panel->loseButton);
    ASSERT_TRUE(client->RunUntil([&] { return presenter->HasEnded(); }, 600));
    EXPECT_FALSE(presenter->Won());
    EXPECT_GT(presenter->EnemyBase()->Hp(), 0);
    ASSERT_TRUE(RunUntilScreen("BattleContinuePopup")) << "the quest's own defeat follows";
}

// A drop comes out on the next open frame, even over a second drop's replacement; genocide
// leaves only the gates.
TEST_F(Maintenance, ADroppedEnemyComesOutWhileThePanelIsOpenAndGenocideClearsTheField) {
    StartWithPanel();
    if (HasFatalFailure()) return;
    panel->commentToggle->SetIsOn(true);
    client->StepFrames(10);
    const std::size_t before = Count("Enemy");
    panel->dropdown->SetValue(2);  // 2003
    Press(panel->dropButton);
    EXPECT_TRUE(CommentShown("大鬼 キタ━━━(゜∀゜)━━━ッ!!"));
    ASSERT_NE(panel->DropSource(), nullptr);
    // Closed, the source is not advanced: the enemy waits.
    client->StepFrames(30);
    EXPECT_EQ(Count("Enemy"), before);
    Press(panel->panelButton);
    ASSERT_TRUE(client->RunUntil([&] { return Count("Enemy") > before; }, 120));
    bool bigOni = false;
    for (auto* s : Manager().GetSoldierController().GetSoldierListWidthTag("Enemy"))
        if (auto* b = dynamic_cast<BattleSoldier*>(s); b && b->EnemyId == 2003) bigOni = true;
    EXPECT_TRUE(bigOni);

    // With the appear switch on, the drop button takes no press.
    panel->appearToggle->SetIsOn(true);
    EXPECT_FALSE(panel->dropButton->Interactable());
    panel->appearToggle->SetIsOn(false);
    EXPECT_TRUE(panel->dropButton->Interactable());

    std::vector<engine::Ref<Vornex::Soldier>> onField;
    for (auto* s : Manager().GetSoldierController().GetSoldierList()) onField.emplace_back(s);
    ASSERT_FALSE(onField.empty());
    Press(panel->genocideButton);
    EXPECT_TRUE(CommentShown("全滅しました..."));
    for (auto& s : onField)
        if (s) EXPECT_LE(s->Hp(), 0);
    EXPECT_GT(presenter->EnemyBase()->Hp(), 0) << "the gates are not hit";
    EXPECT_GT(presenter->PlayerBase()->Hp(), 0);
}

// The debug switch hangs a view under every soldier and gate; off and on again re-activates
// the same views; the views draw the reach and hit line (mirrored for an enemy) and the figures.
TEST_F(Maintenance, TheDebugSwitchShowsTheSameViewsAgainAndTheyDrawTheSoldiersFigures) {
    StartWithPanel();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(client->RunUntil([&] { return Count("Enemy") > 0; }, 60 * 60));
    panel->debugToggle->SetIsOn(true);
    client->StepFrames(2);
    auto* enemy = static_cast<BattleSoldier*>(
        Manager().GetSoldierController().GetSoldierListWidthTag("Enemy").front());
    engine::Node* view = enemy->GetNode()->Find("BattleSoldierDebugView");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ActiveSelf());
    auto* drawn = view->GetComponent<BattleSoldierDebugView>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->Label()->Text(), BattleSoldierDebugView::StatusText(*enemy));
    EXPECT_EQ(drawn->Label()->Text().rfind("HP:"), 2u);
    engine::LineRenderer* line = drawn->Line();
    ASSERT_EQ(line->PositionCount(), 4);
    engine::Bone* collision = enemy->Skeleton()->GetSkeleton()->FindBone("null_collision");
    if (collision) EXPECT_FLOAT_EQ(line->GetPosition(1).x, -collision->X()) << "an enemy: negated";
    engine::Node* gate = presenter->EnemyBase()->GetNode()->Find("BattleBaseDebugView");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->GetComponent<BattleBaseDebugView>()->Label()->Text(),
              "HP:" + std::to_string(presenter->EnemyBase()->Hp()) + "\n");

    panel->debugToggle->SetIsOn(false);
    EXPECT_FALSE(view->ActiveSelf());
    panel->debugToggle->SetIsOn(true);
    EXPECT_EQ(enemy->GetNode()->Find("BattleSoldierDebugView"), view) << "the same view";
    EXPECT_TRUE(view->ActiveSelf());

    // A soldier that dies loses its view when its death effect starts.
    engine::Ref<engine::Node> held(view);
    Press(panel->genocideButton);
    EXPECT_LE(enemy->Hp(), 0);
    EXPECT_TRUE(client->RunUntil([&] { return !held || !held->ActiveSelf(); }, 600));
}

// A player's build: the panel type is not registered for layouts, the battle layout places no
// panel, and a panel placed anyway has no commands and changes nothing.
TEST_F(Maintenance, InAPlayersBuildThePanelIsAbsentAndRefusesToAct) {
    static_assert(!DeveloperTools::kCompiledIn, "this build is a player's");
    EXPECT_EQ(DeveloperCommands<false>(), nullptr);
    EXPECT_FALSE(engine::ComponentRegistry::Contains("MaintenancePanelController"));
    auto battleLayout = engine::Resources::Load<engine::LayoutAsset>("Layouts/Battle");
    ASSERT_NE(battleLayout, nullptr);
    StartWithPanel(/*developer=*/false);
    if (HasFatalFailure()) return;
    for (engine::Node* n : presenter->GetNode()->Descendants(true))
        EXPECT_EQ(n->GetComponent<MaintenancePanelController>(), nullptr) << n->Name();
    const int enemyGate = presenter->EnemyBase()->Hp();
    Press(panel->panelButton);
    Press(panel->winButton);
    Press(panel->genocideButton);
    Press(panel->dropButton);
    client->StepFrames(120);
    EXPECT_FALSE(presenter->HasEnded());
    EXPECT_EQ(presenter->EnemyBase()->Hp(), enemyGate);
    EXPECT_EQ(panel->DropSource(), nullptr);
}

}  // namespace
