// "CafeSalesWorking": the countdown and its one hand-over, shortening with and without the
// item (the span capped to the time left), retiring, and the server refusing each call.
#include "engine/core/Node.h"
#include "game/api/TarvikHttpClient.h"
#include "game/cafe/CafeSalesPresenter.h"
#include "game/cafe/CafeSalesWorkingPresenter.h"
#include "game/shell/core/enums/CustomEventName.h"
#include "game/shell/ui/validation/Validation.h"
#include "tests/game/cafe/CafeFixture.h"

namespace {

using Tarvik::CafeSalesWorkingPresenter;
using Tarvik::LevelState;
using Fault = tarvik_test::FakeGameServer::Fault;
using FaultKind = tarvik_test::FakeGameServer::FaultKind;

constexpr int kYes = 2;
constexpr int kNo = 3;
constexpr int kOk = 1;

class CafeSalesWorking : public tarvik_test::CafeFixture {
protected:
    // The working screen of an outing at the place with that much time left.
    CafeSalesWorkingPresenter* OpenWorking(std::int64_t placeId, double secondsLeft) {
        SetOuting(placeId, secondsLeft + 1);  // the pushes' fades take their second
        if (!Push(LevelState::Cafe) || !Push(LevelState::CafeSalesTop)) return nullptr;
        if (!OnScreen("CafeSalesWorking")) return nullptr;
        auto* working = Presenter<CafeSalesWorkingPresenter>();
        // Back to exactly the time asked for, as the server holds it.
        SetOuting(placeId, secondsLeft);
        client->StepFrames(2);
        return working;
    }
    // Whether the stack has gone on to the result (or, without that screen, tried to). With
    // the result registered the working screen is gone then: only its address is passed.
    bool HandedOver(CafeSalesWorkingPresenter* working) {
        if (Tarvik::LevelConfigFor(LevelState::CafeSalesResult))
            return client->CurrentScreen() == "CafeSalesResult";
        return working && working->HasHandedOver();
    }
    int HandOverWarnings() {
        int n = 0;
        for (const auto& w : client->log.Warnings())
            n += w.find("CafeSalesResult") != std::string::npos ? 1 : 0;
        return n;
    }
    void Refuse(const std::string& api, int code) {
        Fault refusal;
        refusal.kind = FaultKind::ResultCode;
        refusal.resultCode = code;
        server.InjectFault(api, refusal);
    }
};

TEST_F(CafeSalesWorking, ItNamesTheOutingAndShowsTheHeldShorteningItems) {
    SetItem(30105, 0);
    CafeSalesWorkingPresenter* working = OpenWorking(201, 2 * 3600);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->titleText->GetText(), "グラビア in 海辺のスタジオ");
    EXPECT_EQ(working->shortItem01Count->GetText(), "×3");
    EXPECT_EQ(working->shortItem02Count->GetText(), "×1");
    EXPECT_EQ(working->shortItem03Count->GetText(), "×0");
    EXPECT_EQ(working->itemIcon01->Sprite(), "Icon/item_30103");
    // Only the missing item's button looks disabled, and it still takes taps.
    auto overlay = [](engine::Button* b) {
        for (std::size_t i = 0; i < b->GetNode()->ChildCount(); ++i)
            if (b->GetNode()->GetChild(i)->Name() == "DisableImage")
                return b->GetNode()->GetChild(i)->ActiveSelf();
        return false;
    };
    EXPECT_FALSE(overlay(working->shortButton01.Get()));
    EXPECT_TRUE(overlay(working->shortButton03.Get()));
    TapButton(working->shortButton03.Get());
    EXPECT_EQ(TopTitle(), Tarvik::Validation::UserItem::kShortageTitle);
    Vornex::AlertDialog* shortage = client->TopDialog();
    ASSERT_FALSE(shortage->ButtonInfoList().empty());
    Answer(shortage->ButtonInfoList().front().Id);  // its "いいえ"
    EXPECT_EQ(Sent("ShorteningSalesTime"), 0);
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesWorking");
}

// An outing at a place the master table lacks still counts down; its title is left empty.
TEST_F(CafeSalesWorking, AnOutingAtAPlaceTheMastersLackStillCountsDown) {
    CafeSalesWorkingPresenter* working = OpenWorking(999, 600);
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->titleText->GetText(), "");
    EXPECT_EQ(working->timeText->GetText().rfind("0時間0", 0), 0u) << working->timeText->GetText();
    EXPECT_FALSE(working->HasHandedOver());
    EXPECT_TRUE(client->log.Errors().empty());
}

// 40 minutes left and the 1-hour item: the span taken off is the 40 minutes, and the outing
// then hands over once the result dialog has closed.
TEST_F(CafeSalesWorking, AShorteningLongerThanTheRestTakesTheRestAndHandsOverAfterItsResult) {
    CafeSalesWorkingPresenter* working = OpenWorking(101, 40 * 60);
    ASSERT_NE(working, nullptr);
    Reminders().Clear();
    TapButton(working->shortButton01.Get());
    EXPECT_EQ(TopTitle(), CafeSalesWorkingPresenter::kConfirmTitle);
    EXPECT_NE(TopMessage().find("営業短縮券（1時間）を1個使用して\n1時間短縮します"),
              std::string::npos)
        << TopMessage();
    EXPECT_NE(TopMessage().find("　→　0時間00分00秒"), std::string::npos) << TopMessage();
    // The message follows the clock while it is shown.
    const std::string first = TopMessage();
    Advance(2);
    client->StepFrames(2);
    EXPECT_NE(TopMessage(), first);
    KeepServerClock();
    Answer(kYes);
    EXPECT_EQ(TopTitle(), CafeSalesWorkingPresenter::kResultTitle);
    EXPECT_NE(TopMessage().find("0時間39分5"), std::string::npos) << TopMessage();
    EXPECT_NE(TopMessage().find("短縮しました\n\n残り時間\n0時間00分00秒"), std::string::npos)
        << TopMessage();
    EXPECT_EQ(Sent("ShorteningSalesTime"), 1);
    EXPECT_EQ(ServerItem(30103), 2);
    EXPECT_FALSE(Reminders().CallsOf("CancelAll").empty());
    // The end has passed meanwhile: the hand-over waits for the result dialog.
    client->StepFrames(30);
    EXPECT_FALSE(HandedOver(working));
    Answer(kOk);
    client->StepFrames(5);
    EXPECT_TRUE(HandedOver(working));
    if (!Tarvik::LevelConfigFor(LevelState::CafeSalesResult)) EXPECT_EQ(HandOverWarnings(), 1);
}

TEST_F(CafeSalesWorking, AShorteningWithTimeToSpareMovesTheEndAndCountsTheItem) {
    CafeSalesWorkingPresenter* working = OpenWorking(301, 5 * 3600);
    ASSERT_NE(working, nullptr);
    TapButton(working->shortButton02.Get());
    KeepServerClock();
    Answer(kYes);
    EXPECT_EQ(TopTitle(), CafeSalesWorkingPresenter::kResultTitle);
    EXPECT_NE(TopMessage().find("3時間00分00秒短縮しました"), std::string::npos) << TopMessage();
    Answer(kOk);
    EXPECT_NEAR(ServerSecondsLeft(), 2 * 3600, 5);
    EXPECT_EQ(working->shortItem02Count->GetText(), "×0");
    EXPECT_FALSE(HandedOver(working));
    EXPECT_EQ(EventCount(Tarvik::CustomEventName::CafeSalesShortenCount), 1);
}

TEST_F(CafeSalesWorking, NoOnTheConfirmationSendsNothing) {
    CafeSalesWorkingPresenter* working = OpenWorking(101, 1800);
    ASSERT_NE(working, nullptr);
    TapButton(working->shortButton01.Get());
    Answer(kNo);
    client->StepFrames(10);
    EXPECT_EQ(Sent("ShorteningSalesTime"), 0);
    EXPECT_EQ(ServerItem(30103), 3);
}

TEST_F(CafeSalesWorking, TheEndHandsOverOnceWhenItHasPassed) {
    CafeSalesWorkingPresenter* opened = OpenWorking(101, 3);
    ASSERT_NE(opened, nullptr);
    // The result takes the working screen's place: held weakly, it reads as gone then.
    engine::Ref<CafeSalesWorkingPresenter> working(opened);
    // A hair before the end: no hand-over yet.
    Advance(2.9);
    client->Step();
    ASSERT_TRUE(working);
    EXPECT_FALSE(working->HasHandedOver());
    Advance(1);
    client->StepFrames(3);
    EXPECT_TRUE(!working || working->HasHandedOver());
    client->StepFrames(60);
    EXPECT_TRUE(HandedOver(working ? working.Get() : nullptr));
    if (!Tarvik::LevelConfigFor(LevelState::CafeSalesResult)) {
        EXPECT_EQ(HandOverWarnings(), 1);
        ASSERT_TRUE(working);
        EXPECT_EQ(working->timeText->GetText(), "0時間00分00秒");
    }
}

// A shortening refused with a result code must not leave the screen unable to hand over.
TEST_F(CafeSalesWorking, ARefusedShorteningStillLetsTheEndHandOver) {
    CafeSalesWorkingPresenter* working = OpenWorking(101, 20);
    ASSERT_NE(working, nullptr);
    Refuse("ShorteningSalesTime", 30);  // not enough items
    TapButton(working->shortButton01.Get());
    Answer(kYes);
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_NE(TopMessage().find("アイテムが不足しています"), std::string::npos) << TopMessage();
    Answer(kOk);
    EXPECT_FALSE(working->isShort);
    Advance(25);
    client->StepFrames(5);
    EXPECT_TRUE(HandedOver(working));
}

// The end passing under an open confirmation or retire dialog closes it and hands over; the
// item and the reward are kept.
TEST_F(CafeSalesWorking, TheEndClosesAnOpenConfirmationOrRetireDialog) {
    for (int retire = 0; retire < 2; ++retire) {
        StartClient();
        CafeSalesWorkingPresenter* working = OpenWorking(101, 5);
        ASSERT_NE(working, nullptr);
        TapButton(retire ? working->retireButton.Get() : working->shortButton01.Get());
        EXPECT_EQ(TopTitle(), retire ? CafeSalesWorkingPresenter::kRetireTitle
                                     : CafeSalesWorkingPresenter::kConfirmTitle);
        Advance(7);
        client->StepFrames(30);
        EXPECT_TRUE(HandedOver(working)) << retire;
        EXPECT_TRUE(client->OpenDialogs().empty()) << retire;
        EXPECT_EQ(Sent("ShorteningSalesTime") + Sent("StopSales"), 0) << retire;
        EXPECT_EQ(ServerItem(30103), 3);
        EXPECT_EQ(ServerAccount("salesPlaceId"), 101);
    }
}

TEST_F(CafeSalesWorking, RetiringStopsTheOutingAndOpensANewSalesTopBeforeAnOuting) {
    CafeSalesWorkingPresenter* working = OpenWorking(201, 3 * 3600);
    ASSERT_NE(working, nullptr);
    TapButton(working->retireButton.Get());
    EXPECT_EQ(TopTitle(), CafeSalesWorkingPresenter::kRetireTitle);
    EXPECT_EQ(TopMessage(), CafeSalesWorkingPresenter::kRetireMessage);
    Answer(kNo);
    EXPECT_EQ(Sent("StopSales"), 0);
    TapButton(working->retireButton.Get());
    KeepServerClock();
    Answer(kYes);
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_EQ(TopMessage(), CafeSalesWorkingPresenter::kRetiredMessage);
    EXPECT_EQ(Sent("StopSales"), 1);
    EXPECT_EQ(ServerAccount("salesPlaceId"), 0);
    EXPECT_EQ(EventCount(Tarvik::CustomEventName::CafeSalseCancelCount), 1);
    Answer(kOk);
    ASSERT_TRUE(OnScreen("CafeSalesTop"));
    client->StepFrames(60);
    EXPECT_EQ(client->SubLevelCount(), 0);
    // The café top under it shows the before state when it comes back.
    Vornex::LevelManager::PopLevel(true);
    ASSERT_TRUE(OnScreen("Cafe"));
}

TEST_F(CafeSalesWorking, ARefusedRetireKeepsTheScreen) {
    CafeSalesWorkingPresenter* working = OpenWorking(101, 1800);
    ASSERT_NE(working, nullptr);
    Refuse("StopSales", 39);
    TapButton(working->retireButton.Get());
    Answer(kYes);
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_NE(TopMessage().find("営業を開始していません"), std::string::npos) << TopMessage();
    Answer(kOk);
    EXPECT_EQ(client->CurrentScreen(), "CafeSalesWorking");
    EXPECT_FALSE(working->isShort);
    EXPECT_EQ(ServerAccount("salesPlaceId"), 101);
}

// A lost reply is offered again; the server applies the shortening once.
TEST_F(CafeSalesWorking, ALostShorteningReplyIsRetriedAndAppliedOnce) {
    CafeSalesWorkingPresenter* working = OpenWorking(301, 5 * 3600);
    ASSERT_NE(working, nullptr);
    Fault drop;
    drop.kind = FaultKind::DropBeforeApply;
    server.InjectFault("ShorteningSalesTime", drop);
    TapButton(working->shortButton01.Get());
    KeepServerClock();
    Answer(kYes);
    ASSERT_NE(WaitForDialog(), nullptr);
    EXPECT_EQ(TopMessage(), Tarvik::TarvikHttpClient::kRetryMessage);
    KeepServerClock();
    Answer(kOk);
    EXPECT_EQ(TopTitle(), CafeSalesWorkingPresenter::kResultTitle);
    EXPECT_EQ(server.AppliedCount("ShorteningSalesTime"), 1);
    EXPECT_EQ(ServerItem(30103), 2);
}

}  // namespace
