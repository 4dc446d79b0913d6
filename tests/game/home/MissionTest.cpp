// The mission screen over the fake server on the fixture world: every achievement type's
// progress, the list order, one claim and all, nothing to claim, and a lost reply.
#include <gtest/gtest.h>

#include "game/data/master/MasterMissionEntity.h"
#include "game/home/mission/HomeMissionPresenter.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Tarvik::HomeMissionPresenter;
using Tarvik::MissionCategoryType;
using Fault = tarvik_test::FakeGameServer::Fault;
using FaultKind = tarvik_test::FakeGameServer::FaultKind;

// Opens the mission screen from Home and works it with taps, then compares what the rows show with
// what the fake server holds. Ids reads the list's data and Row the drawn cell, so order and
// appearance are checked apart. ServerReceived looks past the client at the server's own table,
// which proves that a claim was really stored. Every helper goes through the screen in front, so
// Open has to come first.
class MissionScreen : public home_test::HomeFixture {
protected:
    // Looked up anew on each call. It can be null while the screen is not in front, so a wait that
    // spans a dialog must test it first.
    HomeMissionPresenter* Screen() { return Front<HomeMissionPresenter>("HomeMission"); }
    void Open() { OpenFromHome<HomeMissionPresenter>("missionButton", "HomeMission"); }
    // The ids come in the order of the list's data, whatever is drawn at the moment.
    std::vector<std::int64_t> Ids(MissionCategoryType category) {
        std::vector<std::int64_t> ids;
        for (auto& cell : Screen()->PanelOf(category)->MissionListCellInfoList())
            ids.push_back(cell.MasterMission()->Id());
        return ids;
    }
    // Cells that hold no data are passed over, and null means that no drawn cell shows this
    // mission.
    Tarvik::MissionListCellPresenter* Row(MissionCategoryType category, std::int64_t id) {
        for (auto* row : Screen()->PanelOf(category)->Cells())
            if (row->MissionListCellInfo() &&
                row->MissionListCellInfo()->MasterMission()->Id() == id)
                return row;
        return nullptr;
    }
    bool ServerReceived(std::int64_t missionId) {
        // The world is kept in a local for the whole loop, so the rows being read stay alive. A
        // mission without a player row gives false, just like one not yet claimed.
        const engine::JsonDict world = server->World();
        for (auto& row : *world.At("tables").AsDict()->At("userMission").AsList())
            if (row.AsDict()->At("missionId").AsInteger() == missionId)
                return row.AsDict()->At("isReceived").AsBool();
        return false;
    }
};

TEST_F(MissionScreen, EveryAchievementTypeShowsItsProgressInListOrder) {
    Open();
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    // The achievement tab is the one selected on opening, and only the selected category's panel
    // is active.
    EXPECT_EQ(screen->ActiveCategory(), MissionCategoryType::Achieve);
    EXPECT_TRUE(screen->PanelOf(MissionCategoryType::Achieve)->GetNode()->ActiveSelf());
    EXPECT_FALSE(screen->PanelOf(MissionCategoryType::Symbol)->GetNode()->ActiveSelf());
    struct Case {
        std::int64_t id;
        const char* progress;
        bool claimable;
    };
    // One of each type, counted from the fixture player's tables.
    for (Case c :
         {Case{101, "10 / 10", true}, Case{102, "1 / 1", false}, Case{103, "5 / 5", true},
          Case{104, "3 / 3", true}, Case{105, "0 / 1", false}, Case{106, "5 / 5", true},
          Case{107, "2 / 2", true}, Case{108, "2 / 3", false}, Case{109, "8 / 10", false},
          Case{110, "3 / 5", false}, Case{111, "10 / 10", true}, Case{112, "8 / 20", false},
          Case{113, "0 / 100", false}, Case{114, "2 / 3", false}, Case{115, "1 / 1", true},
          Case{116, "0 / 1", false}, Case{117, "1 / 2", false}}) {
        SCOPED_TRACE(c.id);
        auto* row = Row(MissionCategoryType::Achieve, c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->missionProgressText->GetText(), c.progress);
        // The receive button and the clear mark go together. 102 is full at 1 / 1 but already
        // received, so both are off for it; its own marks are checked after the loop.
        EXPECT_EQ(row->receiveButton->GetNode()->ActiveSelf(), c.claimable);
        EXPECT_EQ(row->clearMarkObject->ActiveSelf(), c.claimable);
    }
    auto* received = Row(MissionCategoryType::Achieve, 102);
    EXPECT_TRUE(received->getMarkObject->ActiveSelf());
    EXPECT_TRUE(received->blockImage->ActiveSelf());
    // Hidden behind an uncleared mission (118) and an uncleared stage (119); full ones by
    // priority first, the received one last.
    EXPECT_EQ(Ids(MissionCategoryType::Achieve),
              (std::vector<std::int64_t>{101, 103, 104, 106, 107, 111, 115, 105, 108, 109, 110, 112,
                                         113, 114, 116, 117, 102}));
    EXPECT_EQ(Ids(MissionCategoryType::Symbol), (std::vector<std::int64_t>{201, 202, 203}));
    EXPECT_EQ(Row(MissionCategoryType::Achieve, 101)->missionRewardText->GetText(), "幻金石 × 50");

    TapNode(screen->symbolButton->GetNode());
    // The tap takes some frames to act, so the panels are compared only after the category has
    // really changed.
    ASSERT_TRUE(client->RunUntil(
        [&] { return screen->ActiveCategory() == MissionCategoryType::Symbol; }, kPatientFrames));
    EXPECT_TRUE(screen->PanelOf(MissionCategoryType::Symbol)->GetNode()->ActiveSelf());
    EXPECT_FALSE(screen->PanelOf(MissionCategoryType::Achieve)->GetNode()->ActiveSelf());
}

TEST_F(MissionScreen, AClaimSaysWhereTheRewardWentAndTheRowTurnsReceived) {
    Open();
    // 101 stands first in the list, so its button can be tapped without scrolling.
    TapNode(Row(MissionCategoryType::Achieve, 101)->receiveButton->GetNode());
    Answer("任務報酬", "段位を上げようの報酬として\n幻金石 × 50をプレゼントボックスに送りました");
    ASSERT_TRUE(client->RunUntil(
        [this] {
            // The screen may not be in front while the dialog closes, so a null screen counts as
            // not ready and the wait goes on.
            auto* row = Screen() ? Row(MissionCategoryType::Achieve, 101) : nullptr;
            return row && row->getMarkObject->ActiveSelf();
        },
        kPatientFrames));
    EXPECT_TRUE(ServerReceived(101));
    // The claim moves 101 from the first place to the last, behind 102, which was received before.
    EXPECT_EQ(Ids(MissionCategoryType::Achieve).back(), 101);

    // A symbol item is received at once.
    TapNode(Screen()->symbolButton->GetNode());
    ASSERT_TRUE(client->RunUntil(
        [this] { return Screen()->ActiveCategory() == MissionCategoryType::Symbol; },
        kPatientFrames));
    TapNode(Row(MissionCategoryType::Symbol, 201)->receiveButton->GetNode());
    // The wording differs from the claim above: this reward is said to be received, while the
    // other was said to be sent to the present box.
    Answer("任務報酬", "見習い陰陽師の報酬として\n称号「見習い陰陽師」 × 1を受け取りました");
    EXPECT_TRUE(ServerReceived(201));
}

TEST_F(MissionScreen, ReceiveAllClaimsEveryCategoryInOrderWithItsPausesThenNothingIsLeft) {
    Open();
    TapNode(Screen()->allReceiveButton->GetNode());
    // Only claimable missions are sent, twelve in all. Within a category they keep the list's
    // order, so the achievements run 101, 103, 104 and on to 115, but the categories do not follow
    // the order of their ids.
    const std::vector<std::int64_t> expected{301, 401, 101, 103, 104, 106,
                                             107, 111, 115, 201, 202, 501};
    // Raised once in each check of the wait, so it stands for the frames passed.
    int frames = 0;
    ASSERT_TRUE(client->RunUntil(
        [&] {
            ++frames;
            return server->CallsOf("ReceiveMissionReward").size() == expected.size();
        },
        kPatientFrames));
    std::vector<std::int64_t> sent;
    for (auto& call : server->CallsOf("ReceiveMissionReward"))
        sent.push_back(call.Data().At("MissionId").AsInteger());
    EXPECT_EQ(sent, expected);
    // 0.8 s after each of the eleven before the last.
    EXPECT_GE(frames, static_cast<int>(0.8 * 60 * (expected.size() - 1)));
    // One message closes the whole run; there is none for each single mission.
    Answer("任務報酬", HomeMissionPresenter::kAllSentMessage);
    for (std::int64_t id : expected) EXPECT_TRUE(ServerReceived(id)) << id;
    // The second tap must not fall into the reload that follows the claims, so the screen has to
    // be back and settled.
    ASSERT_TRUE(client->RunUntil([this] { return Screen() && Settled(); }, kPatientFrames));

    TapNode(Screen()->allReceiveButton->GetNode());
    Answer("確 認", HomeMissionPresenter::kNothingMessage);
    // The count is still twelve: with nothing claimable the screen answers by itself and sends no
    // call.
    EXPECT_EQ(server->CallsOf("ReceiveMissionReward").size(), expected.size());
}

TEST_F(MissionScreen, ALostClaimIsRetriedAndTheRewardComesOnce) {
    Open();
    // The server carries out the claim but its reply is lost, so the client cannot know that the
    // reward was given.
    server->InjectFault("ReceiveMissionReward", Fault{FaultKind::DropAfterApply});
    TapNode(Row(MissionCategoryType::Achieve, 103)->receiveButton->GetNode());
    ASSERT_TRUE(
        client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames));
    // The dialog gets two frames before its button is pressed.
    client->StepFrames(2);
    ASSERT_TRUE(client->PressDialogButton(1));
    // Waits for the title and not for just any dialog, since the one offering the retry may still
    // be on top for a while.
    ASSERT_TRUE(client->RunUntil(
        [this] {
            auto* top = client->TopDialog();
            return top && client->TitleOf(*top) == "任務報酬";
        },
        kPatientFrames));
    EXPECT_TRUE(client->PressDialogButton(1));
    EXPECT_TRUE(ServerReceived(103));
    // Counts the presents that carry this mission's name as their message. Zero would mean that
    // the reward was lost, two that the retry paid it again.
    int presents = 0;
    const engine::JsonDict world = server->World();
    for (auto& row : *world.At("tables").AsDict()->At("userPresentBox").AsList())
        if (row.AsDict()->At("message").AsString() == "討伐の道") ++presents;
    EXPECT_EQ(presents, 1);
}

}  // namespace
