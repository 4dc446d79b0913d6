// One drawn frame of 2,000 UI nodes with text: SDL's software renderer (offscreen) beside the
// null renderer, milliseconds per frame. Tiled: 40 panels side by side, as a screen of lists
// and icons is. Stacked: the 40 panels on top of each other, every cell drawn over 40 times,
// which shows the software renderer's fill rate; with opaque panels, as screens stacked over
// others are, all but the top one are hidden. Kit: a hub screen drawn as the layouts draw it,
// with nine-slice panels and buttons, outlined labels, rounded masks and a radial gauge.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/SpriteLibrary.h"
#include "engine/core/Node.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

RuntimeOptions BenchOptions() {
    RuntimeOptions options;
    options.persistentDataPath =
        (std::filesystem::temp_directory_path() / "bench_sdl_frame").string();
    return options;
}

// A 1136 x 640 screen drawn by SDL's software renderer offscreen, or by the null renderer.
void UseRenderer(Runtime& runtime, bool sdl) {
    Screen::SetResolution(1136, 640);
    if (!sdl) return;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    runtime.Service<engine::RenderSystem>().SetRenderer(
        std::make_unique<SdlRenderer>(SdlRendererOptions{"bench", true, {}}));
}

// 40 panels of 49 cells; every other cell is a label, the rest images: 2,000 nodes.
struct Screen2000 {
    Screen2000(bool sdl, bool stacked, bool opaque = false) : runtime(BenchOptions()) {
        UseRenderer(runtime, sdl);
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

// A 48 x 48 panel picture with a darker 12-pixel frame, sliced by that frame.
std::shared_ptr<Texture2D> PanelPicture(Color32 fill, Color32 frame) {
    auto t = std::make_shared<Texture2D>(48, 48, "panel");
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            t->SetPixel(x, y, (x < 12 || x >= 36 || y < 12 || y >= 36) ? frame : fill);
    t->Apply();
    return t;
}

// A hub: background, header, a rounded banner of eight masked cards, a list of twenty sliced
// cells with icons and outlined labels, a radial gauge and a bottom bar of nine buttons.
struct KitScreen {
    // What the screen uses, for comparing: nine slices, rounded masks, label outlines.
    enum Use { kSlices = 1, kMasks = 2, kOutlines = 4, kAll = 7 };
    explicit KitScreen(bool sdl, int use = kAll) : runtime(BenchOptions()) {
        UseRenderer(runtime, sdl);
        auto& sprites = SpriteLibrary::Current();
        sprites.Register("Kit/panel_window",
                         PanelPicture({240, 232, 214, 255}, {120, 90, 60, 255}));
        sprites.Register("Kit/button_orange",
                         PanelPicture({250, 160, 40, 255}, {180, 90, 20, 255}));
        sprites.Register("Kit/bg_home", PanelPicture({90, 140, 200, 255}, {70, 120, 180, 255}));
        for (const char* name : {"Kit/panel_window", "Kit/button_orange"})
            sprites.SetBorder(name, {12, 12, 12, 12});
        Node* canvasNode = Node::Create("Canvas");
        canvasNode->AddComponent<Canvas>();
        auto box = [](Node* parent, const std::string& name, Vector2 pos, Vector2 size) {
            Node* n = Node::Create(name, parent);
            auto* rt = n->AddComponent<RectTransform>();
            rt->SetSizeDelta(size);
            rt->SetAnchoredPosition(pos);
            return n;
        };
        auto sliced = [&](Node* parent, const std::string& name, Vector2 pos, Vector2 size,
                          const char* sprite) {
            Node* n = box(parent, name, pos, size);
            auto* image = n->AddComponent<Image>();
            image->SetSprite(sprite, {48, 48});
            if (use & kSlices) image->SetType(Image::Type::Sliced);
            return n;
        };
        auto label = [&](Node* parent, const std::string& text, Vector2 size, int fontSize) {
            auto* t = box(parent, "Label", {0, 0}, size)->AddComponent<Text>();
            t->SetText(text);
            t->SetFontSize(fontSize);
            t->SetAlignment(TextAnchor::MiddleCenter);
            t->SetColor({1, 1, 1, 1});
            if (use & kOutlines) t->SetOutline({true, {0.2f, 0.1f, 0, 1}, {2, 2}});
            return t;
        };
        box(canvasNode, "Background", {0, 0}, {1136, 640})
            ->AddComponent<Image>()
            ->SetSprite("Kit/bg_home", {48, 48});
        Node* header = sliced(canvasNode, "Header", {0, 290}, {1136, 60}, "Kit/panel_window");
        label(header, "ホーム  ランク 42  スタミナ 120/120", {1000, 50}, 24);
        Node* banner = sliced(canvasNode, "Banner", {-240, 120}, {600, 220}, "Kit/panel_window");
        if (use & kMasks) banner->AddComponent<Mask>()->SetCornerRadius(24);
        for (int i = 0; i < 8; ++i) {
            Node* card = sliced(banner, "Card" + std::to_string(i), {-280.0f + i * 150, 0},
                                {140, 200}, "Kit/button_orange");
            label(card, "イベント" + std::to_string(i + 1), {130, 40}, 22);
        }
        Node* list = sliced(canvasNode, "List", {330, 40}, {420, 420}, "Kit/panel_window");
        if (use & kMasks) list->AddComponent<Mask>()->SetCornerRadius(16);
        for (int i = 0; i < 20; ++i) {
            Node* cell = sliced(list, "Cell" + std::to_string(i), {0, 180.0f - i * 64}, {400, 60},
                                "Kit/panel_window");
            auto* icon = box(cell, "Icon", {-170, 0}, {48, 48})->AddComponent<Image>();
            icon->SetSprite("Kit/button_orange", {48, 48});
            icon->SetColor({0.3f + 0.03f * i, 0.6f, 0.9f, 1});
            label(cell, "報酬 アイテム x" + std::to_string(i * 5), {300, 40}, 20);
        }
        auto* gauge = box(canvasNode, "Gauge", {-480, -60}, {120, 120})->AddComponent<Image>();
        gauge->SetSprite("Kit/button_orange", {48, 48});
        gauge->SetType(Image::Type::Filled);
        gauge->SetFillMethod(Image::FillMethod::Radial360);
        gauge->SetFillAmount(0.65f);
        Node* bar = sliced(canvasNode, "MenuBar", {0, -280}, {1136, 80}, "Kit/panel_window");
        for (int i = 0; i < 9; ++i) {
            Node* button = sliced(bar, "Button" + std::to_string(i), {-500.0f + i * 125, 0},
                                  {118, 68}, "Kit/button_orange");
            label(button, "メニュー", {110, 40}, 20);
        }
        runtime.Step(1.0f / 60);
    }
    Runtime runtime;
};

void BM_FrameKitScreenSdlSoftware(benchmark::State& state) {
    KitScreen screen(true, static_cast<int>(state.range(0)));
    for (auto _ : state) screen.runtime.Step(1.0f / 60);
    state.SetLabel("SDL software, offscreen");
}
void BM_FrameKitScreenNullRenderer(benchmark::State& state) {
    KitScreen screen(false);
    for (auto _ : state) screen.runtime.Step(1.0f / 60);
    state.SetLabel("null renderer");
}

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
// The argument: which of slices (1), masks (2) and outlines (4) the screen uses.
BENCHMARK(BM_FrameKitScreenSdlSoftware)
    ->Arg(KitScreen::kAll)
    ->Arg(0)
    ->Arg(KitScreen::kSlices)
    ->Arg(KitScreen::kMasks)
    ->Arg(KitScreen::kOutlines)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameKitScreenNullRenderer)->Unit(benchmark::kMillisecond);

}  // namespace
