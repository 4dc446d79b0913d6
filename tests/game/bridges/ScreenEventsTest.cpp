// The tap rows of the analytics table, each sent by its own button on its screen over the
// fake servers.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/home/HomeBannerCellView.h"
#include "game/home/HomeCharacterController.h"
#include "game/unit/UnitPagePresenter.h"
#include "game/unit/UnitPresenter.h"
#include "tests/game/bridges/BridgeFixture.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/game/quest/QuestFixture.h"

namespace bridges_test {
namespace {

// Taps real buttons on the quest, home and party screens and checks the analytics rows each tap
// sends. Every check takes the number of recorded events before the tap and passes it to this
// function, which returns only the rows added since then. The fixtures bring the client to the
// screen first, and after a tap any dialog or pop-up it opened is closed where another button of
// the same screen follows. One test leaves analytics aside and watches the reminders being set
// again by a new Home.
std::vector<std::vector<std::string>> TrackedSince(std::size_t first) {
    std::vector<std::vector<std::string>> out;
    const auto calls = Offerwall().CallsOf("TrackEvent");
    for (std::size_t i = first; i < calls.size(); ++i) out.push_back(calls[i].args);
    return out;
}

class QuestDetailEvents : public quest_test::QuestFixture {};

TEST_F(QuestDetailEvents, EachDetailButtonSendsItsRowWithTheStageNameAndIdJoined) {
    OpenQuest();
    // An ASSERT that fails inside a helper only leaves the helper, so the test has to ask and stop
    // by itself.
    ASSERT_FALSE(HasFatalFailure());
    OpenDetail("storyButton", 1001, 101);
    ASSERT_FALSE(HasFatalFailure());
    // The button is a function so that it is looked up when its row is tapped, not when the table
    // is built; the detail may have changed by then.
    struct Row {
        const char* label;
        std::function<engine::Node*()> button;
        bool dialog;  // answered before the next row
    };
    const Row rows[] = {
        {"あらすじボタンタップ回数", [this] { return Detail().plotButton->GetNode(); }, true},
        {"クリア報酬確認回数", [this] { return Detail().stageClearRewardButton->GetNode(); },
         false},
        {"チャレンジミッション確認回数",
         [this] { return Detail().challengeMissionButton->GetNode(); }, false},
        {"編成ボタンタップ回数", [this] { return Detail().unitEditButton->GetNode(); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const std::size_t before = Offerwall().CallsOf("TrackEvent").size();
        TapNode(row.button());
        auto sent = TrackedSince(before);
        ASSERT_EQ(sent.size(), 1u);
        // The last parameter joins the stage's name and id, 森の入口 and 101, while the chapter's name
        // stands alone before it.
        EXPECT_EQ(sent[0], EventArgs("クエスト", row.label, "はじまりの街", "森の入口101", 0));
        // Only the story synopsis opens a dialog that has to be confirmed. It must be gone before
        // the next button can be tapped.
        if (row.dialog) {
            ASSERT_NE(AwaitDialog(), nullptr);
            PressOk();
        }
        // Back to the detail for the next button.
        if (Vornex::LevelManager::SubLevelCount() > 0) {
            // Some buttons open a level on top of the detail. Left there, it would cover the next
            // button.
            Vornex::LevelManager::PopSubLevel();
            client->StepFrames(40);
            Settle();
        }
    }
}

class HomeEvents : public home_test::HomeFixture {};

TEST_F(HomeEvents, TheCharacterAndABannerSendTheirRows) {
    // The banners and the character are put into the master tables before the login, so they are
    // there when Home is built.
    InsertBanners(1);
    Tarvik::MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1001}, {"name", "晴明"}, {"typeId", 1}});
    // Makes 1001 the favourite in the server's account row. The id must match the master character
    // inserted above, whose name the event carries.
    LogInTo("Home", [](engine::JsonDict& world) {
        world.At("tables")
            .AsDict()
            ->At("userBasicInfo")
            .AsList()
            ->front()
            .AsDict()
            ->Set("favoriteCharaId", std::int64_t{1001});
    });
    ASSERT_TRUE(HomeSettled());
    auto* character = Home()->homeCharacterController.Get();
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->masterCharacter, nullptr);
    std::size_t before = Offerwall().CallsOf("TrackEvent").size();
    client->Tap(*character->characterButton->GetNode());
    client->PlayInput();
    client->StepFrames(10);
    auto sent = TrackedSince(before);
    // Exactly one row, so a tap that was counted twice would fail here.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], EventArgs("ホーム", "キャラクター立ち絵タップ回数", "晴明", "", 0));

    Tarvik::HomeBannerCellView* cell = nullptr;
    // Takes an active cell that has its banner data; with several, the last one found is used.
    for (auto* c : engine::FindObjectsOfType<Tarvik::HomeBannerCellView>(false))
        if (c->masterHomeBanner && c->GetNode()->ActiveInHierarchy()) cell = c;
    ASSERT_NE(cell, nullptr);
    // Read before the tap, because the tap may leave Home and take the cell with it.
    const std::int64_t bannerId = cell->masterHomeBanner->Id();
    before = Offerwall().CallsOf("TrackEvent").size();
    client->Tap(*cell->bannerButton->GetNode());
    client->PlayInput();
    client->StepFrames(10);
    sent = TrackedSince(before);
    // The banner may open something that sends rows of its own, so only the first row is checked.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], EventArgs("ホーム", "ホームバナータップ回数", "", "", bannerId));
}

TEST_F(HomeEvents, EachNewHomeReschedulesTheReminders) {
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    auto& plugin =
        dynamic_cast<engine::RecordingLocalNotificationSdk&>(engine::Sdk::LocalNotification());
    // A mark from before the second Home; finding it afterwards would mean the old reminders were
    // kept.
    plugin.scheduled = {{77, "stale", "stale"}};
    // Forgets the calls made by the first Home, so the single CancelAll below belongs to the
    // second.
    plugin.Clear();
    Vornex::LevelManager::ResetLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Home), true);
    ASSERT_TRUE(HomeSettled());
    EXPECT_EQ(plugin.CallsOf("CancelAll").size(), 1u);
    // An empty schedule passes as well: what matters is that the old reminder is gone.
    for (const auto& reminder : plugin.scheduled) EXPECT_NE(reminder.message, "stale");
}

class PartyPageEvents : public title_test::TitleFixture {
protected:
    // True once the screen is in front, no transition runs, input is active and no dialog shows.
    // It gives up after 20000 frames and returns false, so callers must check the result.
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem() && !client->AnyDialogOnScreen();
            },
            20000);
    }
    // Taps the button and answers what it opens: its dialog with No, its pop-up by closing it.
    std::vector<std::vector<std::string>> TapAndClose(engine::Button* button) {
        const std::size_t before = Offerwall().CallsOf("TrackEvent").size();
        client->Tap(*button->GetNode());
        client->PlayInput();
        client->RunUntil(
            [&] {
                return client->TopDialog() != nullptr || Vornex::LevelManager::SubLevelCount() > 0;
            },
            20000);
        client->StepFrames(30);
        // Collected before the dialog or pop-up is closed, so rows sent by the closing do not
        // count.
        auto sent = TrackedSince(before);
        if (client->TopDialog())
            client->PressDialogButton(static_cast<int>(Vornex::AlertButtonType::No));
        else if (Vornex::LevelManager::SubLevelCount() > 0)
            Vornex::LevelManager::PopSubLevel();
        // A function that returns a value cannot use ASSERT, so a failure is noted here and the
        // rows are still returned.
        EXPECT_TRUE(Ready("Unit"));
        return sent;
    }
};

TEST_F(PartyPageEvents, RecommendAndResetSendTheirRowsWithValueZero) {
    LogInToHomeWithWorldContent();
    ASSERT_FALSE(HasFatalFailure());
    // The presenter's setup is registered before the level starts, so that it runs when the Unit
    // level has loaded.
    auto& manager = Vornex::LevelManager::OnViewDidLoad(
        [](Vornex::LevelData& level) { return Tarvik::UnitPresenter::InitializeOn(level, 0); });
    manager.Start(Vornex::LevelOperation::PushLevel,
                  Tarvik::LevelConfigFor(Tarvik::LevelState::Unit), false);
    ASSERT_TRUE(Ready("Unit"));
    auto* unit = Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::UnitPresenter>();
    ASSERT_NE(unit, nullptr);
    // Used for both taps, which works because TapAndClose returns to the same Unit screen without
    // rebuilding it.
    auto* page = unit->unitPagePresenter.Get();
    // Comparing the whole list checks the content and that there is exactly one row.
    EXPECT_EQ(TapAndClose(page->recommendButton.Get()),
              (std::vector<std::vector<std::string>>{
                  EventArgs("編成", "オススメボタンタップ回数", "", "", 0)}));
    EXPECT_EQ(TapAndClose(page->resetButton.Get()),
              (std::vector<std::vector<std::string>>{
                  EventArgs("編成", "リセットボタンタップ回数", "", "", 0)}));
}

}  // namespace
}  // namespace bridges_test
