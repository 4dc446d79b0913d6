// The character grid over 2,000 owned characters, scrolled a full page each frame: the cost of
// one frame and the cells made (recycled rows are refilled, never made again).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/unit/CharacterListBuilder.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/views/unit/UnitGridDataPresenter.h"

using namespace engine;
using namespace Tarvik;

namespace {

constexpr int kOwned = 2000;
constexpr float kViewHeight = 512;  // four rows on screen

// Makes a node that already has its RectTransform, so callers can add graphics or use it as a
// parent straight away.
Node* Child(const std::string& name, Node* parent, Vector2 size = {120, 120}) {
    Node* n = Node::Create(name, parent);
    n->AddComponent<RectTransform>()->SetSizeDelta(size);
    return n;
}

// One row template as the screen's layout holds it: four cells, each with its pictures, label
// and marks.
UnitGridCellView* RowTemplate(Node* parent) {
    // Each parent gets its view component only after its children exist: the four cells are
    // completed first, then the row. A view that looks up its parts when it is added can therefore
    // find them.
    Node* row = Child("unit_grid_cell_view", parent, {540, UnitGridDataPresenter::kRowHeight});
    for (int i = 0; i < 4; ++i) {
        Node* cell = Child("row_cell_views_" + std::to_string(i), row);
        Node* container = Child("container", cell);
        Node* button = Child("character_button", container);
        button->AddComponent<Image>();
        button->AddComponent<Button>();
        Child("character_image", button)->AddComponent<Image>();
        Child("attack_style_image", container)->AddComponent<Image>();
        Child("level_text", container)->AddComponent<Text>();
        Child("in_team_icon_object", container)->AddComponent<Image>();
        for (int r = 1; r <= 4; ++r)
            Child("rarity_image_object_list_" + std::to_string(r), container)
                ->AddComponent<Image>();
        cell->AddComponent<UnitGridRowCellView>();
    }
    return row->AddComponent<UnitGridCellView>();
}

// Fixture for both benchmarks: fills the repositories, builds the canvas with a scrolling grid,
// and loads the sorted list into it. Its cost falls outside the timed loops because it is
// constructed before them.
struct Grid {
    Grid()
        : runtime(
              RuntimeOptions{(std::filesystem::temp_directory_path() / "bench_unit_grid").string(),
                             {},
                             60,
                             0,
                             {}}) {
        Screen::SetResolution(1136, 640);
        Vornex::PathManager::Initialize();
        // Cleared before the rows below go in; the destructor clears again, so fixtures built one
        // after another in the same process do not pass rows on.
        Vornex::CacheManager::ClearCache();
        // Master ids run from 1001 to 1020, with rarity 1 to 4 and attack style 1 to 5. For m = 18
        // the row has id 1018, rarity 3 and style 4.
        for (int m = 1; m <= 20; ++m)
            MasterCharacterRepository::UpdateById(
                Json::Parse("{\"id\":" + std::to_string(1000 + m) +
                            ",\"typeId\":1,\"rarityId\":" + std::to_string(1 + m % 4) +
                            ",\"attackStyleId\":" + std::to_string(1 + m % 5) + "}")
                    .AsDict());
        // Each owned character gets two rows under the same id: its level and points, and the
        // group row that ties it to a master. The modulo keeps characterId within the 20 masters
        // above, so each is owned 100 times. For i = 57 the level is 8, the additional points 0
        // and the master 1018.
        for (int i = 1; i <= kOwned; ++i) {
            const std::string id = std::to_string(i);
            UserCharacterRepository::UpdateById(
                Json::Parse("{\"id\":" + id + ",\"level\":" + std::to_string(1 + i % 50) +
                            ",\"additionalPoint\":" + std::to_string(i % 3) + "}")
                    .AsDict());
            UserCharacterGroupRepository::UpdateById(
                Json::Parse("{\"id\":" + id + ",\"userCharacterId\":" + id +
                            ",\"characterId\":" + std::to_string(1001 + i % 20) + "}")
                    .AsDict());
        }

        Node* canvas = Node::Create("Canvas");
        canvas->AddComponent<Canvas>();
        Node* gridNode = Child("unit_grid_data_presenter", canvas, {560, kViewHeight});
        Node* view = Child("scroll_view", gridNode, {540, kViewHeight});
        view->AddComponent<Image>();
        auto* scroll = view->AddComponent<ScrollRect>();
        // Unrestricted movement without inertia leaves the position to the benchmark, which sets
        // it directly each frame.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        Node* contentNode = Child("scroller", view, {540, 0});
        content = contentNode->GetComponent<RectTransform>();
        // Anchors and pivot share the top left corner, so the anchored y is the distance scrolled
        // from the top of the list.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        contentNode->AddComponent<Vornex::UI::RecyclableItemsScrollContent>();
        // The template goes under the grid node before the presenter is added to that node.
        RowTemplate(gridNode);
        grid = gridNode->AddComponent<UnitGridDataPresenter>();
        // The new components get one frame before Initialize, and the loaded list gets another
        // after ReloadData, so the first fill is not timed.
        runtime.Step(1.0f / 60);
        grid->Initialize(nullptr, nullptr);
        grid->ReloadData(
            CharacterListBuilder::ToSortCharacterDataByUnitViewType(UnitViewType::Weapon, true));
        runtime.Step(1.0f / 60);
    }
    // The body runs before the members are destroyed, so the cache is emptied while the runtime
    // still exists.
    ~Grid() { Vornex::CacheManager::ClearCache(); }

    Runtime runtime;
    // Plain pointers to components on the nodes built above; the fixture does not delete them.
    RectTransform* content = nullptr;
    UnitGridDataPresenter* grid = nullptr;
};

// One frame per iteration, the list moving a full page a frame down to its end and back.
void BM_UnitGridPagePerFrame(benchmark::State& state) {
    Grid fixture;
    // The largest offset that still fills the view: the height of all rows less one view.
    const float end = fixture.grid->DataCount() * UnitGridDataPresenter::kRowHeight - kViewHeight;
    float offset = 0, step = kViewHeight;
    for (auto _ : state) {
        offset += step;
        // A step past either end is turned into a full page the other way, so no frame stands
        // still or moves less. If end were 1200, the offsets would run 512, 1024, then 1536 turned
        // back to 512, then 0, then -512 turned to 512. This needs an end of at least one page;
        // with a shorter list the turn itself would land below zero.
        if (offset > end || offset < 0) {
            step = -step;
            offset += 2 * step;
        }
        fixture.content->SetAnchoredPosition({0, offset});
        fixture.runtime.Step(1.0f / 60);
    }
    state.counters["rows"] = fixture.grid->DataCount();
    // Read after the loop, so rows made while scrolling would show up in this figure.
    state.counters["cellsMade"] = fixture.grid->RowsMade() * fixture.grid->numberOfCellsPerRow;
}
BENCHMARK(BM_UnitGridPagePerFrame)->Unit(benchmark::kMicrosecond);

// Building the sorted list of the whole collection, as every refresh of a unit screen does.
void BM_UnitListBuild(benchmark::State& state) {
    // Needed here for its filled repositories; the loop never steps the runtime or touches the
    // grid.
    Grid fixture;
    // The returned temporary is destroyed within the iteration, so releasing it is part of the
    // measured time.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            CharacterListBuilder::ToSortCharacterDataByUnitViewType(UnitViewType::Weapon, true));
    state.counters["owned"] = kOwned;
}
BENCHMARK(BM_UnitListBuild)->Unit(benchmark::kMillisecond);

}  // namespace
