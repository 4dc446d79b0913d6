// Ray casting a tap into a screen of 2,000 UI nodes, and the full tap through the frame loop.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"

using namespace engine;

namespace {

// 40 panels of 49 cells plus the panels and one button: 2,000 nodes under one canvas.
struct Screen2000 {
    // The runtime member is built before this body runs, so the nodes are created with a Runtime
    // in place.
    Screen2000()
        : runtime(
              RuntimeOptions{(std::filesystem::temp_directory_path() / "bench_ui_raycast").string(),
                             {},
                             60,
                             0,
                             {}}) {
        Screen::SetResolution(1136, 640);
        Node* es = Node::Create("EventSystem");
        system = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<GraphicRaycaster>();
        int nodes = 2;  // canvas and the event system
        for (int p = 0; p < 40; ++p) {
            Node* panel = Node::Create("Panel" + std::to_string(p), canvasNode);
            panel->AddComponent<RectTransform>()->SetSizeDelta({1136, 640});
            panel->AddComponent<Image>();
            ++nodes;
            // The bound of 1999 leaves room for the button. Panels 0 to 38 take 50 nodes each,
            // which brings the count to 1952; the last panel makes it 1953 and so gets only 46
            // cells, and the button is number 2000.
            for (int i = 0; i < 49 && nodes < 1999; ++i, ++nodes) {
                Node* cell = Node::Create("Cell" + std::to_string(i), panel);
                auto* rt = cell->AddComponent<RectTransform>();
                rt->SetSizeDelta({60, 60});
                // Cells form a 7 by 7 block, shifted right by one unit per panel so that the
                // blocks do not coincide: cell 0 of panel 0 is at (-500, -200), cell 45 of panel
                // 39 at (-251, 220).
                rt->SetAnchoredPosition({-500.0f + (i % 7) * 70 + p, -200.0f + (i / 7) * 70});
                cell->AddComponent<Image>();
            }
        }
        Node* button = Node::Create("Button", canvasNode);
        button->AddComponent<RectTransform>()->SetSizeDelta({100, 100});
        button->AddComponent<Image>();
        // The listener captures this, so the fixture must stay at one address while connected.
        clicked = button->AddComponent<Button>()->OnClick().AddListener([this] { ++clicks; });
        // One frame runs here, so first-frame work stays out of the timed loops.
        runtime.Step(1.0f / 60);
    }
    // Declared first and so destroyed last, after the connection.
    Runtime runtime;
    EventSystem* system;
    Connection clicked;
    int clicks = 0;
};

void BM_RaycastTapInto2000Nodes(benchmark::State& state) {
    Screen2000 screen;
    PointerEventData e(screen.system);
    e.position = {568, 320};
    std::vector<RaycastResult> hits;
    // The vector outlives the iterations, so its storage can be reused; the counter below reports
    // its size after the last pass.
    for (auto _ : state) {
        screen.system->RaycastAll(e, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastTapInto2000Nodes)->Unit(benchmark::kMicrosecond);

void BM_ScriptedTapThroughFrameLoop(benchmark::State& state) {
    Screen2000 screen;
    ScriptedInput input(screen.runtime);
    // Each iteration is one tap and two frames, so the reported time covers both steps.
    for (auto _ : state) {
        input.Tap({568, 320});
        screen.runtime.Step(1.0f / 60);
        screen.runtime.Step(1.0f / 60);
    }
    // Catches lost and doubled clicks alike, since the fixture and its count are new for each run.
    if (screen.clicks != static_cast<int>(state.iterations()))
        state.SkipWithError("a tap did not click");
}
BENCHMARK(BM_ScriptedTapThroughFrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
