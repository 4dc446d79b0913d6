// The unit screen opened over Home on the fixture world (its collection and master rows), with
// helpers to reach its grid, cells and pop-ups.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"
#include "game/unit/UnitCollectionPresenter.h"
#include "game/unit/UnitFilterPresenter.h"
#include "game/unit/UnitSortPresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace unit_test {

using namespace Tarvik;

// Logs in, opens the collection over Home and gives tests a way to its grid, cells and pop-ups.
// OpenUnit comes first: it stores the collection presenter that Collection() and Grid() hand out,
// and these still work while a pop-up is in front. Pop() looks at the forefront screen instead, so
// call Ready() with the pop-up's name before it.
class UnitScreen : public title_test::TitleFixture {
protected:
    // Serves both as the resource to load and as the screen name to wait for.
    static constexpr const char* kCollection = "UnitCollection";
    void OpenUnit() {
        LogInToHomeWithWorldContent();
        if (HasFatalFailure()) return;
        // The collection grid, by name: the unit screen proper is the party editor.
        Vornex::LevelManager::PushLevel(Vornex::LevelConfig::LoadFromResources(kCollection), false);
        ASSERT_TRUE(RunUntilScreen(kCollection));
        ASSERT_TRUE(Ready(kCollection));
        screen_ = engine::Ref<UnitCollectionPresenter>(
            Vornex::LevelManager::ForefrontLevel()->FindPresenter<UnitCollectionPresenter>());
        ASSERT_TRUE(screen_);
    }
    // The name alone is not enough: the transition must be over and an event system active before
    // a test goes on to tap.
    bool Ready(const std::string& screen) {
        return client->RunUntil(
            [&] {
                return client->CurrentScreen() == screen &&
                       !Vornex::LevelManager::IsTransitioningLevel() &&
                       Vornex::LevelManager::GetActiveEventSystem();
            },
            kPatientFrames);
    }
    UnitCollectionPresenter* Collection() const { return screen_.Get(); }
    UnitGridDataPresenter* Grid() const {
        auto* screen = Collection();
        return screen ? screen->unitGridDataPresenter.Get() : nullptr;
    }
    // Null when the forefront screen has no such presenter. Fetch it again after each reopening.
    template <class P>
    P* Pop() const {
        auto* level = Vornex::LevelManager::ForefrontLevel();
        return level ? level->FindPresenter<P>() : nullptr;
    }
    // The cells of the rows standing, in list order.
    std::vector<UnitGridRowCellView*> Cells() const {
        std::vector<UnitGridCellView*> rows;
        for (UnitGridCellView* row : Grid()->RowViews())
            if (row->GetNode()->ActiveInHierarchy()) rows.push_back(row);
        // Rows are recycled, so the order they are held in need not be the order on screen; the
        // starting index gives that. Spare cells stay in the result: ten units, four to a row,
        // give 12 cells.
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->StartingIndex() < b->StartingIndex(); });
        std::vector<UnitGridRowCellView*> cells;
        for (UnitGridCellView* row : rows)
            for (auto& cell : row->rowCellViews) cells.push_back(cell.Get());
        return cells;
    }
    // Finds units in standing rows only; one scrolled out of view gives null. Spare cells have no
    // data and are passed over.
    UnitGridRowCellView* CellOf(std::int64_t masterId) const {
        for (UnitGridRowCellView* cell : Cells())
            if (cell->Data() && cell->Data()->MasterCharacterId() == masterId) return cell;
        return nullptr;
    }
    // Reads the data list and not the cells, so units outside the view are included.
    std::vector<std::int64_t> ShownMasterIds() const {
        std::vector<std::int64_t> ids;
        if (auto& list = Grid()->UnitGridCellDataList())
            for (auto& v : *list) ids.push_back(v->MasterCharacterId());
        return ids;
    }
    std::shared_ptr<CharacterData> ShownAt(std::size_t index) const {
        auto& list = Grid()->UnitGridCellDataList();
        return list && index < list->size() ? (*list)[index] : nullptr;
    }
    void TapButton(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        client->Tap(*button->GetNode());
        client->PlayInput();
    }
    static const std::string& SpriteOf(const engine::Button* button) {
        return button->GetNode()->GetComponent<engine::Image>()->Sprite();
    }

    engine::Ref<UnitCollectionPresenter> screen_;
};

}  // namespace unit_test
