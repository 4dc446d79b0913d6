// Scrolling a recycled list one frame per step: the cost must not grow with the number of rows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/RecyclableItemsScrollContent.h"

using namespace engine;
using Vornex::UI::IRecyclableItemsScrollContentDataProvider;
using Vornex::UI::RecyclableItemsScrollContent;

namespace {

constexpr float kRowHeight = 120;

// Supplies a fixed number of rows of one height, with no content that depends on the index.
class Rows : public IRecyclableItemsScrollContentDataProvider {
public:
    Rows(Node* parent, int count) : parent_(parent), count_(count) {}
    int DataCount() const override { return count_; }
    float GetItemScale(int) const override { return kRowHeight; }
    RectTransform* GetItem(int, RectTransform* recycled) override {
        // A recycled row goes back untouched, so the timing holds no cost of refilling it; a node
        // is made only when none is offered.
        if (recycled) return recycled;
        Node* n = Node::Create("Row", parent_);
        auto* r = n->AddComponent<RectTransform>();
        r->SetAnchors({0, 1}, {0, 1});
        r->SetPivot({0, 1});
        r->SetSizeDelta({600, kRowHeight});
        n->AddComponent<Image>();
        return r;
    }

private:
    Node* parent_;
    int count_;
};

struct RecycledList {
    explicit RecycledList(int rows)
        : runtime(RuntimeOptions{
              (std::filesystem::temp_directory_path() / "bench_recycled_scroll").string(),
              {},
              60,
              0,
              {}}) {
        Screen::SetResolution(1136, 640);
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>();
        Node* viewNode = Node::Create("List", canvasNode);
        viewNode->AddComponent<RectTransform>()->SetSizeDelta({600, 600});
        viewNode->AddComponent<Image>();
        auto* scroll = viewNode->AddComponent<ScrollRect>();
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        // With no limits and no coasting, the content's movement comes from the positions the
        // benchmark sets.
        scroll->SetInertia(false);
        Node* contentNode = Node::Create("Content", viewNode);
        content = contentNode->AddComponent<RectTransform>();
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        list = contentNode->AddComponent<RecyclableItemsScrollContent>();
        // Kept by the fixture because Initialize gets only a raw pointer; rows are created under
        // the content node, which is why childViews below can count them.
        provider = std::make_unique<Rows>(contentNode, rows);
        runtime.Step(1.0f / 60);
        list->Initialize(provider.get());
        // Start in the middle of the list, so every size scrolls the same stretch.
        start = (rows / 2) * kRowHeight;
        content->SetAnchoredPosition({0, start});
        runtime.Step(1.0f / 60);
    }
    // Built in the initializer list, before the constructor's body creates the first node.
    Runtime runtime;
    RectTransform* content;
    RecyclableItemsScrollContent* list;
    std::unique_ptr<Rows> provider;
    float start = 0;
};

// One frame per iteration, the content moving 37 units a frame to and fro over 40 rows.
void BM_ScrollRecycledList(benchmark::State& state) {
    RecycledList fixture(static_cast<int>(state.range(0)));
    float offset = 0, step = 37;
    for (auto _ : state) {
        offset += step;
        // Upwards, 129 steps give 4773 and the next gives 4810, past 40 * 120 = 4800, so the step
        // turns negative and the following frame is back at 4773. Downwards it turns at -37. One
        // step always returns inside the range, so the sign can't flip twice in a row.
        if (offset > 40 * kRowHeight || offset < 0) step = -step;
        fixture.content->SetAnchoredPosition({0, fixture.start + offset});
        fixture.runtime.Step(1.0f / 60);
    }
    // Read once after the loop, outside the timing. Compared across the three list sizes, the two
    // counts show whether the number of views stays level as the rows grow.
    state.counters["liveViews"] = static_cast<double>(fixture.list->Items().size());
    state.counters["childViews"] = static_cast<double>(fixture.list->GetNode()->ChildCount());
}
BENCHMARK(BM_ScrollRecycledList)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
