// The familiar page over the fake servers: ticket counts, its dialogs and its draw.
#include <gtest/gtest.h>

#include "framework/ext/ExString.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/gacha/GachaFixture.h"

namespace gacha_test {
namespace {

// Checks the familiar page's ticket display, its confirmed and declined draws, and its refusals.
// The login leaves three familiar tickets, and the expected messages and remaining counts rest on
// that number. SetTickets changes the client's record for the display test, while the draw tests
// read the server's own count through ServerHeld.
class GachaExtraPage : public GachaFixture {
protected:
    void OpenFamiliarPage() {
        LogIn();
        if (HasFatalFailure()) return;
        OpenLobby(105);
        if (HasFatalFailure()) return;
        client->StepFrames(2);  // the count watcher's first frame
    }
    void SetTickets(std::int64_t quantity) {
        // The record is used without a check, so it must already exist, as it does once
        // OpenFamiliarPage has run.
        Tarvik::UserItemRepository::FindByItemType(GachaExtraPresenter::kTicketFamiliar)
            ->SetQuantity(quantity);
        Extra()->UpdateUserItem();
        client->StepFrames(2);
    }
};

TEST_F(GachaExtraPage, TheMultipleDrawOffersAsManyDrawsAsTicketsUpToTen) {
    OpenFamiliarPage();
    struct Case {
        std::int64_t tickets;
        const char* draws;
        bool several;
    };
    // The offer is the smaller of the tickets held and ten: 3 gives 3 and 25 gives 10, while the
    // held count still reads 25. With 1 ticket the multiple button is hidden, since the single
    // draw covers it.
    for (Case c : {Case{3, "3", true}, Case{1, "1", false}, Case{25, "10", true}}) {
        SCOPED_TRACE(c.tickets);
        SetTickets(c.tickets);
        EXPECT_EQ(Extra()->heldTicketText->GetText(), std::to_string(c.tickets));
        EXPECT_EQ(Extra()->gachaDrawText->GetText(), c.draws);
        EXPECT_EQ(Extra()->severalTimesButton->GetNode()->ActiveSelf(), c.several);
        EXPECT_TRUE(Extra()->gachaOnceButton->GetNode()->ActiveSelf());
    }
}

TEST_F(GachaExtraPage, TheMultipleDrawIsConfirmedDrawnAndShownAsAFamiliarDraw) {
    OpenFamiliarPage();
    const int storageBefore = Tarvik::UserStorageRepository::Count();
    Tap(Extra()->severalTimesButton.Get());
    // The message takes the number of draws first and the tickets held second; here both are 3,
    // and the single draw further down has 1 and 3.
    EXPECT_EQ(DialogMessage(),
              Vornex::ExString::Format(GachaExtraPresenter::kConfirmMessage, 3, 3));
    // No first: nothing sent, no snapshot.
    Answer(kNo);
    ASSERT_TRUE(Ready("Gacha"));
    EXPECT_EQ(DrawCalls(), 0u);
    // The list of what was held before a draw stays empty until a draw is confirmed, so declining
    // must leave no trace of it.
    EXPECT_TRUE(Extra()->BeforeUserStorageList().empty());

    Tap(Extra()->severalTimesButton.Get());
    WaitForDialog();
    Answer(kYes);
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->Information()->isExGacha);
    EXPECT_FALSE(result->Information()->isOnce);
    EXPECT_EQ(result->Information()->ResultCharacterTupleList().size(), 3u);
    // The result carries the storage as it was before the draw, so its size excludes the three new
    // characters.
    EXPECT_EQ(result->Information()->beforeUserStorageList.size(),
              static_cast<std::size_t>(storageBefore));
    // Three draws at one ticket each use up all three.
    EXPECT_EQ(ServerHeld(GachaExtraPresenter::kTicketFamiliar), 0);

    // Back on the lobby: no tickets left, and the one draw says so.
    LeaveResult();
    ASSERT_TRUE(Ready("Gacha"));
    EXPECT_EQ(Extra()->heldTicketText->GetText(), "0");
    EXPECT_FALSE(Extra()->severalTimesButton->GetNode()->ActiveSelf());
    Tap(Extra()->gachaOnceButton.Get());
    auto* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tarvik_test::ClientHarness::TitleOf(*dialog), GachaExtraPresenter::kShortageTitle);
    EXPECT_EQ(tarvik_test::ClientHarness::MessageOf(*dialog),
              GachaExtraPresenter::kShortageMessage);
    Answer();
    ASSERT_TRUE(Ready("Gacha"));
    // Still the one call from before: the shortage dialog came up without a second draw being
    // sent.
    EXPECT_EQ(DrawCalls(), 1u);
}

TEST_F(GachaExtraPage, AFullStorageRefusesTheMultipleDrawButNotTheOneDraw) {
    OpenFamiliarPage();
    // The count is read again on each pass, so the loop tops up whatever the login loaded and
    // stops at 98. Three more would make 101 and are refused; one more makes 99 and goes through.
    for (int id = 5000; Tarvik::UserStorageRepository::Count() < 98; ++id)
        Tarvik::UserStorageRepository::Insert(
            engine::JsonDict{{"id", id}, {"characterId", 1001}, {"enable", true}});
    Tap(Extra()->severalTimesButton.Get());
    EXPECT_EQ(DialogMessage(), GachaExtraPresenter::kStorageFullMessage);
    Answer();
    ASSERT_TRUE(Ready("Gacha"));
    Tap(Extra()->gachaOnceButton.Get());
    EXPECT_EQ(DialogMessage(),
              Vornex::ExString::Format(GachaExtraPresenter::kConfirmMessage, 1, 3));
    Answer(kYes);
    auto* result = Result();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->Information()->isOnce);  // the familiar page never sets it
    // One of the three tickets is spent, and the refused multiple draw cost nothing.
    EXPECT_EQ(ServerHeld(GachaExtraPresenter::kTicketFamiliar), 2);
}

}  // namespace
}  // namespace gacha_test
