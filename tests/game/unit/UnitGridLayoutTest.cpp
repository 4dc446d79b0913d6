// The non-recycling character grid: one cell per owned row, re-sorted into its cells, filtered,
// and the favourite cells' change of the player's favourite character over the fake server.
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/views/unit/UnitGridLayoutPresenter.h"
#include "tests/game/unit/UnitScreenFixture.h"

namespace unit_test {
namespace {

using Ids = std::vector<std::int64_t>;

// Builds a small character grid by hand inside the forefront screen and checks it as a player
// would meet it. Units() supplies the owned rows, Initialize turns them into cells, and the tests
// read the cells back by character id to check order, marks and taps. Screens, dialogs and the
// fake server's call log are reached through the fixture's client and server, so a test opens its
// screen first, then makes the grid, then lets frames run before any tap.
engine::Node* Child(const std::string& name, engine::Node* parent) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
    return n;
}

class LayoutGrid : public UnitScreen {
protected:
    // A grid as a layout holds it, under the forefront screen: a template cell with its
    // pictures, button, marks and the formation mark, inside a grid layout.
    UnitGridLayoutPresenter* MakeGrid(bool favourite) {
        // The grid goes under whichever screen is in front at this moment, so a test pushes its
        // screens before calling this.
        engine::Node* view = Vornex::LevelManager::ForefrontLevel()->View();
        engine::Node* root = Child("favourite_grid", view);
        Child("grid_layout_group", root)->AddComponent<engine::GridLayoutGroup>();
        engine::Node* cell = Child("weapon_cell_presenter", root);
        Child("character_image", cell)->AddComponent<engine::Image>();
        Child("attack_style_image", cell)->AddComponent<engine::Image>();
        engine::Node* button = Child("weapon_cell_button", cell);
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        Child("is_in_formation_icon_object", cell);
        // Names count from 1 but the cell's list from 0: the fourth mark is looked for at index 3.
        for (int r = 1; r <= 4; ++r) Child("rarity_image_object_list_" + std::to_string(r), cell);
        // The presenter is added once its children stand, and the flag is set on the template
        // before Initialize makes cells. No other field is filled in here, so keep the child names
        // above as they are.
        cell->AddComponent<WeaponCellPresenter>()->isFavourite = favourite;
        return root->AddComponent<UnitGridLayoutPresenter>();
    }
    // Lets the grid layout place the cells before they are tapped.
    void Settle() { client->StepFrames(3); }
    // Rows come in repository order, which settles ties after a sort. A row without a master
    // character is skipped, and so is one whose master is not a unit.
    static UnitGridLayoutPresenter::Rows Units() {
        UnitGridLayoutPresenter::Rows rows;
        for (auto& row : UserCharacterGroupRepository::EntityList())
            if (auto master = row->MasterCharacter(); master && master->IsUnit())
                rows.push_back(row);
        return rows;
    }
    // Hidden cells count too unless visibleOnly is set; that is how a filter's effect is told from
    // the full list. It reads the cell's own active flag, not its parents'.
    static Ids Shown(UnitGridLayoutPresenter* grid, bool visibleOnly = false) {
        Ids ids;
        for (auto& cell : grid->WeaponCellPresenterList())
            if (!visibleOnly || cell->GetNode()->ActiveSelf())
                ids.push_back(cell->UserCharacterGroup()->CharacterId());
        return ids;
    }
    WeaponCellPresenter* CellOf(UnitGridLayoutPresenter* grid, std::int64_t masterId) {
        for (auto& cell : grid->WeaponCellPresenterList())
            if (cell->UserCharacterGroup()->CharacterId() == masterId) return cell.Get();
        return nullptr;
    }
    // Counts over the server's whole call log, so a 1 that is still 1 later in a test means no
    // further request.
    int FavouriteCalls() const {
        int n = 0;
        for (const auto& call : server->Calls()) n += call.api == "SetProfileFavoriteChara";
        return n;
    }
    // Writes the favourite straight into the local user record, without a SetProfileFavoriteChara
    // request. It needs a current user, hence a login before it.
    static void SetFavourite(std::int64_t masterId) {
        auto user = UserBasicInfoRepository::GetCurrentUser();
        UserBasicInfoRepository::UpdateById(
            engine::Json::Parse("{\"id\":" + std::to_string(user->Id()) +
                                ",\"favoriteCharaId\":" + std::to_string(masterId) + "}")
                .AsDict());
    }
    bool DialogShows(const std::string& title, int frames = 600) {
        return client->RunUntil(
            [&] { return client->TopDialog() && client->TitleOf(*client->TopDialog()) == title; },
            frames);
    }
    void Press(int buttonId) {
        client->StepFrames(2);
        ASSERT_TRUE(client->PressDialogButton(buttonId));
    }
};

TEST_F(LayoutGrid, CellsAreSortedInPlaceAndFilteredWithoutMakingNewOnes) {
    OpenUnit();
    // An ASSERT inside OpenUnit ends that function alone, so the test has to stop itself before it
    // touches a screen that never opened.
    if (HasFatalFailure()) return;
    auto* grid = MakeGrid(false);
    grid->Initialize(nullptr, Units(), nullptr);
    ASSERT_EQ(grid->WeaponCellPresenterList().size(), 10u);
    EXPECT_FALSE(grid->weaponCellPresenter->GetNode()->ActiveSelf());  // the template

    // Chara sorts by rarity here; ties keep their order.
    grid->SortedCharacterList(CharacterSortCategoryType::Chara,
                              CharacterSortOrderType::DescendingOrder, Units());
    EXPECT_EQ(Shown(grid), (Ids{1004, 1008, 1003, 1007, 1002, 1005, 1009, 1001, 1006, 1010}));
    std::vector<int> refreshed;
    // Taken after the first sort, so that sort's own refreshes are not counted in the comparison
    // below.
    for (auto& cell : grid->WeaponCellPresenterList()) refreshed.push_back(cell->RefreshCount());
    grid->SortedCharacterList(CharacterSortCategoryType::Rarity,
                              CharacterSortOrderType::DescendingOrder, Units());
    for (std::size_t i = 0; i < refreshed.size(); ++i)  // the same order refreshes no cell
        EXPECT_EQ(grid->WeaponCellPresenterList()[i]->RefreshCount(), refreshed[i]) << i;
    // Looked up by character, since sorting moves rows to other cells and the marks must move with
    // them.
    EXPECT_TRUE(CellOf(grid, 1001)->isInFormationIconObject->ActiveSelf());  // in a party
    EXPECT_TRUE(CellOf(grid, 1004)->rarityImageObjectList[3]->ActiveSelf());

    // The list names what to leave out: rarity 2 hides 1002, 1005 and 1009, so 10 - 3 = 7 cells
    // stay, still in sorted order.
    grid->FilterCharacterList(std::vector<std::int32_t>{2}, std::nullopt);
    EXPECT_EQ(Shown(grid, true), (Ids{1004, 1008, 1003, 1007, 1001, 1006, 1010}));
    // Empty lists leave nothing out, so the hidden cells come back.
    grid->FilterCharacterList(std::vector<std::int32_t>{}, std::vector<std::int32_t>{});
    EXPECT_EQ(Shown(grid, true).size(), 10u);
}

TEST_F(LayoutGrid, AFavouriteCellAnswersOneTapWithOneDialogOneRequestAndOnePop) {
    OpenUnit();
    if (HasFatalFailure()) return;
    // The favourite list reached from the unit screen: both start rules hold for its cells.
    Vornex::LevelManager::PushLevel(LevelConfigFor(LevelState::Unit), false);
    // Home, the collection and the unit screen make three levels.
    ASSERT_TRUE(client->RunUntil([&] { return client->LevelCount() == 3; }, kPatientFrames));
    ASSERT_TRUE(Ready("Unit"));
    const int levels = client->LevelCount();
    auto* grid = MakeGrid(true);
    grid->Initialize(nullptr, Units(), nullptr);
    Settle();
    WeaponCellPresenter* cell = CellOf(grid, 1003);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->TapLoops(), 1);

    // No: nothing sent, the screen stays.
    TapButton(cell->weaponCellButton.Get());
    ASSERT_TRUE(DialogShows(WeaponCellPresenter::kFavouriteTitle));
    EXPECT_EQ(client->OpenDialogs().size(), 1u);
    EXPECT_EQ(client->MessageOf(*client->TopDialog()),
              WeaponCellPresenter::QuestionText(*cell->UserCharacterGroup()));
    Press(3);
    // An absence cannot be waited for, so thirty frames give an unwanted request or pop time to
    // appear.
    client->StepFrames(30);
    EXPECT_EQ(FavouriteCalls(), 0);
    EXPECT_EQ(client->LevelCount(), levels);

    // The same cell again: answering No must leave it able to take another tap.
    TapButton(cell->weaponCellButton.Get());
    ASSERT_TRUE(DialogShows(WeaponCellPresenter::kFavouriteTitle));
    EXPECT_EQ(client->OpenDialogs().size(), 1u);
    Press(2);
    // Waits for the text and not just for a dialog, because the question may still be on top while
    // the request runs.
    ASSERT_TRUE(client->RunUntil(
        [&] {
            return client->TopDialog() &&
                   client->MessageOf(*client->TopDialog()) ==
                       WeaponCellPresenter::DoneText(*UserCharacterGroupRepository::FindById(23));
        },
        kPatientFrames));
    EXPECT_EQ(FavouriteCalls(), 1);
    EXPECT_EQ(client->OpenDialogs().size(), 1u);
    EXPECT_EQ(UserBasicInfoRepository::GetCurrentUser()->FavoriteCharaId(), 1003);
    Press(1);
    // Closing the done message pops one screen: 3 - 1 = 2. The cell belongs to the popped screen,
    // so it is not used from here on.
    ASSERT_TRUE(client->RunUntil([&] { return client->LevelCount() == levels - 1; }, 2000));
    ASSERT_TRUE(Ready(kCollection));
    client->StepFrames(30);
    EXPECT_EQ(client->LevelCount(), levels - 1);  // one pop, not two
    EXPECT_EQ(FavouriteCalls(), 1);
}

TEST_F(LayoutGrid, TheCurrentFavouriteIsMarkedAndTakesNoTapAwayFromTheUnitScreen) {
    OpenUnit();  // opened from Home: the screen before is not the unit screen
    if (HasFatalFailure()) return;
    // Set before Initialize, so that the cells are filled with 1004 already the favourite.
    SetFavourite(1004);
    auto* grid = MakeGrid(true);
    grid->Initialize(nullptr, Units(), nullptr);
    Settle();
    WeaponCellPresenter* current = CellOf(grid, 1004);
    // In a favourite grid the formation mark shows the favourite: 1001 is lit in the plain grid
    // for being in a party, yet stays dark here.
    EXPECT_TRUE(current->isInFormationIconObject->ActiveSelf());
    EXPECT_FALSE(CellOf(grid, 1001)->isInFormationIconObject->ActiveSelf());  // party aside
    EXPECT_EQ(current->TapLoops(), 0);
    // Another cell on the same screen does have its loop, so the zero above is not due to the
    // screen alone.
    EXPECT_EQ(CellOf(grid, 1001)->TapLoops(), 1);
    TapButton(current->weaponCellButton.Get());
    client->StepFrames(30);
    EXPECT_EQ(client->TopDialog(), nullptr);
}

}  // namespace
}  // namespace unit_test
