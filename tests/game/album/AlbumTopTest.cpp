// The album top, its category and scenario pages and the picture switcher, over the fake
// servers.
#include <gtest/gtest.h>

#include "framework/assets/AssetBundleRepository.h"
#include "game/album/AlbumCharacterChanger.h"
#include "game/album/AlbumMenuPresenters.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/user/UserStageRepository.h"
#include "tests/game/album/AlbumFixture.h"

namespace {

using Tarvik::AlbumCharacterChanger;
using Names = std::vector<std::string>;

// Works on the album as a player does, by tapping buttons and waiting for a named page, then reads
// the picture roots, the level counts and the sent events.
class AlbumTop : public album_test::AlbumFixture {
protected:
    // Looks at the node's own flag, not at its parents', and takes a missing node as not shown.
    bool Shown(engine::Node* node) const { return node && node->ActiveSelf(); }
};

TEST_F(AlbumTop, OpensWithTheThreePicturesAndTheCategoryPageOverIt) {
    OpenAlbum();
    auto* top = Top();
    ASSERT_NE(top, nullptr);
    // The whole list of child names is compared, so a second picture under the same root would
    // fail as much as a missing one.
    EXPECT_EQ(ChildNames(top->characterRootA.Get()), Names{"500201"});
    EXPECT_EQ(ChildNames(top->characterRootB.Get()), Names{"500301"});
    EXPECT_EQ(ChildNames(top->characterRootC.Get()), Names{"500401"});
    EXPECT_EQ(client->LevelCount(), 2);  // over Home
    // The category page counts as a sub-level of the album, which is why the main levels stay at
    // Home and the album.
    EXPECT_EQ(client->SubLevelCount(), 1);
}

TEST_F(AlbumTop, EachCategoryButtonTellsItsEventAndOpensItsPageWhichBackLeaves) {
    OpenAlbum();
    struct Case {
        const char* button;
        const char* parameter;
        const char* page;
        // The scenario page leaves the count at 2, Home and the album, while each character list
        // is a main level of its own and makes it 3.
        int levels;  // main levels while the page stands
    };
    for (Case c : {Case{"button_scenario", "シナリオ", "AlbumScenario", 2},
                   Case{"button_unit", "Unit", "AlbumUnitChrList", 3},
                   Case{"button_familiar", "Familiar", "AlbumFamiliarChrList", 3},
                   Case{"button_enemy", "Enemy", "AlbumEnemyChrList", 3}}) {
        SCOPED_TRACE(c.button);
        // The events pile up from one round to the next, so each round compares with the count
        // just before its tap.
        const std::size_t sent = Tarvik::OfferwallHelper::SentEvents().size();
        TapOn(c.button);
        ASSERT_TRUE(Ready(c.page));
        EXPECT_EQ(client->LevelCount(), c.levels);
        const auto& events = Tarvik::OfferwallHelper::SentEvents();
        // Exactly one more: a tap that told its event twice, or not at all, fails here before the
        // last event is read.
        ASSERT_EQ(events.size(), sent + 1);
        EXPECT_EQ(events.back().category, Tarvik::CustomEventType::Album);
        EXPECT_EQ(events.back().name, Tarvik::CustomEventName::AlbumWatchCount);
        EXPECT_EQ(events.back().parameters, Names{c.parameter});
        EXPECT_EQ(events.back().value, 0);
        // Going back puts the category page in front again, where the next round finds its button.
        TapBack();
        ASSERT_TRUE(Ready("AlbumCategory"));
    }
}

TEST_F(AlbumTop, TwoQuickTapsOnAListButtonOpenOneList) {
    OpenAlbum();
    TapOn("button_unit");
    TapOn("button_unit");
    ASSERT_TRUE(Ready("AlbumUnitChrList"));
    // Gives a second list, had the second tap asked for one, thirty frames to appear before the
    // levels are counted: Home, the album and one list.
    client->StepFrames(30);
    EXPECT_EQ(client->LevelCount(), 3);
}

TEST_F(AlbumTop, TheExtraButtonStandsOnlyForAPlayerWithABeaconScenario) {
    OpenAlbum();
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    auto* page = Page<Tarvik::AlbumScenarioPresenter>();
    ASSERT_NE(page, nullptr);
    // The world's player owns beacon scenario 40001 (read) and 40002 (unread).
    EXPECT_TRUE(Shown(page->buttonExtra->GetNode()));
    // The dummy takes the place of the button, so one of the two is shown and the other hidden;
    // the second half expects them the other way round.
    EXPECT_FALSE(Shown(page->dummyExtraObject.Get()));
    TapBack();
    ASSERT_TRUE(Ready("AlbumCategory"));

    // The rows go while the scenario page is closed; the page opened next has to decide from what
    // is left.
    Tarvik::UserScenarioRepository::DeleteAll();
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    // Fetched again, because the page read above was closed by the back tap.
    page = Page<Tarvik::AlbumScenarioPresenter>();
    EXPECT_FALSE(Shown(page->buttonExtra->GetNode()));
    EXPECT_TRUE(Shown(page->dummyExtraObject.Get()));
}

TEST_F(AlbumTop, BackOnTheCategoryPageClosesTheAlbumAndItsPicturesComeAnewNextTime) {
    OpenAlbum();
    TapOn("button_scenario");
    ASSERT_TRUE(Ready("AlbumScenario"));
    TapBack();  // the scenario page has no handler of its own: its pop-up goes
    ASSERT_TRUE(Ready("AlbumCategory"));
    TapBack();
    ASSERT_TRUE(Ready("Home"));
    // Only Home is left: the album went together with its category page.
    EXPECT_EQ(client->LevelCount(), 1);
    EXPECT_EQ(Top(), nullptr);                          // the switcher lets go of a closed album
    AlbumCharacterChanger::ChangeCharacterImage(1001);  // and then does nothing

    // Opens the album a second time within the same client, so anything the switcher kept from the
    // closed one would show up here.
    Vornex::LevelManager::PushLevel(Tarvik::LevelConfigFor(Tarvik::LevelState::Album), true);
    ASSERT_TRUE(Ready("AlbumCategory"));
    ASSERT_NE(Top(), nullptr);
    // A single name again: the new album has its own picture and no leftover beside it.
    EXPECT_EQ(ChildNames(Top()->characterRootB.Get()), Names{"500301"});
}

TEST_F(AlbumTop, TheSwitcherFeaturesOneCharacterAndGoesBackToTheDefaultThree) {
    OpenAlbum();
    auto* top = Top();
    ASSERT_NE(top, nullptr);
    AlbumCharacterChanger::ChangeCharacterImage(1002);
    // Two changes in a row: the second has to clear the picture of the first, or root A would list
    // 1002 as well.
    AlbumCharacterChanger::ChangeCharacterImage(1004);
    EXPECT_EQ(ChildNames(top->characterRootA.Get()), Names{"1004"});
    EXPECT_FALSE(Shown(top->characterRootB.Get()));
    EXPECT_FALSE(Shown(top->characterRootC.Get()));
    AlbumCharacterChanger::ChangeDefaultCharacterImage();
    // Going back to the default swaps the picture in root A and also has to switch on roots B and
    // C, which the single character had hidden.
    EXPECT_EQ(ChildNames(top->characterRootA.Get()), Names{"500201"});
    EXPECT_TRUE(Shown(top->characterRootA.Get()));
    EXPECT_TRUE(Shown(top->characterRootB.Get()));
    EXPECT_TRUE(Shown(top->characterRootC.Get()));
    // A character without a row or a delivered picture gets the stand-in, not nothing.
    AlbumCharacterChanger::ChangeCharacterImage(777777);
    EXPECT_EQ(ChildNames(top->characterRootA.Get()), Names{"chr_story_missing"});
}

}  // namespace
