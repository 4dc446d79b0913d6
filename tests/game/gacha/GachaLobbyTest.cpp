// The lobby over the fake servers: the banner list, the selection, the pages each gacha gets,
// and what happens when banners close.
#include <gtest/gtest.h>

#include "game/data/user/UserGachaRepository.h"
#include "tests/game/gacha/GachaFixture.h"

namespace gacha_test {
namespace {

class GachaLobby : public GachaFixture {};

TEST_F(GachaLobby, ListsTheOpenGachasByPriorityAndSelectsTheOneAskedFor) {
    LogIn();
    OpenLobby();
    // By priority; the closed gacha and the tutorial's are left out; seven scroll.
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{101, 106, 102, 103, 104, 105, 10}));
    EXPECT_EQ(Lobby()->GachaNumber(), 0);
    EXPECT_TRUE(Lobby()->bannerScrollRect->Vertical());
    EXPECT_EQ(Lobby()->GachaBannerPresenterList()[3]->gachaBannerName->GetText(),
              "ステップアップガチャ");
    EXPECT_EQ(Rare()->MasterGacha()->Id(), 101);
    Pop("Home");

    struct Case {
        int asked;
        int position;
    };
    for (Case c : {Case{103, 3}, Case{999, 0}, Case{101, 0}}) {
        SCOPED_TRACE(c.asked);
        OpenLobby(c.asked);
        EXPECT_EQ(Lobby()->GachaNumber(), c.position);
        Pop("Home");
    }
}

// Whether the banner at that position stands whole inside the list's viewport.
bool InView(GachaPresenter& lobby, int position) {
    auto* banner = lobby.GachaBannerPresenterList()[static_cast<std::size_t>(position)]
                       ->GetNode()
                       ->GetComponent<engine::RectTransform>();
    auto b = banner->GetWorldCorners();
    auto v = lobby.bannerScrollRect->Viewport()->GetWorldCorners();
    constexpr float kSlack = 0.5f;
    return b[0].y >= v[0].y - kSlack && b[1].y <= v[1].y + kSlack;
}

TEST_F(GachaLobby, TheBannerAskedForIsScrolledIntoView) {
    LogIn();
    OpenLobby(10);  // the last of seven, below the fold
    ASSERT_EQ(Lobby()->GachaNumber(), 6);
    client->StepFrames(10);  // the scroll view's own clamping has run
    EXPECT_TRUE(InView(*Lobby(), 6));
    EXPECT_FALSE(InView(*Lobby(), 0));
    Pop("Home");
    // The first banner keeps the list at its top.
    OpenLobby(101);
    client->StepFrames(10);
    EXPECT_TRUE(InView(*Lobby(), 0));
    EXPECT_FALSE(InView(*Lobby(), 6));
}

TEST_F(GachaLobby, TheTicketGachaNeedsAnExchangeTicketAndADrawnOnceOnlyGachaIsGone) {
    LogIn();
    Tarvik::UserItemRepository::FindByItemType(GachaPresenter::kExchangeTicket)->SetQuantity(0);
    Tarvik::UserGachaRepository::Insert(
        engine::JsonDict{{"id", 900}, {"gachaId", 106}, {"isDraw", true}, {"enable", true}});
    OpenLobby();
    EXPECT_EQ(ListedIds(), (std::vector<std::int64_t>{101, 102, 103, 105, 10}));
    // Each later banner still opens its own gacha.
    SelectBanner(105);
    EXPECT_EQ(Extra()->MasterGacha()->Id(), 105);
    SelectBanner(10);
    EXPECT_EQ(Rare()->MasterGacha()->Id(), 10);
}

TEST_F(GachaLobby, SixBannersDoNotScroll) {
    LogIn();
    Tarvik::UserItemRepository::FindByItemType(GachaPresenter::kExchangeTicket)->SetQuantity(0);
    OpenLobby();
    ASSERT_EQ(ListedIds().size(), 6u);
    EXPECT_FALSE(Lobby()->bannerScrollRect->Vertical());
}

TEST_F(GachaLobby, TheFamiliarGachaGetsItsOwnPageAndEveryOtherKindTheRarePage) {
    LogIn();
    OpenLobby();
    for (std::int64_t id : {101, 106, 103, 104, 105, 102}) {
        SCOPED_TRACE(id);
        SelectBanner(id);
        const bool extra = id == 105;
        EXPECT_EQ(Extra()->GetNode()->ActiveSelf(), extra);
        EXPECT_EQ(Rare()->GetNode()->ActiveSelf(), !extra);
    }
    // Both pages still answer their buttons after being hidden and shown again.
    SelectBanner(105);
    SelectBanner(101);
    Tap(Rare()->gachaOnceButton.Get());
    EXPECT_NE(DialogMessage(), "(no dialog)");
    Answer(kNo);
    ASSERT_TRUE(Ready("Gacha"));
    SelectBanner(105);
    Tap(Extra()->gachaOnceButton.Get());
    EXPECT_NE(DialogMessage(), "(no dialog)");
    Answer(kNo);
    ASSERT_TRUE(Ready("Gacha"));
}

TEST_F(GachaLobby, AClosingSelectedBannerHandsTheSelectionToTheNextOpenOne) {
    LogIn();
    OpenLobby();
    // The selected banner and the one it would fall back to both close.
    EditGacha(101, "endDate", "2024/05/01 00:00:00");
    EditGacha(106, "endDate", "2024/05/01 00:00:00");
    RefreshLobby();
    EXPECT_FALSE(Lobby()->GachaBannerPresenterList()[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(Lobby()->GachaBannerPresenterList()[1]->GetNode()->ActiveSelf());
    EXPECT_EQ(Lobby()->GachaNumber(), 2);
    EXPECT_EQ(Rare()->MasterGacha()->Id(), 102);
    // Hidden banners keep their places.
    EXPECT_EQ(ListedIds().size(), 7u);
}

TEST_F(GachaLobby, WithoutAnOpenGachaTheLobbyIsEmptyAndStaysUsable) {
    LogIn();
    for (auto& row : Tarvik::MasterGachaRepository::FindAll())
        row->SetField(engine::JsonDict{{"endDate", "2024/05/01 00:00:00"}});
    OpenLobby();
    EXPECT_TRUE(ListedIds().empty());
    EXPECT_TRUE(Lobby()->emptyText->GetNode()->ActiveSelf());
    EXPECT_FALSE(Lobby()->gachaPageContentPresenter->GetNode()->ActiveSelf());
    EXPECT_FALSE(Rare()->MasterGacha());
    EXPECT_FALSE(Extra()->MasterGacha());
    // Coming back to it from a level above sets nothing up either.
    RefreshLobby();
    Pop("Home");
}

TEST_F(GachaLobby, TheOnlyBannerClosingLeavesAnEmptyLobby) {
    LogIn();
    for (auto& row : Tarvik::MasterGachaRepository::FindAll())
        if (row->Id() != 102) row->SetField(engine::JsonDict{{"endDate", "2024/05/01 00:00:00"}});
    OpenLobby();
    ASSERT_EQ(ListedIds(), std::vector<std::int64_t>{102});
    EditGacha(102, "endDate", "2024/05/01 00:00:00");
    RefreshLobby();
    EXPECT_FALSE(Lobby()->HasSelection());
    EXPECT_TRUE(Lobby()->emptyText->GetNode()->ActiveSelf());
}

TEST_F(GachaLobby, SettingAPageUpAgainNeverAddsASecondTicketTaskOrWatcher) {
    LogIn();
    OpenLobby();
    for (int round = 0; round < 3; ++round) {
        SelectBanner(104);
        SelectBanner(105);
    }
    RefreshLobby();
    EXPECT_EQ(Extra()->RunningDrawCountWatchers(), 1);
    SelectBanner(104);
    SelectBanner(104);
    EXPECT_EQ(Rare()->RunningTicketButtonTasks(), 1);
    EXPECT_TRUE(Rare()->ticketButton->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace gacha_test
