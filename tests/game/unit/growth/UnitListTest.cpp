// The unit list over the fake servers: the two tabs (evolved forms as entries of their own),
// the sort label per view, a tap on the shown tab, and back.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/master/MasterCharacterEntity.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/growth/UnitListPresenter.h"
#include "tests/game/unit/growth/GrowthFixture.h"

namespace growth_test {
namespace {

class UnitList : public GrowthScreen {
protected:
    UnitListPresenter* OpenList() {
        screen_ = engine::Ref<UnitListPresenter>(Open<UnitListPresenter>(LevelState::UnitList));
        return screen_.Get();
    }
    Ids ShownMasterIds() const {
        Ids ids;
        if (auto* grid = screen_->unitGridDataPresenter.Get())
            if (auto& list = grid->UnitGridCellDataList())
                for (auto& v : *list) ids.push_back(v->MasterCharacterId());
        return ids;
    }
    bool AllUnits(bool units) const {
        auto& list = screen_->unitGridDataPresenter->UnitGridCellDataList();
        if (!list || list->empty()) return false;
        return std::all_of(list->begin(), list->end(), [&](auto& v) {
            auto master = v->GetMasterCharacter();
            return master && master->IsUnit() == units;
        });
    }

    engine::Ref<UnitListPresenter> screen_;
};

TEST_F(UnitList, TheTabsShowUnitsThenFamiliarsWithEvolvedFormsApart) {
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_EQ(screen_->ViewType(), UnitViewType::Weapon);
    EXPECT_TRUE(AllUnits(true));
    const auto* before = screen_->unitGridDataPresenter->UnitGridCellDataList().get();
    // The tab shown takes no taps: the list is not rebuilt.
    TapButton(screen_->unitButton.Get());
    client->StepFrames(5);
    EXPECT_EQ(screen_->unitGridDataPresenter->UnitGridCellDataList().get(), before);

    TapButton(screen_->familiarButton.Get());
    ASSERT_TRUE(client->RunUntil(
        [&] { return screen_->ViewType() == UnitViewType::FamiliarAndArticat; }, kShortWait));
    EXPECT_TRUE(AllUnits(false));
    const Ids ids = ShownMasterIds();
    // The artifact and its owned evolved form are two entries.
    EXPECT_NE(std::find(ids.begin(), ids.end(), 2101), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 2102), ids.end());
    EXPECT_TRUE(Active(screen_->dummyUnitObject));
    EXPECT_FALSE(Active(screen_->dummyFamiliarObject));
    EXPECT_EQ(screen_->sortText->GetText(),
              CharacterGridScreen::SortLabel(UnitViewType::FamiliarAndArticat));

    TapButton(screen_->unitButton.Get());
    ASSERT_TRUE(
        client->RunUntil([&] { return screen_->ViewType() == UnitViewType::Weapon; }, kShortWait));
    EXPECT_TRUE(AllUnits(true));
    EXPECT_FALSE(Active(screen_->dummyUnitObject));
    EXPECT_TRUE(Active(screen_->dummyFamiliarObject));
}

TEST_F(UnitList, BackReturnsToTheScreenBelow) {
    ASSERT_NE(OpenList(), nullptr);
    screen_->StartCoroutine(screen_->OnClickBackButton());  // as the header's back button does
    EXPECT_TRUE(RunUntilScreen("Home"));
}

}  // namespace
}  // namespace growth_test
