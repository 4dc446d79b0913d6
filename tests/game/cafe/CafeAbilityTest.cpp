// Player abilities: the one effect rule every reader uses, the paged screen, strengthening with
// fragments over the fake server and the stamina clock after it.
#include <gtest/gtest.h>

#include "game/cafe/ability/CafeAbilityPresenter.h"
#include "game/data/user/StaminaManager.h"
#include "tests/game/cafe/CafeResultFixture.h"

namespace tarvik_test {
namespace {

using Tarvik::CafeAbilityPageContent;
using Tarvik::CafeAbilityPresenter;
using Tarvik::LevelState;
using Tarvik::MasterPlayerAbilityRepository;
using Tarvik::PlayerAbilityType;
using Tarvik::StaminaManager;
using Tarvik::UserPlayerAbilityRepository;

// Each test opens the ability screen as a pop-up over Home, brings one ability's page to the front
// and taps its strengthening button where needed. What follows is then checked in three places
// that must agree: the page's texts, the client's tables and the fake server's world.
class CafeAbilityTest : public CafeResultFixture {
protected:
    // Gives null when the screen never comes up; OnScreen has recorded the failure by then, so
    // callers just assert on the pointer and stop.
    CafeAbilityPresenter* OpenAbilities() {
        OpenPopup(LevelState::CafeAbility);
        if (!OnScreen("CafeAbility")) return nullptr;
        client->StepFrames(10);
        return Presenter<CafeAbilityPresenter>();
    }
    // The page view that shows the ability, once the pager stands on it.
    CafeAbilityPageContent* PageOf(CafeAbilityPresenter* screen, std::int64_t abilityId) {
        // Pages are counted from 0 and abilities from 1 in the same order, so ability 10 stands on
        // page 9. An ability id that left a gap in the numbering would land on the wrong page.
        auto* pager = screen->horizontalPageScrollRect.Get();
        pager->StartCoroutine(pager->SetPage(static_cast<int>(abilityId - 1)));
        // The result of this wait is not looked at: if the pager never arrives, the search below
        // finds no active page with the ability and reports that instead.
        client->RunUntil(
            [&] { return pager->CurrePageNumber()->Value() == static_cast<int>(abilityId - 1); },
            600);
        client->StepFrames(300);
        // A page entry may be null or not yet carry data, so both are checked before the id is
        // read. The page must also be active, because the tests go on to tap its button.
        for (const auto& page : screen->Pages())
            if (page && page->Data() && page->Data()->GetMasterPlayerAbilityId() == abilityId &&
                page->GetNode()->ActiveInHierarchy())
                return page.Get();
        ADD_FAILURE() << "no page shows ability " << abilityId;
        return nullptr;
    }
    // Both switches have to be on: a button that is interactable but whose image takes no raycast
    // counts as disabled, and so does the reverse.
    static bool Enabled(CafeAbilityPageContent* page) {
        return page->strengthButton->Interactable() &&
               page->strengthButton->GetComponent<engine::Image>()->RaycastTarget();
    }
};

TEST_F(CafeAbilityTest, TheOneEffectRuleEveryReaderUses) {
    using Tarvik::UserPlayerAbilityRepository;
    // No row of the player: level 1's value; a level without its row: 0.
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              1500);
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 60)
        << "no row keeps the plain minute";
    // Ability 10 at level 2 is the recovery speed: the repository gives the raw 50000 and
    // RestRecoverTime the same value divided by a thousand, 50.
    UserPlayerAbilityRepository::UpdateById(
        engine::Json::Parse(R"({"id": 50, "masterPlayerAbilityId": 10, "level": 2})").AsDict());
    // Ability 5 is the base health; at level 3 its value goes from level 1's 1500 to 2100.
    UserPlayerAbilityRepository::UpdateById(
        engine::Json::Parse(R"({"id": 51, "masterPlayerAbilityId": 5, "level": 3})").AsDict());
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(PlayerAbilityType::BaseHealth),
              2100);
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(
                  PlayerAbilityType::IncreaseStaminaRecoverySpeed),
              50000);
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 50) << "the same row, in seconds";
    // The row id is 50 again, so this overwrites the level 2 row above instead of adding a second
    // one. Level 7 has no effect row: the parameter drops to 0, yet RestRecoverTime goes back to
    // 60 and does not hand a zero interval to the stamina clock.
    UserPlayerAbilityRepository::UpdateById(
        engine::Json::Parse(R"({"id": 50, "masterPlayerAbilityId": 10, "level": 7})").AsDict());
    EXPECT_EQ(MasterPlayerAbilityRepository::GetAbilityParameter(
                  PlayerAbilityType::IncreaseStaminaRecoverySpeed),
              0);
    EXPECT_EQ(UserPlayerAbilityRepository::RestRecoverTime(), 60);
}

TEST_F(CafeAbilityTest, AnAbilityNeverRaisedShowsLevelOneAndItsCost) {
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->NumberOfPages(), 10);
    // The three counters show what the player holds of each fragment size. The first is item
    // 40101, of which the fixture world's account has 10.
    EXPECT_EQ(screen->fragmentLv1Text->GetText(), "10");
    EXPECT_EQ(screen->fragmentLv2Text->GetText(), "2");
    EXPECT_EQ(screen->fragmentLv3Text->GetText(), "0");
    // Read before any paging, so this also shows that the screen opens on the first ability.
    EXPECT_EQ(screen->explanationCommentText->GetText(), "バトル中に霊力が溜まる速さが上がる");
    CafeAbilityPageContent* page = PageOf(screen, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->playerAbilityNameText->GetText(), "霊力上昇効率");
    EXPECT_EQ(page->playerAbilityLevelText->GetText(), "Lv 1");
    EXPECT_EQ(page->requiredItemNameText->GetText(), "戦時式力の欠片・小");
    EXPECT_EQ(page->requiredItemQuantityText->GetText(), "×3");
    // The price of 3 is covered by the 10 small fragments held, so the button is open.
    EXPECT_TRUE(Enabled(page));
}

TEST_F(CafeAbilityTest, AtTheCapThePageShowsMaxAndNoButton) {
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    CafeAbilityPageContent* page = PageOf(screen, 9);  // held at level 3 of 3
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->playerAbilityLevelText->GetText(), "Lv <color=#FF3C3CFF>MAX");
    EXPECT_TRUE(page->impossibleStrength->ActiveInHierarchy());
    EXPECT_FALSE(page->strengthButton->GetNode()->ActiveInHierarchy());
    EXPECT_FALSE(page->strengthText->GetNode()->ActiveInHierarchy());
    EXPECT_FALSE(page->itemIconSceneNode->ActiveInHierarchy());
    // The explanation belongs to the screen and not to the page, so it has to follow the pager
    // from the first ability's text to this one.
    EXPECT_EQ(screen->explanationCommentText->GetText(), "スタミナの上限が上がる");
}

TEST_F(CafeAbilityTest, StrengtheningTheRecoveryAbilityChangesTheStaminaClock) {
    // Set up as 40 stamina of at most 60, with the interval taken from the ability table. The
    // player has no row for ability 10 yet, so the interval starts at 60 and the later change to
    // 50 can come from nothing but the strengthening.
    StaminaManager::Initialize(40, 60, Tarvik::UserPlayerAbilityRepository::RestRecoverTime(),
                               kNow);
    ASSERT_EQ(StaminaManager::Current().RecoverySeconds(), 60);
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    CafeAbilityPageContent* page = PageOf(screen, 10);
    ASSERT_NE(page, nullptr);
    TapButton(page->strengthButton.Get());
    // Waits for the server to have applied the call, not just for the tap to be played; the
    // recorded call read next exists by then.
    ASSERT_TRUE(client->RunUntil(
        [&] { return server.AppliedCount("StrengthenPlayerAbility") == 1; }, 20000));
    EXPECT_EQ(
        server.CallsOf("StrengthenPlayerAbility").front().Data().At("PlayerAbilityId").AsInteger(),
        10);
    // The page's new level shows before the stamina clock changes, so the two are waited for one
    // after the other.
    ASSERT_TRUE(
        client->RunUntil([&] { return page->playerAbilityLevelText->GetText() == "Lv 2"; }, 600));
    // The growth plays with input off; the clock is set once it has played through.
    ASSERT_TRUE(
        client->RunUntil([] { return StaminaManager::Current().RecoverySeconds() == 50; }, 600));
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
    // Level 2 cost 3 of the 10 small fragments. The server, the client's table and the counter on
    // the screen must all come to 7.
    EXPECT_EQ(ServerItem(40101), 7);
    EXPECT_EQ(Tarvik::UserItemRepository::FindByItemId(40101)->Quantity(), 7);
    EXPECT_EQ(screen->fragmentLv1Text->GetText(), "7");
    EXPECT_EQ(StaminaManager::Current().RecoverySeconds(), 50);
    // Strengthening alters the interval alone: the cap and the stamina held stay as they were set
    // at the start.
    EXPECT_EQ(StaminaManager::Current().MaxStamina(), 60);
    EXPECT_EQ(StaminaManager::Current().Stamina(), 40);
    // The next level's price: two middle fragments, which the player holds.
    EXPECT_EQ(page->requiredItemNameText->GetText(), "戦時式力の欠片・中");
    EXPECT_EQ(page->requiredItemQuantityText->GetText(), "×2");
}

TEST_F(CafeAbilityTest, TooFewFragmentsGreyTheButtonUntilFragmentsArriveFromElsewhere) {
    // One fragment short of the price of 3. It is set before the screen opens, so the page is
    // greyed from the start.
    SetItem(40101, 2);
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    CafeAbilityPageContent* page = PageOf(screen, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Enabled(page));
    TapButton(page->strengthButton.Get());
    // Gives a request sent by mistake some frames to reach the server, so that the empty call list
    // means something.
    client->StepFrames(30);
    EXPECT_TRUE(server.CallsOf("StrengthenPlayerAbility").empty())
        << "a greyed button takes no tap";

    // Fragments won elsewhere reach the table: every page looks again within a frame.
    Tarvik::UserItemRepository::FindByItemId(40101)->SetQuantity(5);
    // Just the client's row was raised, to 5 against a price of 3. The server still holds 2, so
    // the test ends at the button's state and does not tap it.
    client->StepFrames(2);
    EXPECT_TRUE(Enabled(page));
}

TEST_F(CafeAbilityTest, ARefusedStrengtheningChangesNothing) {
    // The account holds enough fragments, so the refusal comes from this fault alone. It must be
    // in place before the tap sends the call.
    server.InjectFault("StrengthenPlayerAbility", {FakeGameServer::FaultKind::ResultCode, 30});
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    CafeAbilityPageContent* page = PageOf(screen, 1);
    ASSERT_NE(page, nullptr);
    TapButton(page->strengthButton.Get());
    Vornex::AlertDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(ClientHarness::MessageOf(*dialog), "アイテムが不足しています");
    ASSERT_TRUE(client->PressDialogButton(1));
    EXPECT_EQ(page->playerAbilityLevelText->GetText(), "Lv 1");
    EXPECT_EQ(Tarvik::UserItemRepository::FindByItemId(40101)->Quantity(), 10);
    // Ability 1 had no row before the call, and a refusal must not leave one behind, nor take any
    // of the 10 fragments.
    EXPECT_FALSE(Tarvik::UserPlayerAbilityRepository::FindByMasterPlayerAbilityId(1));
    // Input has to be back on after the refusal too, or the player would be stuck on the screen.
    EXPECT_TRUE(Vornex::LevelManager::GetActiveEventSystem());
}

// An ability whose level rows are missing: a page with no price and a greyed button.
TEST_F(CafeAbilityTest, AnAbilityWithoutLevelRowsShowsNoPrice) {
    // Emptied before the screen opens, because the fixture has already filled this table for every
    // test.
    Tarvik::MasterPlayerAbilityEffectivenessRepository::DeleteAll();
    CafeAbilityPresenter* screen = OpenAbilities();
    ASSERT_NE(screen, nullptr);
    CafeAbilityPageContent* page = PageOf(screen, 1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->playerAbilityLevelText->GetText(), "Lv 1");
    EXPECT_EQ(page->requiredItemQuantityText->GetText(), "×0");
    EXPECT_EQ(page->requiredItemNameText->GetText(), "");
    // A price of ×0 does not make the step free: without a level row there is nothing to buy, and
    // the button stays closed.
    EXPECT_FALSE(Enabled(page));
}

}  // namespace
}  // namespace tarvik_test
