// Strengthening over the fake servers: local level-ups from held experience, the grouped
// requests on leaving a view or the screen, the artifact sent at level 10, the pending
// level-ups kept through a sort change, refused and lost replies, the evolution form.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/ScriptedInput.h"
#include "game/api/TarvikHttpClient.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/views/unit/UnitGridCellView.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/UnitSortPresenter.h"
#include "game/unit/growth/UnitStrengthPresenter.h"
#include "tests/game/unit/growth/GrowthFixture.h"
#include "tests/support/FakeGameServer.h"

namespace growth_test {
namespace {

class UnitStrength : public GrowthScreen {
protected:
    static constexpr std::int64_t kRich = 50000;
    // The fixture player with `experience` held.
    void HoldExperienceOnServer(std::int64_t experience) {
        EditWorld([experience](engine::JsonDict& world) {
            for (auto& row : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
                if (row.AsDict()->At("itemId").AsInteger() == 80101)
                    row.AsDict()->Set("quantity", experience);
        });
    }
    UnitStrengthPresenter* OpenStrength(std::int64_t experience = kRich) {
        HoldExperienceOnServer(experience);
        screen_ = engine::Ref<UnitStrengthPresenter>(
            Open<UnitStrengthPresenter>(LevelState::UnitStrength));
        if (screen_) client->RunUntil([&] { return screen_->Selected() != nullptr; }, kShortWait);
        return screen_.Get();
    }
    // The entry of the list for an owned user character row.
    std::shared_ptr<CharacterData> EntryOf(std::int64_t userCharacterId) const {
        for (const auto& entry : screen_->List())
            if (entry && entry->GetUserCharacter() &&
                entry->GetUserCharacter()->Id() == userCharacterId)
                return entry;
        return nullptr;
    }
    void Select(std::int64_t userCharacterId) {
        auto entry = EntryOf(userCharacterId);
        ASSERT_NE(entry, nullptr) << "no entry for user character " << userCharacterId;
        screen_->UpdateView(entry, nullptr);
    }
    void Grow(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(screen_->GrowthEnabled());
            TapButton(screen_->growthButton.Get());
        }
    }
    void SetLevelOnServer(std::int64_t userCharacterId, std::int64_t level) {
        EditWorld([=](engine::JsonDict& world) {
            for (auto& row : *world.Find("tables")->AsDict()->Find("userCharacter")->AsList())
                if (row.AsDict()->At("id").AsInteger() == userCharacterId)
                    row.AsDict()->Set("level", level);
        });
    }
    bool ShowFamiliars() {
        TapButton(screen_->familiarButton.Get());
        return client->RunUntil(
            [&] {
                return screen_->ViewType() == UnitViewType::FamiliarAndArticat &&
                       screen_->Selected() != nullptr;
            },
            kPatientFrames);
    }
    // The grid cell on screen that shows an owned user character row.
    UnitGridRowCellView* CellOf(std::int64_t userCharacterId) const {
        for (UnitGridCellView* row : screen_->unitGridDataPresenter->RowViews()) {
            if (!row->GetNode()->ActiveInHierarchy()) continue;
            for (auto& cell : row->rowCellViews)
                if (cell && cell->Data() && cell->Data()->GetUserCharacter() &&
                    cell->Data()->GetUserCharacter()->Id() == userCharacterId)
                    return cell.Get();
        }
        return nullptr;
    }
    // The device's tables agree with the server's on what strengthening touches.
    void ExpectDeviceAsServer(std::initializer_list<std::int64_t> userCharacterIds) {
        EXPECT_EQ(screen_->HoldExperience(), HeldOnServer());
        EXPECT_EQ(UserItemRepository::FindExperience()->Quantity(), HeldOnServer());
        for (std::int64_t id : userCharacterIds) {
            EXPECT_EQ(UserCharacterRepository::FindById(id)->Level(), LevelOnServer(id)) << id;
            if (auto entry = EntryOf(id)) {
                EXPECT_EQ(entry->Level(), LevelOnServer(id)) << id;
                EXPECT_FALSE(entry->HasGrowthed()) << id;
            }
        }
    }
    std::vector<Ids> Levels(const std::string& api) const { return Bodies(api, "Level"); }
    std::int64_t HeldOnServer() {
        std::int64_t held = -1;
        server->EditWorld([&](engine::JsonDict& world) {
            for (auto& row : *world.Find("tables")->AsDict()->Find("userItem")->AsList())
                if (row.AsDict()->At("itemId").AsInteger() == 80101)
                    held = row.AsDict()->At("quantity").AsInteger();
        });
        return held;
    }
    std::int64_t LevelOnServer(std::int64_t userCharacterId) {
        std::int64_t level = -1;
        server->EditWorld([&](engine::JsonDict& world) {
            for (auto& row : *world.Find("tables")->AsDict()->Find("userCharacter")->AsList())
                if (row.AsDict()->At("id").AsInteger() == userCharacterId)
                    level = row.AsDict()->At("level").AsInteger();
        });
        return level;
    }

    engine::Ref<UnitStrengthPresenter> screen_;
};

TEST_F(UnitStrength, LevelUpsStayLocalUntilTheTabChangesThenGoInOneRequest) {
    ASSERT_NE(OpenStrength(), nullptr);
    const std::int64_t held = screen_->HoldExperience();
    ASSERT_GT(held, 0);
    Select(13);
    const std::int64_t cost13 = EntryOf(13)->LevelUpCost();
    Grow(2);
    Select(15);
    Grow(1);
    EXPECT_TRUE(server->CallsOf("StrengthenWeapon").empty());
    EXPECT_EQ(EntryOf(13)->Level(), 27);
    EXPECT_EQ(EntryOf(15)->Level(), 19);
    EXPECT_LT(screen_->HoldExperience(), held - cost13);
    // Other screens read the lowered amount before any reply.
    EXPECT_EQ(UserItemRepository::FindExperience()->Quantity(), screen_->HoldExperience());
    const std::int64_t after = screen_->HoldExperience();

    TapButton(screen_->familiarButton.Get());
    ASSERT_TRUE(client->RunUntil(
        [&] { return screen_->ViewType() == UnitViewType::FamiliarAndArticat; }, kPatientFrames));
    ASSERT_EQ(server->CallsOf("StrengthenWeapon").size(), 1u);
    // In list order, one id per raised unit with its new level.
    const Ids ids = Bodies("StrengthenWeapon", "UserCharacterId").front();
    const Ids levels = Levels("StrengthenWeapon").front();
    ASSERT_EQ(ids.size(), 2u);
    for (std::size_t i = 0; i < ids.size(); ++i)
        EXPECT_EQ(levels[i], ids[i] == 13 ? 27 : 19) << "user character " << ids[i];
    EXPECT_EQ(UserCharacterRepository::FindById(13)->Level(), 27);
    EXPECT_EQ(LevelOnServer(15), 19);
    EXPECT_EQ(HeldOnServer(), after);
}

TEST_F(UnitStrength, TheGrowthButtonFollowsHeldExperienceAndTheLevelCap) {
    // Level 25 needs 5625; the player's ability (9500) makes it 5343.75, truncated: 5343.
    ASSERT_NE(OpenStrength(5343), nullptr);
    Select(13);
    EXPECT_EQ(EntryOf(13)->LevelUpCost(), 5343);
    EXPECT_TRUE(screen_->GrowthEnabled());
    Grow(1);
    EXPECT_EQ(screen_->HoldExperience(), 0);
    EXPECT_FALSE(screen_->GrowthEnabled());
    // A tap on the disabled button spends nothing.
    TapButton(screen_->growthButton.Get());
    EXPECT_EQ(EntryOf(13)->Level(), 26);
    EXPECT_EQ(screen_->HoldExperience(), 0);
    auto* view = screen_->unitStrengthView.Get();
    EXPECT_EQ(view->heldExpText->GetText(), "0");

    // The unit at its cap says so, whatever is held.
    Select(18);
    EXPECT_EQ(view->requiredExpText->GetText(), UnitStrengthView::kLevelMaxText);
    EXPECT_FALSE(screen_->GrowthEnabled());
}

TEST_F(UnitStrength, AnArtifactReachingLevelTenIsSentAtOnceAlone) {
    EditWorld([](engine::JsonDict& world) {
        for (auto& row : *world.Find("tables")->AsDict()->Find("userCharacter")->AsList())
            if (row.AsDict()->At("id").AsInteger() == 22) row.AsDict()->Set("level", 9);
    });
    ASSERT_NE(OpenStrength(), nullptr);
    TapButton(screen_->familiarButton.Get());
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return screen_->ViewType() == UnitViewType::FamiliarAndArticat &&
                   screen_->Selected() != nullptr;
        },
        kPatientFrames));
    Select(23);  // a familiar raised first stays pending
    Grow(1);
    Select(22);
    Grow(1);
    ASSERT_TRUE(client->RunUntil([&] { return !server->CallsOf("StrengthenFamiliar").empty(); },
                                 kPatientFrames));
    EXPECT_EQ(Bodies("StrengthenFamiliar", "UserCharacterId"), (std::vector<Ids>{{22}}));
    EXPECT_EQ(Levels("StrengthenFamiliar"), (std::vector<Ids>{{10}}));
    ASSERT_TRUE(Ready("UnitStrength"));
    EXPECT_FALSE(EntryOf(22)->HasGrowthed());
    EXPECT_TRUE(EntryOf(23)->HasGrowthed());
    // The familiar raised before goes on the next leave.
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    ASSERT_EQ(server->CallsOf("StrengthenFamiliar").size(), 2u);
    const Ids ids = Bodies("StrengthenFamiliar", "UserCharacterId")[1];
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 23), 1);
    EXPECT_EQ(LevelOnServer(22), 10);
    EXPECT_EQ(LevelOnServer(23), 16);
}

TEST_F(UnitStrength, ASortChangeSendsThePendingLevelUpsFirst) {
    ASSERT_NE(OpenStrength(), nullptr);
    Select(13);
    Grow(1);
    TapButton(screen_->sortButton.Get());
    ASSERT_TRUE(Ready("UnitSort"));
    // Sent before the pop-up opened: nothing a rebuilt list could drop.
    EXPECT_EQ(Bodies("StrengthenWeapon", "UserCharacterId"), (std::vector<Ids>{{13}}));
    EXPECT_EQ(LevelOnServer(13), 26);
    EXPECT_EQ(UserCharacterRepository::FindById(13)->Level(), 26);
}

TEST_F(UnitStrength, ARefreshKeepsThePendingLevelUps) {
    ASSERT_NE(OpenStrength(), nullptr);
    Select(13);
    Grow(1);
    const std::int64_t held = screen_->HoldExperience();
    // As a pop-up or a screen above refreshes the levels below it.
    screen_->StartCoroutine(screen_->RefreshView());
    client->StepFrames(10);
    ASSERT_NE(EntryOf(13), nullptr);
    EXPECT_EQ(EntryOf(13)->Level(), 26);
    EXPECT_EQ(screen_->HoldExperience(), held);
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    EXPECT_EQ(Levels("StrengthenWeapon"), (std::vector<Ids>{{26}}));
    EXPECT_EQ(LevelOnServer(13), 26);
}

TEST_F(UnitStrength, BackWithNothingPendingLeavesWithoutARequest) {
    ASSERT_NE(OpenStrength(), nullptr);
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    EXPECT_TRUE(server->CallsOf("StrengthenWeapon").empty());
    EXPECT_TRUE(server->CallsOf("StrengthenFamiliar").empty());
}

TEST_F(UnitStrength, HomeSendsThePendingLevelUpsThenGoesHome) {
    ASSERT_NE(OpenStrength(), nullptr);
    Select(13);
    Grow(2);
    screen_->StartCoroutine(screen_->OnClickHomeButton());  // as the header's home button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    EXPECT_EQ(Bodies("StrengthenWeapon", "UserCharacterId"), (std::vector<Ids>{{13}}));
    EXPECT_EQ(Levels("StrengthenWeapon"), (std::vector<Ids>{{27}}));
    EXPECT_EQ(LevelOnServer(13), 27);
    EXPECT_EQ(UserCharacterRepository::FindById(13)->Level(), 27);
    EXPECT_EQ(Vornex::LevelManager::LevelCount(), 1);
}

TEST_F(UnitStrength, ALongPressSendsThePendingLevelUpsThenOpensTheDetail) {
    ASSERT_NE(OpenStrength(), nullptr);
    Select(13);
    Grow(1);
    UnitGridRowCellView* cell = CellOf(15);
    ASSERT_NE(cell, nullptr);
    client->input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*cell->GetNode()), 42);
    client->PlayInput();
    ASSERT_TRUE(Ready("AlbumDetailCharacter_Unit"));
    EXPECT_EQ(Bodies("StrengthenWeapon", "UserCharacterId"), (std::vector<Ids>{{13}}));
    EXPECT_EQ(LevelOnServer(13), 26);
    EXPECT_EQ(UserCharacterRepository::FindById(13)->Level(), 26);
}

// A refused request leaves the device as the server holds it: the levels and the experience
// they cost come back, and the screen stays on the view it showed.
TEST_F(UnitStrength, ARefusedRequestGivesBackTheLevelsAndTheirExperience) {
    ASSERT_NE(OpenStrength(), nullptr);
    const std::int64_t held = screen_->HoldExperience();
    Select(13);
    Grow(2);
    Select(15);
    Grow(1);
    server->InjectFault("StrengthenWeapon",
                        {tarvik_test::FakeGameServer::FaultKind::ResultCode, 18});
    TapButton(screen_->familiarButton.Get());
    ASSERT_TRUE(DialogUp());
    ASSERT_TRUE(Answer(1));
    EXPECT_EQ(server->AppliedCount("StrengthenWeapon"), 0);
    EXPECT_EQ(screen_->ViewType(), UnitViewType::Weapon);
    EXPECT_EQ(screen_->HoldExperience(), held);
    ExpectDeviceAsServer({13, 15});
    EXPECT_EQ(EntryOf(13)->Level(), 25);
    // Nothing left to send: the next tab switch goes without a request.
    ASSERT_TRUE(ShowFamiliars());
    EXPECT_EQ(server->CallsOf("StrengthenWeapon").size(), 1u);
}

TEST_F(UnitStrength, ARefusedArtifactSendGivesBackItsLevelsAlone) {
    SetLevelOnServer(22, 9);
    ASSERT_NE(OpenStrength(), nullptr);
    ASSERT_TRUE(ShowFamiliars());
    Select(23);  // raised first, not in the artifact's request
    Grow(1);
    const std::int64_t afterFamiliar = screen_->HoldExperience();
    server->InjectFault("StrengthenFamiliar",
                        {tarvik_test::FakeGameServer::FaultKind::ResultCode, 18});
    Select(22);
    Grow(1);
    ASSERT_TRUE(DialogUp());
    ASSERT_TRUE(Answer(1));
    ASSERT_TRUE(Ready("UnitStrength"));
    EXPECT_EQ(EntryOf(22)->Level(), 9);
    EXPECT_EQ(screen_->HoldExperience(), afterFamiliar);
    EXPECT_EQ(UserItemRepository::FindExperience()->Quantity(), afterFamiliar);
    EXPECT_TRUE(EntryOf(23)->HasGrowthed());
}

// A reply lost after the server applied the call: the retry dialog's retry is answered from
// the server's record, applied once.
TEST_F(UnitStrength, ALostReplyIsRetriedAndAppliedOnce) {
    ASSERT_NE(OpenStrength(), nullptr);
    Select(13);
    Grow(2);
    server->InjectFault("StrengthenWeapon",
                        {tarvik_test::FakeGameServer::FaultKind::DropAfterApply});
    TapButton(screen_->familiarButton.Get());
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), TarvikHttpClient::kRetryMessage);
    ASSERT_TRUE(Answer(1));
    ASSERT_TRUE(client->RunUntil(
        [&] { return screen_->ViewType() == UnitViewType::FamiliarAndArticat; }, kPatientFrames));
    EXPECT_EQ(server->CallsOf("StrengthenWeapon").size(), 2u);
    EXPECT_EQ(server->AppliedCount("StrengthenWeapon"), 1);
    EXPECT_EQ(LevelOnServer(13), 27);
    ExpectDeviceAsServer({13});
}

TEST_F(UnitStrength, AnArtifactWithAnEvolutionPairSaysSoAtLevelTen) {
    SetLevelOnServer(20, 9);
    ASSERT_NE(OpenStrength(), nullptr);
    ASSERT_TRUE(ShowFamiliars());
    Select(20);
    EXPECT_FALSE(screen_->EvolutionEnabled());
    Grow(1);
    ASSERT_TRUE(DialogUp());
    EXPECT_EQ(DialogMessage(), UnitStrengthPresenter::kEvolutionMessage);
    ASSERT_TRUE(Answer(1));
    ASSERT_TRUE(Ready("UnitStrength"));
    EXPECT_EQ(Bodies("StrengthenFamiliar", "UserCharacterId"), (std::vector<Ids>{{20}}));
    EXPECT_EQ(LevelOnServer(20), 10);
}

// The base form past its evolution level stands in the list as its owned evolved form; the
// button switches forms on the device alone, and nothing was raised by it.
TEST_F(UnitStrength, TheEvolutionButtonSwitchesFormsWithoutARequest) {
    ASSERT_NE(OpenStrength(), nullptr);
    EXPECT_FALSE(Active(screen_->evolutionButtonNormalButtonChanger));  // units have none
    ASSERT_TRUE(ShowFamiliars());
    EXPECT_TRUE(Active(screen_->evolutionButtonNormalButtonChanger));
    std::shared_ptr<CharacterData> shown;
    for (const auto& entry : screen_->List())
        if (entry && entry->MasterCharacterId() == 2102) shown = entry;
    ASSERT_NE(shown, nullptr);
    screen_->UpdateView(shown, nullptr);
    ASSERT_TRUE(screen_->EvolutionEnabled());
    TapButton(screen_->evolutionButton.Get());
    ASSERT_TRUE(client->RunUntil([&] { return shown->MasterCharacterId() == 2101; }, kShortWait));
    EXPECT_EQ(screen_->Selected(), shown);
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    EXPECT_TRUE(server->CallsOf("StrengthenFamiliar").empty());
}

// The evolved form shown for a base past its evolution level carries the base's level: it is
// no level-up of the evolved form's own row.
TEST_F(UnitStrength, AnEvolvedFormShownForItsBaseIsNoPendingLevelUp) {
    ASSERT_NE(OpenStrength(), nullptr);
    ASSERT_TRUE(ShowFamiliars());
    for (const auto& entry : screen_->List())
        EXPECT_FALSE(entry->HasGrowthed()) << entry->MasterCharacterId();
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    ASSERT_TRUE(
        client->RunUntil([&] { return client->CurrentScreen() == "Home"; }, kPatientFrames));
    EXPECT_TRUE(server->CallsOf("StrengthenFamiliar").empty());
}

}  // namespace
}  // namespace growth_test
