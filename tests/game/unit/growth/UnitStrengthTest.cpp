// Strengthening over the fake servers: local level-ups from held experience, the grouped
// requests on leaving a view or the screen, the artifact sent at level 10, and the pending
// level-ups kept through a sort change.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/unit/UnitSortPresenter.h"
#include "game/unit/growth/UnitStrengthPresenter.h"
#include "tests/game/unit/growth/GrowthFixture.h"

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

}  // namespace
}  // namespace growth_test
