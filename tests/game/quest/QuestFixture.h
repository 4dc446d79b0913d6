// The quest screen over the fake servers: a returning player stands on Home, the fixture
// world's quest rows in the master tables, then the quest level pushed as Home's button does.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/json/Json.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCampaignRepository.h"
#include "game/data/master/MasterChallengeMissionRepository.h"
#include "game/data/master/MasterChapterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterScenarioRepository.h"
#include "game/data/master/MasterStageMapRepository.h"
#include "game/data/master/MasterStageRepository.h"
#include "game/data/master/MasterStageRewardRepository.h"
#include "game/quest/QuestPresenter.h"
#include "game/shell/levels/common/CommonPresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace quest_test {

class QuestFixture : public title_test::TitleFixture {
protected:
    // Enough for any one step of these screens: a fade, a scene load, a call over loopback.
    static constexpr int kSomeFrames = 600;

    // No walk of these screens logs an error line: a hidden view's button waits to be shown.
    void TearDown() override {
        if (client) {
            EXPECT_EQ(client->log.Errors(), std::vector<std::string>{});
        }
    }

    // Home with the world's master rows downloaded, then the quest level pushed.
    void OpenQuest(const std::vector<std::string>& withoutContent = {}) {
        LogInToHomeWithWorldContent(withoutContent);
        if (HasFatalFailure()) return;
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Quest), true);
        ASSERT_TRUE(RunUntilScreen("Quest"));
        Settle();
    }
    Tarvik::QuestPresenter* Quest() const {
        auto* front = Vornex::LevelManager::ForefrontLevel();
        return front ? front->FindPresenter<Tarvik::QuestPresenter>() : nullptr;
    }
    Tarvik::QuestDetailPresenter& Detail() const { return *Quest()->detailPresenter; }
    // Steps until no transition runs and input is on (a dialog may keep it off: no failure).
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            if (!Vornex::LevelManager::IsTransitioningLevel() &&
                Vornex::LevelManager::GetActiveEventSystem())
                break;
            client->Step();
        }
        client->StepFrames(3);
    }
    // Taps a node and lets the screen answer (the selection wait of a stage included).
    void TapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        client->Tap(*node);
        client->PlayInput();
        client->StepFrames(40);
        Settle();
    }
    void TapButton(const std::string& name) {
        TapIn("Quest", name);
        client->StepFrames(40);
        Settle();
    }
    // The common header's back button.
    void Back() {
        auto* common =
            Vornex::LevelManager::CommonLevel()->FindPresenter<Tarvik::CommonPresenter>();
        ASSERT_NE(common, nullptr);
        client->Tap(*common->backButton->GetNode());
        client->PlayInput();
        client->StepFrames(40);
        Settle();
    }
    // Top -> chapter list -> the chapter's cell -> the stage's cell -> detail.
    void OpenDetail(const std::string& questButton, std::int64_t chapterId, std::int64_t stageId) {
        TapButton(questButton);
        ASSERT_EQ(Quest()->State(), Tarvik::QuestViewStateType::Chapter);
        Tarvik::QuestChapterCellView* chapterCell = nullptr;
        for (auto* cell : Quest()->chapterPresenter->Cells())
            if (cell->MasterChapter()->Id() == chapterId) chapterCell = cell;
        ASSERT_NE(chapterCell, nullptr) << chapterId;
        TapNode(chapterCell->chapterButton->GetNode());
        ASSERT_EQ(Quest()->State(), Tarvik::QuestViewStateType::Stage);
        Tarvik::QuestStageListCellView* stageCell = nullptr;
        for (auto* cell : Quest()->stagePresenter->Cells())
            if (cell->MasterStage()->Id() == stageId) stageCell = cell;
        ASSERT_NE(stageCell, nullptr) << stageId;
        TapNode(stageCell->stageButton->GetNode());
        client->StepFrames(40);
        Settle();
    }
    Vornex::AlertDialog* AwaitDialog() {
        for (int i = 0; i < 300 && !client->TopDialog(); ++i) client->Step();
        client->StepFrames(2);
        return client->TopDialog();
    }
    void PressOk() {
        auto* dialog = client->TopDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(client->PressDialogButton(1));
        client->StepFrames(30);
        Settle();
    }
};

}  // namespace quest_test
