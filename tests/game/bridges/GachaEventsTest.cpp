// The draw's rows of the analytics table as a player makes them: the ten-draw button of the
// rare gacha, then the skip of the draw performance.
#include <gtest/gtest.h>

#include "game/gacha/result/GachaResultGetCharacterPhasePresenter.h"
#include "tests/game/bridges/BridgeFixture.h"
#include "tests/game/gacha/GachaFixture.h"

namespace bridges_test {
namespace {

// Plays a ten-draw and the skip of its performance through the real screens and checks the one
// analytics row each of them sends. The steps build on each other: the skip needs the result that
// the confirmed draw opened. Rows are counted before each tap, so those sent during login and in
// the lobby stay out.
class GachaEvents : public gacha_test::GachaFixture {};

TEST_F(GachaEvents, ADrawAndItsSkipSendTheirRows) {
    LogIn();
    OpenLobby();
    SelectBanner(10);
    std::size_t before = Offerwall().CallsOf("TrackEvent").size();
    Tap(Rare()->gachaTenTimesButton.Get());
    ASSERT_NE(WaitForDialog(), nullptr);
    Answer(kYes);
    ASSERT_NE(Result(), nullptr);
    auto calls = Offerwall().CallsOf("TrackEvent");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().args, EventArgs("ガチャ", "ガチャ実行回数", "Rare", "レアガチャ_10", 0));

    // Set anew on each poll, so after the wait it holds what the last poll found, null included.
    Tarvik::GachaResultGetCharacterPhasePresenter* view = nullptr;
    client->RunUntil(
        [&] {
            auto* level = Vornex::LevelManager::ForefrontLevel();
            view = level ? level->FindPresenter<Tarvik::GachaResultGetCharacterPhasePresenter>()
                         : nullptr;
            return view && view->skipButton && view->skipButton->GetNode()->ActiveInHierarchy() &&
                   !Vornex::LevelManager::IsTransitioningLevel();
        },
        kPatientFrames);
    ASSERT_NE(view, nullptr);
    before = Offerwall().CallsOf("TrackEvent").size();
    Tap(view->skipButton.Get());
    // The tap is handled over the next frames, so the list is read again only after them.
    client->StepFrames(5);
    calls = Offerwall().CallsOf("TrackEvent");
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().args, EventArgs("ガチャ", "演出スキップ回数", "", "", 0));
}

}  // namespace
}  // namespace bridges_test
