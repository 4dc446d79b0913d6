// A runtime drawing with the SDL renderer on SDL's offscreen driver, and canvas-building helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

namespace tarvik_test {

// Colours the pixel checks compare with.
namespace colors {
inline constexpr engine::Color32 kBlack{0, 0, 0, 255};
inline constexpr engine::Color32 kWhite{255, 255, 255, 255};
inline constexpr engine::Color32 kRed{255, 0, 0, 255};
inline constexpr engine::Color32 kGreen{0, 255, 0, 255};
inline constexpr engine::Color32 kBlue{0, 0, 255, 255};
inline constexpr engine::Color32 kMagenta{255, 0, 255, 255};
}  // namespace colors

// The bytes of a file under the test assets' sdl folder.
inline std::vector<std::uint8_t> ReadSdlFixture(const std::string& name) {
    std::ifstream in(std::string(TARVIK_TEST_ASSETS) + "/sdl/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SdlScreen : public ::testing::Test {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 100;

    explicit SdlScreen(std::string fontPath = {}) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Screen::SetResolution(kWidth, kHeight);
        auto r = std::make_unique<engine::SdlRenderer>(
            engine::SdlRendererOptions{"test", true, std::move(fontPath)});
        renderer = r.get();
        rt.Get().Service<engine::RenderSystem>().SetRenderer(std::move(r));
    }
    ~SdlScreen() override {
        rt.Get().Service<engine::RenderSystem>().SetRenderer(nullptr);
        engine::Screen::SetResolution(1136, 640);
    }

    // A screen-space overlay canvas filling the screen.
    engine::Node* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        engine::Node* n = engine::Node::Create(name);
        auto* c = n->AddComponent<engine::Canvas>();
        c->SetSortingOrder(sortingOrder);
        return n;
    }
    // A node whose rectangle is (x, y, w, h) in screen pixels from the bottom left.
    static engine::Node* Place(engine::Node* parent, const std::string& name, float x, float y,
                               float w, float h) {
        engine::Node* n = engine::Node::Create(name, parent);
        auto* rt = n->GetOrAddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        return n;
    }
    // Relative to a parent placed with Place.
    static engine::Image* Fill(engine::Node* parent, const std::string& name, float x, float y,
                               float w, float h, engine::Color color) {
        auto* image = Place(parent, name, x, y, w, h)->AddComponent<engine::Image>();
        image->SetColor(color);
        return image;
    }
    engine::Color32 Pixel(int x, int y) const { return renderer->ScreenPixel(x, y); }
    void Draw() { rt.Step(); }

    LogCapture log;  // first: the renderer may log while it starts
    TestRuntime rt;
    engine::SdlRenderer* renderer = nullptr;
};

// Channel-wise comparison with a tolerance, readable in failures.
inline ::testing::AssertionResult Near(engine::Color32 got, engine::Color32 want, int tol = 3) {
    auto d = [](int a, int b) { return a > b ? a - b : b - a; };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ") want ("
           << int(want.r) << "," << int(want.g) << "," << int(want.b) << ")";
}

}  // namespace tarvik_test
