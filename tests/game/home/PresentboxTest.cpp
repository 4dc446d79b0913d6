// The present box over the fake server on the fixture world: its lists and texts, one present
// and all received, the present already gone, expiry, a lost reply, and the first-time reveals.
#include <gtest/gtest.h>

#include "framework/time/ServerTime.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterCategoryRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/home/present/HomePresentboxFirstTimePresenter.h"
#include "game/home/present/HomePresentboxPresenter.h"
#include "game/scenario/FirstTimeScenarioPresenter.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Tarvik::HomePresentboxFirstTimePresenter;
using Tarvik::HomePresentboxPresenter;
using Tarvik::PresentboxViewType;
using Fault = tarvik_test::FakeGameServer::Fault;
using FaultKind = tarvik_test::FakeGameServer::FaultKind;

// Plays through the present box with real taps and follows each present on three sides: the drawn
// cell, the client's stored row and the server's table. TapReceive scrolls a row into reach and
// taps it; CellOf giving null afterwards is the sign that the row has left the list. PassReveal
// and PassScene carry a test through the first-time screens that follow a new character, in the
// order the game shows them. All of them need the box open and in front.
class Presentbox : public home_test::HomeFixture {
protected:
    HomePresentboxPresenter* Box() { return Front<HomePresentboxPresenter>("HomePresentbox"); }
    void Open() { OpenFromHome<HomePresentboxPresenter>("presentBoxButton", "HomePresentbox"); }
    // Cells without data are passed over. Null means that no cell shows this present, which tests
    // use as the sign that it is gone.
    Tarvik::PresentboxListCellView* CellOf(std::int64_t presentId) {
        for (auto* cell : Box()->Cells())
            if (cell->Data() && cell->Data()->UserPresentBox()->Id() == presentId) return cell;
        return nullptr;
    }
    // The row scrolled to the top of the list first, where a finger can reach it.
    void TapReceive(std::int64_t presentId) {
        // The cell is what gets tapped, while its place is taken from the data list, since the
        // order of the cells need not be the order on the screen.
        auto* cell = CellOf(presentId);
        ASSERT_NE(cell, nullptr) << presentId;
        const auto& rows = Box()->PresentboxDataList();
        std::size_t index = 0;
        while (index < rows.size() && rows[index]->UserPresentBox()->Id() != presentId) ++index;
        auto* content = Box()->presentboxListScroller->Content();
        ASSERT_NE(content, nullptr);
        // Each row takes 138 units, so the third row, at index 2, is brought to the top by an
        // offset of 276. The sideways position is kept as it was.
        content->SetAnchoredPosition({content->AnchoredPosition().x, 138.0f * index});
        // The moved list needs frames to settle before the tap is aimed at the button's new place.
        client->StepFrames(2);
        client->Tap(*cell->receiveButton->GetNode());
        client->PlayInput();
    }
    // Returns a copy of the row, which outlives the local world it was read from. An unknown id
    // gives an empty dictionary.
    engine::JsonDict ServerPresent(std::int64_t id) {
        const engine::JsonDict world = server->World();
        for (auto& row : *world.At("tables").AsDict()->At("userPresentBox").AsList())
            if (row.AsDict()->At("id").AsInteger() == id) return *row.AsDict();
        return {};
    }
    // The reveal stands and hands on to its scene; the scene is ended as a finished reading would.
    void PassReveal(const std::string& state) {
        // The played state is empty until the reveal has begun, so the wait asks for both the
        // presenter and a state before comparing it.
        ASSERT_TRUE(RunUntilScreen("HomePresentboxFirstTime"));
        HomePresentboxFirstTimePresenter* reveal = nullptr;
        ASSERT_TRUE(client->RunUntil(
            [&] {
                reveal = Front<HomePresentboxFirstTimePresenter>("HomePresentboxFirstTime");
                return reveal && !reveal->PlayedState().empty();
            },
            kPatientFrames));
        EXPECT_EQ(reveal->PlayedState(), state);
        // The reveal leads to the scene, so the scene has to be passed as well before the box can
        // return.
        PassScene();
    }
    // The scene stands with its lines; it is ended as a finished reading would.
    void PassScene() {
        ASSERT_TRUE(RunUntilScreen("ScenarioFirstTime"));
        Tarvik::FirstTimeScenarioPresenter* scene = nullptr;
        ASSERT_TRUE(client->RunUntil(
            [&] {
                // Looked up in every check, because the presenter is not there from the first
                // frame and the transition must be over before the scene is ended.
                scene = Front<Tarvik::FirstTimeScenarioPresenter>("ScenarioFirstTime");
                return scene && !Vornex::LevelManager::IsTransitioningLevel();
            },
            kPatientFrames));
        EXPECT_FALSE(scene->MasterFirstTimeScenarioList().empty());
        // Ends the scene at once, which spares the test from stepping through its lines.
        scene->EndSequence();
    }
};

TEST_F(Presentbox, ListsThe300LowestReceivableIdsWithTheirTimesAndTheHistoryNewestFirst) {
    Open();
    auto* box = Box();
    ASSERT_NE(box, nullptr);
    // The list stops at 300 although the player has more to receive; later tests rely on those
    // further presents.
    ASSERT_EQ(box->PresentboxDataList().size(), 300u);
    EXPECT_EQ(box->currentPresentCountText->GetText(), "300 / 300");
    // Starts below any valid id. Each id must be greater than the one before, which proves the
    // order and rules out duplicates at once.
    std::int64_t last = 0;
    for (const auto& data : box->PresentboxDataList()) {
        const auto& row = *data->UserPresentBox();
        EXPECT_GT(row.Id(), last);
        last = row.Id();
        EXPECT_FALSE(row.Id() >= 951 && row.Id() <= 955) << "expired present " << row.Id();
    }
    EXPECT_EQ(box->Cells().size(), 300u);
    // Titles, messages and the time left by the fixture's expiry dates.
    struct Case {
        std::int64_t id;
        const char* title;
        const char* time;
    };
    // The time left is given in one unit only: days while at least one is left, as in 1 or 51, and
    // minutes for those about to expire. 1012 has an empty title and must still show its time.
    for (Case c : {Case{1001, "幻金石×50", "あと1日"}, Case{1002, "霊薬（小）×1", "あと51日"},
                   Case{1023, "霊薬（小）×1", "あと59分"}, Case{1005, "紅蓮の魔剣士×1", "あと51日"},
                   Case{1012, "", "あと59分"}}) {
        SCOPED_TRACE(c.id);
        auto* cell = CellOf(c.id);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->titleText->GetText(), c.title);
        EXPECT_EQ(cell->expiredDateText->GetText(), c.time);
    }
    EXPECT_TRUE(box->allReceiveButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(box->emptyText->GetNode()->ActiveSelf());

    TapNode(box->historyButton->GetNode());
    ASSERT_TRUE(client->RunUntil([&] { return box->ViewType() == PresentboxViewType::History; },
                                 kPatientFrames));
    // All twenty old presents are listed, from 920 down to 901.
    ASSERT_EQ(box->PresentboxDataList().size(), 20u);
    EXPECT_EQ(box->PresentboxDataList().front()->UserPresentBox()->Id(), 920);
    // In the history the same text shows a date instead of the time left, with no leading zero in
    // month or day.
    EXPECT_EQ(CellOf(920)->expiredDateText->GetText(), "5/2 18:22");
    EXPECT_EQ(CellOf(901)->expiredDateText->GetText(), "5/1 09:03");
    // Nothing can be received from the history, so the button for all, the counter and the button
    // on each row are hidden.
    EXPECT_FALSE(box->allReceiveButton->GetNode()->ActiveSelf());
    EXPECT_FALSE(box->presentBoxCountRoot->ActiveSelf());
    EXPECT_FALSE(CellOf(920)->receiveButton->GetNode()->ActiveSelf());
}

TEST_F(Presentbox, TheTimeLeftRefreshesOnTheFrameClockAfterItsSecondsThenEachMinute) {
    Open();
    auto* cell = CellOf(1023);
    ASSERT_NE(cell, nullptr);
    // The range is 1 to 60 and never 0, so the timer always has some time to wait.
    EXPECT_GE(cell->Data()->SecondsToNextMinute(), 1);
    EXPECT_LE(cell->Data()->SecondsToNextMinute(), 60);
    // One second more than the longest possible first wait, so at least one tick has passed
    // whatever the starting second.
    StepSeconds(61.0);
    const int ticks = cell->TimerTicks();
    EXPECT_GE(ticks, 1);
    StepSeconds(60.0);
    // With 40 seconds to the next minute the ticks fall at 40 and 100 seconds: one is counted
    // after 61 seconds and two after 121. Sixty further seconds add exactly one.
    EXPECT_EQ(cell->TimerTicks(), ticks + 1);
    EXPECT_EQ(cell->expiredDateText->GetText(),
              cell->Data()->GetExpireDateToString(PresentboxViewType::List));
}

TEST_F(Presentbox, OnePresentIsReceivedIntoTheItemsAndLeavesTheList) {
    Open();
    TapReceive(1001);
    Answer("確 認", "プレゼントを1件受け取りました");
    ASSERT_TRUE(client->RunUntil([this] { return Box() && !CellOf(1001); }, kPatientFrames));
    EXPECT_TRUE(ServerPresent(1001).At("isReceived").AsBool());
    ASSERT_EQ(server->CallsOf("ReceivePresent").size(), 1u);
    // Even a single present is sent as a list of ids.
    EXPECT_EQ(engine::Json::Write(server->CallsOf("ReceivePresent")[0].Data().At("PresentIds")),
              "[1001]");
    // The client keeps the row and marks it received; it only leaves the list.
    EXPECT_TRUE(Tarvik::UserPresentBoxRepository::FindById(1001)->IsReceived());
    EXPECT_EQ(Box()->PresentboxDataList().size(), 300u);  // the 301st moves up
}

TEST_F(Presentbox, APresentTheServerNoLongerHasIsMarkedReceivedAndLeadsToTheTitle) {
    Open();
    // Changed after the box was opened, so the client still lists 1002 as receivable while the
    // server already has it as received.
    server->EditWorld([](engine::JsonDict& world) {
        for (auto& row : *world.At("tables").AsDict()->At("userPresentBox").AsList())
            if (row.AsDict()->At("id").AsInteger() == 1002) row.AsDict()->Set("isReceived", true);
    });
    TapReceive(1002);
    // No generic error dialog first: the box's own word, then the title.
    Answer("確 認", HomePresentboxPresenter::kGoneMessage);
    EXPECT_TRUE(Tarvik::UserPresentBoxRepository::FindById(1002)->IsReceived());
    // The client also notes that its user data has to be fetched again, as its copy no longer
    // agrees with the server.
    EXPECT_TRUE(Tarvik::LocalUserRepository::ShouldGetUserData());
    EXPECT_TRUE(RunUntilScreen("Title"));
}

TEST_F(Presentbox, ALostReplyIsRetriedAndThePresentComesOnce) {
    Open();
    // The server stores the receipt but its reply never arrives, so the client has to ask again
    // for a present that is already taken.
    server->InjectFault("ReceivePresent", Fault{FaultKind::DropAfterApply});
    TapReceive(1002);
    ASSERT_TRUE(
        client->RunUntil([this] { return client->TopDialog() != nullptr; }, kPatientFrames));
    client->StepFrames(2);
    // The retry dialog: its button sends the call again.
    ASSERT_TRUE(client->PressDialogButton(1));
    // The second call shows that the retry really went out before its answer is awaited.
    ASSERT_TRUE(client->RunUntil([this] { return server->CallsOf("ReceivePresent").size() >= 2; },
                                 kPatientFrames));
    ASSERT_TRUE(client->RunUntil(
        [this] {
            // Compares the message, because the retry dialog may still be on top. The text speaks
            // of one present, as if the first reply had come through.
            auto* top = client->TopDialog();
            return top && client->MessageOf(*top) == "プレゼントを1件受け取りました";
        },
        kPatientFrames));
    EXPECT_TRUE(client->PressDialogButton(1));
    ASSERT_TRUE(client->RunUntil([this] { return Box() && !CellOf(1002); }, kPatientFrames));
    EXPECT_TRUE(ServerPresent(1002).At("isReceived").AsBool());
}

TEST_F(Presentbox, ASingleNewCharacterIsRevealedOverTheBoxWhichThenTakesTheNextReceive) {
    Open();
    auto* box = Box();
    // Taken before the tap, so the count shows the reveal being added over the box and removed
    // again.
    const int levels = Vornex::LevelManager::LevelCount();
    TapReceive(1005);
    Answer("確 認", "プレゼントを1件受け取りました");
    // The reveal stands over the box rather than in its place.
    ASSERT_TRUE(RunUntilScreen("HomePresentboxFirstTime"));
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), levels + 1);
    PassReveal("in_ultra");
    ASSERT_TRUE(RunUntilScreen("HomePresentbox"));
    ASSERT_TRUE(client->RunUntil([this] { return Box() && Settled(); }, kPatientFrames));
    // The same presenter as before: the box waited underneath and was not built again, so the old
    // pointer still holds.
    EXPECT_EQ(Box(), box);
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), levels);
    EXPECT_EQ(CellOf(1005), nullptr);
    // The box's rows answer taps again once it is back.
    client->StepFrames(5);
    TapReceive(1001);
    Answer("確 認", "プレゼントを1件受け取りました");
    ASSERT_TRUE(client->RunUntil([this] { return Box() && !CellOf(1001); }, kPatientFrames));
    EXPECT_EQ(server->CallsOf("ReceivePresent").size(), 2u);
}

TEST_F(Presentbox, ARevealWithoutItsCategoryRowEndsAtOnceAndTheBoxComesBack) {
    Open();
    const auto character = Tarvik::MasterCharacterRepository::FindById(1201);
    ASSERT_NE(character, nullptr);
    // Removed only from the client's master data and before the tap, so the server still gives the
    // character as usual.
    Tarvik::MasterCharacterCategoryRepository::DeleteById(character->CharacterCategoryId());
    TapReceive(1005);
    Answer("確 認", "プレゼントを1件受け取りました");
    // Nothing to reveal: the reveal hands on to the scene at once, and the scene to the box.
    PassScene();
    ASSERT_TRUE(
        client->RunUntil([this] { return Box() && Settled() && !CellOf(1005); }, kPatientFrames));
    // Neither the reveal nor the scene may stay behind over the box.
    EXPECT_EQ(Vornex::LevelManager::SubLevelCount(), 0);
}

TEST_F(Presentbox, ARowThatExpiredWhileShownSaysSoAndLeavesTheList) {
    Open();
    ASSERT_NE(CellOf(1001), nullptr);
    // The server's clock passes the row's expiry before the list is read again.
    Vornex::ServerTime::Initialize("2024/05/11 16:00:00");
    TapReceive(1001);
    Answer(HomePresentboxPresenter::kExpiredTitle, HomePresentboxPresenter::kExpiredMessage);
    ASSERT_TRUE(
        client->RunUntil([this] { return Box() && Settled() && !CellOf(1001); }, kPatientFrames));
    // The box finds the expiry by itself: no call is sent, and the present is not marked as
    // received.
    EXPECT_TRUE(server->CallsOf("ReceivePresent").empty());
    EXPECT_FALSE(Tarvik::UserPresentBoxRepository::FindById(1001)->IsReceived());
}

TEST_F(Presentbox, ReceiveAllSendsEveryIdCountsAndRevealsTheNewCharactersShownInOrder) {
    Open();
    // Counted before the tap, because the answer must name this number and nothing is receivable
    // afterwards. It has to exceed 300, or the test could not tell all presents from those shown.
    const auto receivable = Tarvik::UserPresentBoxRepository::FindAllReceivable()->size();
    ASSERT_GT(receivable, 300u);
    TapNode(Box()->allReceiveButton->GetNode());
    Answer("確 認", "プレゼントを" + std::to_string(receivable) + "件受け取りました");
    ASSERT_EQ(server->CallsOf("ReceivePresent").size(), 1u);
    // The ids go out in one call, including the presents beyond the 300 listed.
    EXPECT_EQ(server->CallsOf("ReceivePresent")[0].Data().At("PresentIds").AsList()->size(),
              receivable);
    // 1201 (ultra rare, present 1005), then 1202 (rare, 1008); the owned 1001 and the 1203 of
    // a present past the 300 shown get none.
    PassReveal("in_ultra");
    PassReveal("in_rare");
    ASSERT_TRUE(RunUntilScreen("HomePresentbox"));
    ASSERT_TRUE(client->RunUntil([this] { return Box() && Settled(); }, kPatientFrames));
    // The presents past the first 300 were received too, so none of them moves up and the list
    // ends empty.
    EXPECT_TRUE(Box()->PresentboxDataList().empty());
    EXPECT_TRUE(Box()->emptyText->GetNode()->ActiveSelf());
    EXPECT_EQ(Box()->emptyText->GetText(), HomePresentboxPresenter::kEmptyList);
    EXPECT_EQ(Box()->currentPresentCountText->GetText(), "0 / 300");
}

TEST_F(Presentbox, ReceiveAllWithSomeNotReceivedCountsTheRestAndRevealsNoneOfThem) {
    Open();
    const auto receivable = Tarvik::UserPresentBoxRepository::FindAllReceivable()->size();
    // The server keeps the new characters' presents back (a full storage, say).
    server->EditWorld([](engine::JsonDict& world) {
        for (auto& row : *world.At("tables").AsDict()->At("userPresentBox").AsList()) {
            auto id = row.AsDict()->At("id").AsInteger();
            // Expired on the server only: the client still holds them as receivable and sends
            // their ids along with the others.
            if (id == 1005 || id == 1008 || id == 1011)
                row.AsDict()->Set("expireDate", "2024/05/01 00:00:00");
        }
    });
    TapNode(Box()->allReceiveButton->GetNode());
    // The three held back are taken off the count, and a second line says that some could not be
    // received.
    Answer("確 認", "プレゼントを" + std::to_string(receivable - 3) +
                        "件受け取りました\n一部受け取りが出来ませんでした");
    ASSERT_TRUE(client->RunUntil([this] { return Box() && Settled(); }, kPatientFrames));
    // Two seconds at 60 frames a second give a wrong reveal time to open before the current screen
    // is checked.
    client->StepFrames(120);
    EXPECT_EQ(client->CurrentScreen(), "HomePresentbox");
}

TEST_F(Presentbox, ReceiveAllWhereNothingCouldBeReceivedOnlySaysTheLimit) {
    Open();
    // Every present expires on the server after the box was opened, so the client still sends its
    // request and the reply brings nothing received.
    server->EditWorld([](engine::JsonDict& world) {
        for (auto& row : *world.At("tables").AsDict()->At("userPresentBox").AsList())
            row.AsDict()->Set("expireDate", "2024/05/01 00:00:00");
    });
    const auto listed = Box()->PresentboxDataList().size();
    TapNode(Box()->allReceiveButton->GetNode());
    Answer(HomePresentboxPresenter::kLimitTitle, HomePresentboxPresenter::kLimitMessage);
    // As nothing was received, the list keeps the length it had before the tap.
    EXPECT_EQ(Box()->PresentboxDataList().size(), listed);
}

}  // namespace
