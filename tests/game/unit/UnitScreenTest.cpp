// The unit screen's grid on the fixture collection, and the sort and filter pop-ups over it,
// driven through the client over the fake servers.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "tests/game/unit/UnitScreenFixture.h"

namespace unit_test {
namespace {

using Ids = std::vector<std::int64_t>;
// The fixture's units by stored level, highest first, and its familiars and artifacts.
const Ids kUnitsByLevel{1008, 1004, 1007, 1003, 1006, 1005, 1010, 1001, 1009, 1002};
const Ids kFamiliarsByLevel{3102, 2101, 3101, 2103, 1101, 2102};

TEST_F(UnitScreen, TheGridShowsTheCollectionFourToARowWithItsMarks) {
    OpenUnit();
    if (HasFatalFailure()) return;
    EXPECT_EQ(ShownMasterIds(), kUnitsByLevel);
    EXPECT_EQ(Grid()->DataCount(), 3);  // ten units
    auto cells = Cells();
    ASSERT_EQ(cells.size(), 12u);
    EXPECT_TRUE(cells[9]->container->ActiveSelf());
    EXPECT_FALSE(cells[10]->container->ActiveSelf());  // the last row's spare cells
    EXPECT_FALSE(cells[11]->container->ActiveSelf());

    auto lit = [](UnitGridRowCellView* cell) {
        std::vector<bool> marks;
        for (auto& mark : cell->rarityImageObjectList) marks.push_back(mark->ActiveSelf());
        return marks;
    };
    UnitGridRowCellView* ultra = CellOf(1004);
    ASSERT_NE(ultra, nullptr);
    EXPECT_EQ(lit(ultra), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(lit(CellOf(1001)), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(lit(CellOf(1010)), (std::vector<bool>(4, false)));  // rarity None
    EXPECT_EQ(ultra->levelText->GetText(), "41<color=#009944FF>+5</color>");
    EXPECT_EQ(ultra->characterImage->Sprite(), "Icon/chara_1004");
    EXPECT_TRUE(CellOf(1001)->inTeamIconObject->ActiveSelf());  // in the saved party
    EXPECT_FALSE(ultra->inTeamIconObject->ActiveSelf());

    // A row whose master character is missing shows the placeholder and lights nothing.
    UserCharacterGroupRepository::UpdateById(
        engine::Json::Parse(R"({"id":99,"userCharacterId":11,"characterId":424242})").AsDict());
    ultra->SetData(std::make_shared<CharacterData>(UserCharacterGroupRepository::FindById(99)));
    EXPECT_EQ(ultra->characterImage->Sprite(), UnitGridRowCellView::kMissingSprite);
    EXPECT_EQ(lit(ultra), (std::vector<bool>(4, false)));

    TapButton(Collection()->familiarTabButton.Get());
    EXPECT_EQ(ShownMasterIds(), kFamiliarsByLevel);  // evolved forms are rows of their own
    EXPECT_EQ(Grid()->DataCount(), 2);
}

TEST_F(UnitScreen, SortPopUpShowsTheStoredChoiceAndStoresOnlyAChange) {
    OpenUnit();
    if (HasFatalFailure()) return;
    auto* screen = Collection();
    TapButton(screen->sortButton.Get());
    ASSERT_TRUE(Ready("UnitSort"));
    auto* sort = Pop<UnitSortPresenter>();
    ASSERT_NE(sort, nullptr);
    EXPECT_EQ(SpriteOf(sort->levelButton.Get()), UnitSortPresenter::kSelectedSprite);
    EXPECT_EQ(SpriteOf(sort->descendingOrderButton.Get()), UnitSortPresenter::kSelectedSprite);
    EXPECT_EQ(SpriteOf(sort->costButton.Get()), UnitSortPresenter::kUnselectedSprite);
    EXPECT_EQ(SpriteOf(sort->orderButton.Get()), UnitSortPresenter::kUnselectedSprite);

    // Away and back again is no change: nothing stored, the list underneath is not rebuilt.
    auto shown = Grid()->UnitGridCellDataList();
    TapButton(sort->costButton.Get());
    EXPECT_EQ(SpriteOf(sort->costButton.Get()), UnitSortPresenter::kSelectedSprite);
    EXPECT_EQ(SpriteOf(sort->levelButton.Get()), UnitSortPresenter::kUnselectedSprite);
    TapButton(sort->levelButton.Get());
    TapButton(sort->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(Grid()->UnitGridCellDataList(), shown);

    TapButton(screen->sortButton.Get());
    ASSERT_TRUE(Ready("UnitSort"));
    sort = Pop<UnitSortPresenter>();
    TapButton(sort->costButton.Get());
    TapButton(sort->orderButton.Get());
    TapButton(sort->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    auto stored = LocalUserSettingReository::Current();
    EXPECT_EQ(stored.GetSortCategory(UnitViewType::Weapon), CharacterSortCategoryType::Cost);
    EXPECT_EQ(stored.GetSortOrder(UnitViewType::Weapon), CharacterSortOrderType::Order);
    EXPECT_EQ(stored.GetSortCategory(UnitViewType::FamiliarAndArticat),
              CharacterSortCategoryType::Level);
    EXPECT_EQ(ShownMasterIds(), (Ids{1010, 1006, 1009, 1005, 1003, 1007, 1004, 1008, 1001, 1002}));
    EXPECT_EQ(screen->sortText->GetText(), "コスト / 昇順");

    // The familiar view opens on its own setting.
    TapButton(screen->familiarTabButton.Get());
    TapButton(screen->sortButton.Get());
    ASSERT_TRUE(Ready("UnitSort"));
    sort = Pop<UnitSortPresenter>();
    EXPECT_EQ(sort->ViewType(), UnitViewType::FamiliarAndArticat);
    EXPECT_EQ(SpriteOf(sort->levelButton.Get()), UnitSortPresenter::kSelectedSprite);
    EXPECT_EQ(SpriteOf(sort->costButton.Get()), UnitSortPresenter::kUnselectedSprite);
    EXPECT_EQ(SpriteOf(sort->descendingOrderButton.Get()), UnitSortPresenter::kSelectedSprite);
}

TEST_F(UnitScreen, FilterPopUpLeavesOutWhatIsStoredAndSavesOnlyAChange) {
    OpenUnit();
    if (HasFatalFailure()) return;
    auto* screen = Collection();
    LocalUserSettingReository::UpdateFilterAndSave(UnitViewType::Weapon, {2, 9}, {5, 0}, false);
    TapButton(screen->filterButton.Get());
    ASSERT_TRUE(Ready("UnitFilter"));
    auto* filter = Pop<UnitFilterPresenter>();
    ASSERT_NE(filter, nullptr);
    // The nine options' looks on the pop-up standing now.
    auto looks = [&] {
        auto* f = Pop<UnitFilterPresenter>();
        std::vector<bool> out;
        for (auto* b :
             {f->exRareButton.Get(), f->rareButton.Get(), f->superRareButton.Get(),
              f->ultraRareButton.Get(), f->shortRangeButton.Get(), f->longRangeButton.Get(),
              f->deffenseButton.Get(), f->supportButton.Get(), f->healingButton.Get()})
            out.push_back(UnitFilterPresenter::LooksLeftOut(b));
        return out;
    };
    // Out-of-range values in the file are skipped.
    EXPECT_EQ(looks(),
              (std::vector<bool>{false, true, false, false, false, false, false, false, true}));
    EXPECT_EQ(filter->CharacterRarityFilterTypeList(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(filter->setButton->GetNode()->GetComponentInChildren<engine::Text>()->GetText(),
              "OFF");

    // Every rarity left out: only the one unit of no rarity is left, which no option names.
    TapButton(filter->exRareButton.Get());
    TapButton(filter->superRareButton.Get());
    TapButton(filter->ultraRareButton.Get());
    EXPECT_EQ(looks(),
              (std::vector<bool>{true, true, true, true, false, false, false, false, true}));
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(ShownMasterIds(), Ids{1010});
    EXPECT_EQ(screen->countText->GetText(), "1体");

    // None leaves out every style too: nothing at all.
    TapButton(screen->filterButton.Get());
    ASSERT_TRUE(Ready("UnitFilter"));
    TapButton(Pop<UnitFilterPresenter>()->deselectButton.Get());
    TapButton(Pop<UnitFilterPresenter>()->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(Grid()->DataCount(), 0);
    EXPECT_TRUE(screen->emptyText->GetNode()->ActiveSelf());

    // All, then close: the full list again.
    TapButton(screen->filterButton.Get());
    ASSERT_TRUE(Ready("UnitFilter"));
    filter = Pop<UnitFilterPresenter>();
    TapButton(filter->allSelectButton.Get());
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(ShownMasterIds(), kUnitsByLevel);
    EXPECT_FALSE(screen->emptyText->GetNode()->ActiveSelf());

    // An option off and on again, or none then all, is no change: no rebuild.
    auto shown = Grid()->UnitGridCellDataList();
    TapButton(screen->filterButton.Get());
    ASSERT_TRUE(Ready("UnitFilter"));
    filter = Pop<UnitFilterPresenter>();
    TapButton(filter->rareButton.Get());
    TapButton(filter->rareButton.Get());
    TapButton(filter->deselectButton.Get());
    EXPECT_EQ(looks(), std::vector<bool>(9, true));
    TapButton(filter->allSelectButton.Get());
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(Grid()->UnitGridCellDataList(), shown);

    // In-party first for units only.
    TapButton(screen->filterButton.Get());
    ASSERT_TRUE(Ready("UnitFilter"));
    filter = Pop<UnitFilterPresenter>();
    TapButton(filter->setButton.Get());
    EXPECT_EQ(filter->setButton->GetNode()->GetComponentInChildren<engine::Text>()->GetText(),
              "ON");
    TapButton(filter->closeButton.Get());
    ASSERT_TRUE(Ready(kCollection));
    EXPECT_EQ(ShownMasterIds(), (Ids{1001, 1002, 1008, 1004, 1007, 1003, 1006, 1005, 1010, 1009}));
    EXPECT_FALSE(
        LocalUserSettingReository::Current().GetInPartyPriority(UnitViewType::FamiliarAndArticat));
}

TEST_F(UnitScreen, RowsAreRecycledAndTheCursorFollowsTheSelectedViewOnly) {
    OpenUnit();
    if (HasFatalFailure()) return;
    // Forty more level-1 units: thirteen rows, far more than stand at once.
    for (int i = 0; i < 40; ++i) {
        const std::string uc = std::to_string(500 + i), group = std::to_string(600 + i);
        UserCharacterRepository::UpdateById(
            engine::Json::Parse("{\"id\":" + uc + ",\"level\":1}").AsDict());
        UserCharacterGroupRepository::UpdateById(engine::Json::Parse("{\"id\":" + group +
                                                                     ",\"userCharacterId\":" + uc +
                                                                     ",\"characterId\":1001}")
                                                     .AsDict());
    }
    Collection()->Reload();
    client->StepFrames(2);
    EXPECT_EQ(Grid()->DataCount(), 13);
    const int made = Grid()->RowsMade();
    EXPECT_LE(made, 7);

    // A single tap selects the cell's view and puts the cursor under it.
    UnitGridRowCellView* first = Cells()[0];
    auto firstView = first->Data();
    TapButton(first->characterButton.Get());
    auto* cursor = Collection()->unitCursorController.Get();
    EXPECT_TRUE(firstView->IsSelected());
    EXPECT_TRUE(cursor->EnableCursor());
    EXPECT_EQ(cursor->GetNode()->Parent(), first->GetNode());

    // A long press hands nothing on here: no selection changes, nothing opens.
    UnitGridRowCellView* second = Cells()[1];
    client->input.PressAndHold(engine::ScriptedInput::ScreenPointOf(*second->GetNode()), 42);
    client->PlayInput();
    EXPECT_FALSE(second->Data()->IsSelected());
    EXPECT_TRUE(firstView->IsSelected());
    EXPECT_EQ(client->SubLevelCount(), 0);

    // Scrolled to the end, the cursor's cell shows another view and hides the cursor; the
    // rows on screen are the ones made before.
    auto* scroll = Grid()->scroller->GetNode()->GetComponentInParent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0);
    client->StepFrames(3);
    EXPECT_NE(first->Data(), firstView);
    EXPECT_FALSE(cursor->EnableCursor());
    EXPECT_EQ(Grid()->RowsMade(), made);
    bool lastShown = false;
    for (auto* cell : Cells()) lastShown = lastShown || cell->Data() == ShownAt(49);
    EXPECT_TRUE(lastShown);
}

}  // namespace
}  // namespace unit_test
