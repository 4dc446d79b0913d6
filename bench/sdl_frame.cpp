// One drawn frame of 2,000 UI nodes with text: SDL's software renderer (offscreen) beside the
// null renderer, milliseconds per frame. Tiled: 40 panels side by side, as a screen of lists
// and icons is. Stacked: the 40 panels on top of each other, every cell drawn over 40 times,
// which shows the software renderer's fill rate; with opaque panels, as screens stacked over
// others are, all but the top one are hidden.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// 40 panels of 49 cells; every other cell is a label, the rest images: 2,000 nodes.
struct Screen2000 {
    Screen2000(bool sdl, bool stacked, bool opaque = false)
        : runtime(
              RuntimeOptions{(std::filesystem::temp_directory_path() / "bench_sdl_frame").string(),
                             {},
                             60,
                             0,
                             {}}) {
        Screen::SetResolution(1136, 640);
        if (sdl) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            runtime.Service<engine::RenderSystem>().SetRenderer(
                std::make_unique<SdlRenderer>(SdlRendererOptions{"bench", true, {}}));
        }
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>();
        int nodes = 1;
        for (int p = 0; p < 40; ++p) {
            Node* panel = Node::Create("Panel" + std::to_string(p), canvasNode);
            auto* prt = panel->AddComponent<RectTransform>();
            // Tiled: 8 columns by 5 rows of 142 x 128 panels; stacked: all over the screen.
            prt->SetSizeDelta(stacked ? Vector2{1100, 600} : Vector2{140, 126});
            if (!stacked)
                prt->SetAnchoredPosition({-497.0f + (p % 8) * 142, -256.0f + (p / 8) * 128});
            panel->AddComponent<Image>()->SetColor(opaque ? Color{0.1f, 0.1f, 0.1f, 1}
                                                          : Color{1, 1, 1, 0.1f});
            ++nodes;
            const float cw = stacked ? 140 : 20, ch = stacked ? 70 : 18;
            for (int i = 0; i < 49 && nodes < 2000; ++i, ++nodes) {
                Node* cell = Node::Create("Cell" + std::to_string(i), panel);
                auto* rt = cell->AddComponent<RectTransform>();
                rt->SetSizeDelta({cw * 0.85f, ch * 0.8f});
                rt->SetAnchoredPosition(
                    {-3 * cw + (i % 7) * cw + (stacked ? p : 0), -3 * ch + (i / 7) * ch});
                if (i % 2) {
                    auto* text = cell->AddComponent<Text>();
                    text->SetFontSize(stacked ? 18 : 12);
                    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                    text->SetText(stacked ? "報酬 x" + std::to_string(p * 49 + i)
                                          : std::to_string(p * 49 + i));
                } else {
                    cell->AddComponent<Image>()->SetColor({0.2f, 0.4f, 0.8f, 0.5f});
                }
            }
        }
        runtime.Step(1.0f / 60);
    }
    Runtime runtime;
};

void DrawFrames(benchmark::State& state, bool sdl, bool stacked, bool opaque = false) {
    Screen2000 screen(sdl, stacked, opaque);
    for (auto _ : state) screen.runtime.Step(1.0f / 60);
    state.SetLabel(sdl ? "SDL software, offscreen" : "null renderer");
}

void BM_Frame2000NodesTiledSdlSoftware(benchmark::State& state) {
    DrawFrames(state, true, false);
}
void BM_Frame2000NodesTiledNullRenderer(benchmark::State& state) {
    DrawFrames(state, false, false);
}
void BM_Frame2000NodesStackedSdlSoftware(benchmark::State& state) {
    DrawFrames(state, true, true);
}
void BM_Frame2000NodesStackedNullRenderer(benchmark::State& state) {
    DrawFrames(state, false, true);
}
void BM_Frame2000NodesStackedOpaqueSdlSoftware(benchmark::State& state) {
    DrawFrames(state, true, true, true);
}

BENCHMARK(BM_Frame2000NodesTiledSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000NodesTiledNullRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000NodesStackedSdlSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000NodesStackedNullRenderer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame2000NodesStackedOpaqueSdlSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
