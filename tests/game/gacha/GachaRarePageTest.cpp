// The rare page over the fake servers: its buttons and prices, every check before a draw, the
// draw itself paid in tickets or gems, and the server's refusals.
#include <gtest/gtest.h>

#include "framework/ext/ExString.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPresentBoxRepository.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "tests/game/gacha/GachaFixture.h"
#include "tests/support/world/GachaHandlers.h"

namespace gacha_test {
namespace {

using Kind = tarvik_test::FakeGameServer::FaultKind;

class GachaRarePage : public GachaFixture {
protected:
    // Reads the node's own switch, not whether its parents are showing, so the answer is the
    // page's decision about this one button.
    bool Shown(const engine::Component* c) const { return c->GetNode()->ActiveSelf(); }
    // Tap a draw button and read the confirmation (or whatever dialog answers it).
    std::string Press(engine::Button* button) {
        Tap(button);
        return DialogMessage();
    }
    // Fills the client's storage up to `rows` rows.
    static void FillStorage(int rows) {
        // The loop watches the live row count and not the id, so it adds nothing when the storage
        // already holds enough. It can only grow the table; a caller that wants fewer rows has to
        // cut it.
        for (int id = 5000; Tarvik::UserStorageRepository::Count() < rows; ++id)
            Tarvik::UserStorageRepository::Insert(
                engine::JsonDict{{"id", id}, {"characterId", 1001}, {"enable", true}});
    }
};

// One row per kind of gacha: 101 and 102 offer one and ten draws, 106 a single ten-draw for paid
// gems, 103 the step button, and 104 the plain pair plus the ticket button. Buttons are checked
// for absence as well as presence, because the page is reused from banner to banner and could keep
// one from the last.
TEST_F(GachaRarePage, EachKindGetsItsButtonsAndPrices) {
    LogIn();
    OpenLobby();
    struct Case {
        std::int64_t gacha;
        bool once, ten, onlyPaid, step, ticket;
    };
    for (Case c :
         {Case{101, true, true, false, false, false}, Case{106, false, false, true, false, false},
          Case{102, true, true, false, false, false}, Case{103, false, false, false, true, false},
          Case{104, true, true, false, false, true}}) {
        SCOPED_TRACE(c.gacha);
        SelectBanner(c.gacha);
        // Asked for again after every selection, so that the checks read the page of the banner
        // just chosen.
        auto* rare = Rare();
        EXPECT_EQ(Shown(rare->gachaOnceButton.Get()), c.once);
        EXPECT_EQ(Shown(rare->gachaTenTimesButton.Get()), c.ten);
        EXPECT_EQ(Shown(rare->onlyPaidGemTenTimesButton.Get()), c.onlyPaid);
        EXPECT_EQ(Shown(rare->stepGachaButton.Get()), c.step);
        EXPECT_EQ(Shown(rare->ticketButton.Get()), c.ticket);
        // The gems held belong to the account and not to the gacha, so they must read the same on
        // every banner.
        EXPECT_EQ(rare->heldFreeCurrencyText->GetText(), "1,200");
        EXPECT_EQ(rare->heldPaidCurrencyText->GetText(), "300");
    }
    // Tickets held: the draw buttons show a ticket for one, even on a paid-gem-only gacha.
    SelectBanner(102);
    EXPECT_EQ(Rare()->gachaOnceQuantity->GetText(), "1");
    EXPECT_EQ(Rare()->gachaOnceIcon->Sprite(), Rare()->ticketSprite);
    EXPECT_EQ(Rare()->expiredDateText->GetText(), "5/31 18:05 まで");
    SelectBanner(106);
    EXPECT_FALSE(Rare()->expiredDate->ActiveSelf());
    // The label is the gem price although a ten-draw ticket is held. The press itself takes the
    // ticket, as DrawingAOnceOnlyGachaHidesItsBannerAndSelectsTheFirst shows.
    EXPECT_EQ(Rare()->onlyPaidGemTenTimesQuantityText->GetText(), "200");
    SelectBanner(103);
    EXPECT_EQ(Rare()->stepCountText->GetText(), "1");
    EXPECT_EQ(Rare()->stepGachaQuantity->GetText(), "150");

    // Without tickets: gem prices, the paid mark only where free gems may not pay.
    Tarvik::UserItemRepository::FindByItemType(30201)->SetQuantity(0);
    // Only the client's rows are emptied. That is enough here, since labels are read and no draw
    // is sent; a test that draws has to change the server's rows too.
    Tarvik::UserItemRepository::FindByItemType(30202)->SetQuantity(0);
    // Selecting a banner again makes the page work out its labels from the emptied rows.
    SelectBanner(102);
    EXPECT_EQ(Rare()->gachaOnceQuantity->GetText(), "50");
    EXPECT_EQ(Rare()->gachaTenTimesQuantity->GetText(), "500");
    EXPECT_EQ(Rare()->gachaOnceIcon->Sprite(), Rare()->currencySprite);
    EXPECT_TRUE(Rare()->gachaOnceButton->GetNode()->Find("Paid")->ActiveSelf());
    SelectBanner(101);
    EXPECT_FALSE(Rare()->gachaOnceButton->GetNode()->Find("Paid")->ActiveSelf());
    EXPECT_EQ(Rare()->gachaTenTimesQuantity->GetText(), "300");
}

// The reply is held back so that the page can be looked at between the question and the result.
// After that the same draw is checked in three places: the information handed to the result, the
// server's rows and the client's.
TEST_F(GachaRarePage, OneDrawWithATicketSnapshotsTheStorageAndHandsTheCharactersOn) {
    LogIn();
    OpenLobby();
    // Taken before the draw, as both the snapshot and the final count are compared with it.
    const int storageBefore = Tarvik::UserStorageRepository::Count();
    // The hold has to be in place before Yes is tapped, or the reply could arrive before the
    // in-flight state is seen.
    server->InjectFault("DrawGacha", {Kind::Hold});
    EXPECT_EQ(Press(Rare()->gachaOnceButton.Get()),
              Vornex::ExString::Format(GachaRarePresenter::kOnceTicketMessage, 2));
    Answer(kYes);
    // In flight: input off; the snapshot is the storage before the draw.
    ASSERT_TRUE(client->RunUntil([&] { return DrawCalls() == 1; }, kPatientFrames));
    client->StepFrames(2);
    // With input off, a second tap cannot send a second draw while the first is on its way.
    EXPECT_FALSE(Vornex::LevelManager::GetActiveEventSystem());
    EXPECT_EQ(Rare()->BeforeUserStorageList().size(), static_cast<std::size_t>(storageBefore));
    EXPECT_FALSE(Rare()->DetailButtonEnabled());
    // Nothing past this point can happen until the held reply is let go.
    server->ReleaseHeld();

    auto* result = Result();
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(result->Information());
    EXPECT_TRUE(result->Information()->isOnce);
    EXPECT_FALSE(result->Information()->isExGacha);
    // The list is optional, so it is checked for presence before its size is read.
    ASSERT_TRUE(result->Information()->resultCharacterIdList);
    ASSERT_EQ(result->Information()->resultCharacterIdList->size(), 1u);
    EXPECT_EQ(result->Information()->ResultCharacterTupleList().size(), 1u);
    EXPECT_EQ(result->Information()->beforeUserStorageList.size(),
              static_cast<std::size_t>(storageBefore));
    // The server took the ticket and stored the character; the client holds both.
    EXPECT_EQ(ServerHeld(30201), 1);
    EXPECT_EQ(Held(30201), 1);
    EXPECT_EQ(Tarvik::UserStorageRepository::Count(), storageBefore + 1);
    // The free gems are untouched: a ticket pays for the whole draw.
    EXPECT_EQ(ServerHeld(90101), 1200);

    // Back on the lobby the page reads the tables again.
    LeaveResult();
    ASSERT_TRUE(Ready("Gacha"));
    EXPECT_TRUE(Rare()->DetailButtonEnabled());
    // Two tickets less one leaves one, so the button still shows a ticket and not the gem price.
    EXPECT_EQ(Rare()->gachaOnceQuantity->GetText(), "1");
}

// Two ten-draws in a row. The first uses up the only ten-draw ticket, which is what forces the
// second one onto gems.
TEST_F(GachaRarePage, TenDrawsSpendTheTenTicketFirstThenGemsAndOnlyABonusGachaSaysSo) {
    LogIn();
    OpenLobby();
    // The ten-draw ticket on a gacha with a bonus item.
    EXPECT_EQ(Press(Rare()->gachaTenTimesButton.Get()),
              Vornex::ExString::Format(GachaRarePresenter::kTenTicketMessage, 1));
    Answer(kYes);
    // The bonus dialog comes between the reply and the result, and must be answered before the
    // result is waited for.
    auto* bonus = WaitForDialog();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*bonus), "おまけ");
    EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*bonus),
              "霊薬（小） x 1\nがプレゼントに送られました");
    Answer();
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->Information()->isOnce);
    EXPECT_EQ(result->Information()->ResultCharacterTupleList().size(), 10u);
    EXPECT_EQ(ServerHeld(30202), 0);
    LeaveResult();
    ASSERT_TRUE(Ready("Gacha"));

    // No ten ticket left: gems, free ones first, and no bonus dialog without a bonus item.
    SelectBanner(10);
    // The figures are the price of 300, the 10 draws, then the gems held: 1,500 in all, of which
    // 300 are paid and 1,200 free.
    EXPECT_EQ(Press(Rare()->gachaTenTimesButton.Get()),
              Vornex::ExString::Format(GachaRarePresenter::kGemMessage, 300, 10, 1500, 300, 1200));
    Answer(kYes);
    result = Result();
    ASSERT_NE(result, nullptr);
    // 1,200 free gems less 300 leaves 900. The paid gems stay at 300 because the free ones covered
    // the whole price.
    EXPECT_EQ(ServerHeld(90101), 900);
    EXPECT_EQ(ServerHeld(90102), 300);
    EXPECT_EQ(Held(90101), 900);
}

// The refusal is the client's own: the price is compared with the paid gems before anything is
// sent, and the free gems do not count towards it.
TEST_F(GachaRarePage, TooFewPaidGemsOffersTheGemShopAndSendsNothing) {
    LogIn();
    OpenLobby();
    SelectBanner(102);                       // paid gems only: 500 for ten, 300 held
    Tap(Rare()->gachaTenTimesButton.Get());  // a ten ticket is held, yet paid gems are asked
    auto* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), "有償幻金石不足");
    // Input has to be back on, or the offer could not be answered.
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    Answer(kYes);
    // Either screen will do, because the age group question may stand in front of the shop.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return client->CurrentScreen() == "CommonGem" ||
                   client->CurrentScreen() == "CommonAgeGroupPopup";
        },
        kPatientFrames));
    EXPECT_EQ(DrawCalls(), 0u);
}

// The cases sit on the edge of a limit of 100: 91 + 10 is 101 and refused, 91 + 1 is 92 and
// allowed, and 90 + 10 is exactly 100 and allowed. Only the client's storage is filled, so the
// refusal comes from the client's count.
TEST_F(GachaRarePage, AFullStorageRefusesTheDrawsItCannotHold) {
    LogIn();
    OpenLobby();
    struct Case {
        int rows;
        bool once;  // else the ten-draw
        bool refused;
    };
    for (Case c : {Case{91, false, true}, Case{91, true, false}, Case{90, false, false}}) {
        SCOPED_TRACE(std::to_string(c.rows) + (c.once ? " once" : " ten"));
        FillStorage(c.rows);
        // Cuts the table back when an earlier case left more rows, as the last one needs: it goes
        // from 91 to 90, which FillStorage cannot do.
        Tarvik::UserStorageRepository::EntityList().resize(static_cast<std::size_t>(c.rows));
        std::string message =
            Press(c.once ? Rare()->gachaOnceButton.Get() : Rare()->gachaTenTimesButton.Get());
        if (c.refused)
            EXPECT_EQ(message, GachaRarePresenter::kStorageFullMessage);
        else
            EXPECT_NE(message, GachaRarePresenter::kStorageFullMessage);
        // No (or the only button): nothing sent, no snapshot.
        Answer(c.refused ? 0 : kNo);
        ASSERT_TRUE(Ready("Gacha"));
        EXPECT_EQ(DrawCalls(), 0u);
        // The snapshot is taken only once a draw is agreed to, so neither a refusal nor a No may
        // leave one behind.
        EXPECT_TRUE(Rare()->BeforeUserStorageList().empty());
    }
}

TEST_F(GachaRarePage, AStepUpDrawIsConfirmedAtTenDrawsAndChargedTheStepPrice) {
    LogIn();
    OpenLobby();
    // No ten-draw ticket, which a step would take first.
    Tarvik::UserItemRepository::FindByItemType(30202)->SetQuantity(0);
    // The server's row is emptied as well as the client's. Otherwise the two would disagree about
    // whether the draw is paid in a ticket or in gems.
    server->EditWorld([](engine::JsonDict& world) {
        for (auto& row : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
            if (row.AsDict()->Find("itemId")->AsInteger() == 30202)
                row.AsDict()->Set("quantity", 0);
    });
    SelectBanner(103);
    // Confirmed with ten times the gacha's price; the server charges the step's 150.
    EXPECT_EQ(Press(Rare()->stepGachaButton.Get()),
              Vornex::ExString::Format(GachaRarePresenter::kGemMessage, 300, 10, 1500, 300, 1200));
    Answer(kYes);
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->Information()->isOnce);
    // 1,200 less the step's 150. The 300 in the question would have left 900.
    EXPECT_EQ(ServerHeld(90101), 1050);
    LeaveResult();
    ASSERT_TRUE(Ready("Gacha"));
    // The draw moves the gacha on to its second step, which has its own price of 250 in place of
    // 150.
    EXPECT_EQ(Rare()->stepCountText->GetText(), "2");
    EXPECT_EQ(Rare()->stepGachaQuantity->GetText(), "250");
}

TEST_F(GachaRarePage, AGachaClosedAtThePressIsReportedAndHiddenWithoutACall) {
    LogIn();
    OpenLobby();
    // The end date is moved into the past after the lobby has opened, so the banner is still on
    // show and the check made at the press has to catch it.
    EditGacha(101, "endDate", "2024/05/01 00:00:00");
    EXPECT_EQ(Press(Rare()->gachaOnceButton.Get()), GachaRarePresenter::kClosedMessage);
    Answer();
    ASSERT_TRUE(Ready("Gacha"));
    // The result of this wait is not used; the check of the banner below gives the verdict if it
    // runs out of frames.
    client->RunUntil(
        [&] { return !Lobby()->GachaBannerPresenterList()[0]->GetNode()->ActiveSelf(); }, 60);
    EXPECT_EQ(DrawCalls(), 0u);
    EXPECT_FALSE(Lobby()->GachaBannerPresenterList()[0]->GetNode()->ActiveSelf());
    // With the first banner hidden, the selection goes to the next one in the list, at index 1.
    EXPECT_EQ(Lobby()->GachaNumber(), 1);
}

// Two refusals by result code, then a lost request, all in one session. Each has to leave the page
// fit for the next press, so a page left locked by one case would show up in the one after.
TEST_F(GachaRarePage, ARefusedDrawLeavesGemsAndPageAsTheyWereAndTheNextDrawWorks) {
    LogIn();
    OpenLobby();
    SelectBanner(10);
    struct Case {
        Kind kind;
        int code;
        const char* message;
    };
    for (Case c : {Case{Kind::ResultCode, 31, Tarvik::DrawGachaHttpClient::kEndedMessage},
                   Case{Kind::ResultCode, 32, "幻金石、アイテムが不足しています"}}) {
        SCOPED_TRACE(c.code);
        server->InjectFault("DrawGacha", {c.kind, c.code});
        Press(Rare()->gachaOnceButton.Get());
        Answer(kYes);
        EXPECT_EQ(DialogMessage(), c.message);
        Answer();
        ASSERT_TRUE(Ready("Gacha"));
        // Both sides still hold two tickets: the client must not take one off before the server
        // has agreed.
        EXPECT_EQ(ServerHeld(30201), 2);
        EXPECT_EQ(Held(30201), 2);
        EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    }
    // A lost reply: the retry dialog sends it again, and the draw goes through once.
    server->InjectFault("DrawGacha", {Kind::DropBeforeApply});
    Press(Rare()->gachaOnceButton.Get());
    Answer(kYes);
    // Asserted, since without this dialog there would be nothing for the next answer to land on.
    ASSERT_NE(WaitForDialog(), nullptr);  // the retry dialog
    Answer();
    ASSERT_NE(Result(), nullptr);
    // Two tickets have become one, so the request sent twice was charged once.
    EXPECT_EQ(ServerHeld(30201), 1);
}

// The client lets the press through, as its own clock is before the gacha's end, so here the
// refusal can only come from the server.
TEST_F(GachaRarePage, AnEventThatEndedOnTheServersClockReturnsToTheTitle) {
    LogIn();
    OpenLobby();
    // This gacha ends on 5/31 at 18:05, a little under six hours before the time the server's
    // clock is given below.
    SelectBanner(102);
    // The client's clock still has the gacha open; the server's has passed its end.
    server->SetClock(Vornex::DateTime::Parse("2024/06/01 00:00:00"));
    Press(Rare()->gachaOnceButton.Get());
    Answer(kYes);
    EXPECT_EQ(DialogMessage(), Tarvik::DrawGachaHttpClient::kClosedMessage);
    // The server refused before taking payment, so both tickets are still there.
    EXPECT_EQ(ServerHeld(30201), 2);
    Answer();
    ASSERT_TRUE(client->RunUntil([this] { return TitleReady(); }, kPatientFrames));
}

// A reply that cannot be fully read must still lead to the result. A string in place of the list
// gives no icons and no list at all. In the second case 999999 has no row and "abc" is no number,
// while "1001" is read as a number, which leaves two icons.
TEST_F(GachaRarePage, AReplyWithoutAUsableCharacterListShowsWhatItCan) {
    LogIn();
    OpenLobby();
    SelectBanner(10);
    struct Case {
        const char* list;
        std::size_t icons;
        bool hasList;
    };
    for (Case c : {Case{R"("oops")", 0, false}, Case{R"([999999, "abc", "1001", 1002])", 2,
                                                     true}}) {  // rows for 1001 and 1002 only
        SCOPED_TRACE(c.list);
        std::string list = c.list;
        // The handler stands in for the server's own draw and runs only after Yes, so it takes its
        // own copy of the text. It leaves the world as it was.
        server->Handle(
            "DrawGacha", [list](const tarvik_test::FakeGameServer::Call&, engine::JsonDict&) {
                tarvik_test::FakeGameServer::Reply reply;
                reply.result = engine::Json::Parse(R"({"masterCharacterId":)" + list + "}");
                return reply;
            });
        Press(Rare()->gachaOnceButton.Get());
        Answer(kYes);
        auto* result = Result();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->Information()->ResultCharacterTupleList().size(), c.icons);
        // Tells a reply without a list apart from one whose list simply came out short.
        EXPECT_EQ(result->Information()->resultCharacterIdList.has_value(), c.hasList);
        // Back to the lobby, so that the next case starts from the same page.
        LeaveResult();
        ASSERT_TRUE(Ready("Gacha"));
    }
}

// The gacha closes for this account once it has been drawn, so on the way back the lobby must hide
// a banner that was selected when it was left.
TEST_F(GachaRarePage, DrawingAOnceOnlyGachaHidesItsBannerAndSelectsTheFirst) {
    LogIn();
    OpenLobby();
    SelectBanner(106);
    // Its single ten-draw button takes the held ten-draw ticket.
    EXPECT_EQ(Press(Rare()->onlyPaidGemTenTimesButton.Get()),
              Vornex::ExString::Format(GachaRarePresenter::kTenTicketMessage, 1));
    Answer(kYes);
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    LeaveResult();
    ASSERT_TRUE(Ready("Gacha"));
    // Banner 1 is gacha 106 and banner 0 is 101. The index and the page's own gacha are both
    // checked, since the two could drift apart.
    EXPECT_FALSE(Lobby()->GachaBannerPresenterList()[1]->GetNode()->ActiveSelf());
    EXPECT_EQ(Lobby()->GachaNumber(), 0);
    EXPECT_EQ(Rare()->MasterGacha()->Id(), 101);
    EXPECT_EQ(ServerHeld(30202), 0);
}

TEST_F(GachaRarePage, TheDetailButtonOpensTheGachasPage) {
    LogIn();
    OpenLobby();
    SelectBanner(102);
    Tap(Rare()->detailButton.Get());
    ASSERT_TRUE(RunUntilScreen("OtherWebView"));
    client->StepFrames(2);
    auto* web = Vornex::LevelManager::ForefrontLevel()
                    ->FindPresenter<Tarvik::CommonWebviewPopupPresenter>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->title->GetText(), "ガチャ詳細");
    // Compared with the address the gacha's own row gives, so that a page opened for another
    // banner would fail.
    EXPECT_EQ(web->Url(), Tarvik::MasterGachaRepository::FindById(102)->GetGachaDetailUrl());
    // The page has nothing to decline, so its second button is hidden.
    EXPECT_FALSE(web->negativeButton->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace gacha_test
