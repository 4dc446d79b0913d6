// Home's banner strip on the virtual clock and the favourite character's taps, over the fake
// servers.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/home/HomeBannerPresenter.h"
#include "game/home/HomeCharacterController.h"
#include "game/home/NoticePresenter.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using Tarvik::HomeBannerPresenter;

// NextIndex adds one, then takes the remainder by the count: 4 of 2 gives 5 % 2 = 1 and 7 of 3
// gives 8 % 3 = 2. An index past the end, as after the list has shrunk, therefore still lands
// inside it. A count of zero must give 0 and not divide.
TEST(HomeBannerIndex, TheNextIndexWrapsModuloTheCountAsItIsNow) {
    struct Case {
        int index, count, next;
    };
    for (Case c : {Case{0, 3, 1}, Case{1, 3, 2}, Case{2, 3, 0}, Case{1, 1, 0}, Case{0, 1, 0},
                   Case{4, 2, 1}, Case{7, 3, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
        EXPECT_EQ(HomeBannerPresenter::NextIndex(c.index, c.count), c.next);
    }
}

// The key is month * 100 + day, so 12 and 5 give 1205. The two-digit day keeps dates apart:
// January 11 is 111, November 1 is 1101.
TEST(HomeCharacterDay, TodaysKeyIsTheMonthThenTheDayInTwoDigits) {
    EXPECT_EQ(Tarvik::HomeCharacterController::TodayKey(1, 1), 101);
    EXPECT_EQ(Tarvik::HomeCharacterController::TodayKey(12, 5), 1205);
    EXPECT_EQ(Tarvik::HomeCharacterController::TodayKey(1, 5), 105);
}

class HomeBanners : public home_test::HomeFixture {
protected:
    // Null whenever Home is not the screen shown, so tests that leave Home have to fetch it again
    // or check it.
    HomeBannerPresenter* Strip() { return Home() ? Home()->homeBannerPresenter.Get() : nullptr; }
    // Dereferences the strip unchecked, so call it only while Home stands. The value falls below
    // zero as the content moves forward.
    float ContentX() { return Strip()->homeBannerScroller->Content()->AnchoredPosition().x; }
};

TEST_F(HomeBanners, ThreeBannersAdvanceEveryTwoAndAHalfSecondsAndGoOnForwardAcrossTheLoop) {
    InsertBanners(3);
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->Banners().size(), 3u);
    // Priority descending: ids 1, 2, 3.
    EXPECT_EQ(strip->Banners()[0]->Id(), 1);
    EXPECT_EQ(strip->Banners()[2]->Id(), 3);
    // Read before the wait and checked after it, so the wait is known to have seen the step from 0
    // to 1.
    const int start = strip->CurrentDataIndex();
    EXPECT_EQ(strip->homeBannerPageIndicator->ActiveToggleCount(), 3);
    // The first step lands 1.5 s after activation; the arrival took some of that already.
    ASSERT_TRUE(client->RunUntil([&] { return strip->CurrentDataIndex() == 1; }, 200));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(strip->homeBannerPageIndicator->GetCurrentIndex(), 1);
    // 2.4 s and then 0.2 s, or 144 and 12 frames, bracket the 2.5 s interval: no step just before
    // it, one step just after.
    StepSeconds(2.4);
    EXPECT_EQ(strip->CurrentDataIndex(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(strip->CurrentDataIndex(), 2);
    // Half the offset read with the third banner current, so -2 * width below is exactly this
    // offset.
    const float width = -ContentX() / 2;
    ASSERT_GT(width, 0);
    // From the last banner forward onto the first banner's copy, then back to the start.
    StepSeconds(2.5);
    // The index is already back at 0 while the content still travels on. The offset must first go
    // further left than before, which rules out a rewind across all the banners, and only then
    // return to 0.
    EXPECT_EQ(strip->CurrentDataIndex(), 0);
    StepSeconds(0.25);
    EXPECT_LT(ContentX(), -2 * width);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(HomeBanners, TheArrowsStepOneBannerEitherWayAcrossTheEndsAndTheAdvanceGoesOnFromThere) {
    InsertBanners(3);
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    auto* strip = Strip();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->prevButton->GetNode()->ActiveInHierarchy());
    // Each tap is followed by 12 frames, so the three taps add 36 frames, or 0.6 s, which leaves
    // the automatic step out of the counts.
    const auto tap = [&](engine::Button& button) {
        client->Tap(*button.GetNode());
        client->PlayInput();
        client->StepFrames(12);
    };
    // Right after an automatic step, so the next one is 2.5 s away.
    const int before = strip->CurrentDataIndex();
    ASSERT_TRUE(client->RunUntil([&] { return strip->CurrentDataIndex() != before; }, 400));
    const int shown = strip->CurrentDataIndex();
    tap(*strip->nextButton);
    EXPECT_EQ(strip->CurrentDataIndex(), (shown + 1) % 3);
    tap(*strip->prevButton);
    tap(*strip->prevButton);
    // One forward and two back is shown - 1. Adding 2 instead keeps the remainder from going
    // negative: shown 0 gives 2.
    const int back = (shown + 2) % 3;
    EXPECT_EQ(strip->CurrentDataIndex(), back);
    EXPECT_EQ(strip->homeBannerPageIndicator->GetCurrentIndex(), back);
    EXPECT_EQ(strip->NextJumpDataIndex(), (back + 1) % 3);
    ASSERT_TRUE(client->RunUntil([&] { return strip->CurrentDataIndex() != back; }, 400));
    EXPECT_EQ(strip->CurrentDataIndex(), (back + 1) % 3);
}

TEST_F(HomeBanners, OneBannerStaysOnItselfAndNoBannerMeansNoStrip) {
    InsertBanners(1);
    LogInToHome();
    ASSERT_TRUE(HomeSettled());
    auto* strip = Strip();
    ASSERT_EQ(strip->Banners().size(), 1u);
    EXPECT_FALSE(strip->nextButton->GetNode()->ActiveSelf());
    // Long enough for three 2.5 s intervals, so a strip that still advanced would have had its
    // chance to move.
    StepSeconds(8);
    EXPECT_EQ(strip->CurrentDataIndex(), 0);
    EXPECT_EQ(strip->NextJumpDataIndex(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);

    // The banner's window closes; on the next activation the strip is empty and still.
    Tarvik::MasterHomeBannerRepository::DeleteAll();
    Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Shop), true);
    ASSERT_TRUE(RunUntilScreen("Shop"));
    Vornex::LevelManager::PopLevel(true);
    // Strip() is tested first because it stays null until Home is the current screen again.
    ASSERT_TRUE(
        client->RunUntil([this] { return Strip() && Strip()->Banners().empty(); }, kPatientFrames));
}

TEST_F(HomeBanners, ANewsBannerOpensItsNoticeReadAndAShopBannerTheShop) {
    InsertBanners(3);  // 1 gacha, 2 news (notice 2), 3 shop
    // The fresh notices supply the notice with id 2 that the news banner points to through its
    // showMasterId.
    LogInTo("Home", &FreshNotices);
    ASSERT_TRUE(HomeSettled());
    auto banner = Tarvik::MasterHomeBannerRepository::FindById(2);
    ASSERT_NE(banner, nullptr);
    // Opened directly and not by a tap, so the result does not depend on which banner the strip
    // shows at that moment.
    Tarvik::HomeBannerCellView::Open(*banner);
    ASSERT_TRUE(RunUntilScreen("Notice"));
    client->StepFrames(10);
    auto* notice = Vornex::LevelManager::ForefrontLevel()->FindPresenter<Tarvik::NoticePresenter>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->WebViewShown());
    // The notice's url is "event/2"; its slash must arrive percent-encoded, which keeps it a
    // single path segment.
    EXPECT_EQ(dynamic_cast<engine::RecordingWebViewSdk&>(engine::Sdk::WebView()).currentUrl,
              "https://www.tarvik-game.example/news/event%2F2");
    auto row = Tarvik::LocalUserNoticeRepository::FindById(2);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->IsRead());
    // The notice lies over Home as a sub level, hence PopSubLevel and not the PopLevel used for
    // the shop.
    Vornex::LevelManager::PopSubLevel();
    ASSERT_TRUE(HomeSettled());

    Tarvik::HomeBannerCellView::Open(*Tarvik::MasterHomeBannerRepository::FindById(3));
    ASSERT_TRUE(RunUntilScreen("Shop"));
}

class HomeCharacter : public home_test::HomeFixture {};

TEST_F(HomeCharacter, TheTapTaskIsArmedOnceHoweverOftenHomeComesBack) {
    // The id must match the favoriteCharaId written into the world below, or the controller would
    // have no master character to check.
    Tarvik::MasterCharacterRepository::Insert(
        engine::JsonDict{{"id", 1001}, {"name", "晴明"}, {"typeId", 1}});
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
    // Two round trips make three activations with the arrival. A tap task started on each would
    // answer one tap three times.
    for (int i = 0; i < 2; ++i) {
        Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Shop), true);
        ASSERT_TRUE(RunUntilScreen("Shop"));
        Vornex::LevelManager::PopLevel(true);
        ASSERT_TRUE(HomeSettled());
    }
    auto* character = Home()->homeCharacterController.Get();
    ASSERT_NE(character, nullptr);
    EXPECT_TRUE(character->TapTaskRunning());
    ASSERT_NE(character->masterCharacter, nullptr);
    // The count is taken just before the tap, so events sent earlier do not matter.
    const auto before = Tarvik::OfferwallHelper::SentEvents().size();
    client->Tap(*character->characterButton->GetNode());
    client->PlayInput();
    client->StepFrames(10);
    // One tap, one line: one analytics event, not one per activation.
    ASSERT_EQ(Tarvik::OfferwallHelper::SentEvents().size(), before + 1);
    EXPECT_EQ(Tarvik::OfferwallHelper::SentEvents().back().name,
              Tarvik::CustomEventName::HomeCharacterTapCount);
}

}  // namespace
