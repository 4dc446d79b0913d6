// The post-processing stand-ins on a window's renderer: the frame is read back from the window's
// target, passed over and put back before it is shown; and a window without an accelerated
// renderer, drawn in memory. Needs a display (ctest runs it under xvfb-run as
// sdl_windowed_post_effects); skipped without one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenPostEffect.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

namespace {

class SdlWindowed : public ::testing::Test {
protected:
    void SetUp() override {
        const char* wanted = std::getenv("TARVIK_WINDOW_TESTS");
        const char* display = std::getenv("DISPLAY");
        if (!wanted || std::string(wanted) != "1" || !display || !*display)
            GTEST_SKIP() << "needs a display (TARVIK_WINDOW_TESTS=1 under xvfb-run)";
        unsetenv("SDL_VIDEODRIVER");
        engine::Screen::SetResolution(64, 32);
    }
    void TearDown() override { engine::Screen::SetResolution(1136, 640); }
    // A canvas with a green image over the whole screen.
    static void FillGreen() {
        engine::Node* canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::Node* image = engine::Node::Create("Image", canvas);
        image->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
        image->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(SdlWindowed, EffectsPassOverTheWindowsFrame) {
    auto& backend = engine::SdlBackend::For(rt.Get());
    engine::SdlBackendOptions options;
    options.headless = false;
    options.sound = false;
    ASSERT_TRUE(backend.Start(options));
    if (backend.Offscreen()) GTEST_SKIP() << "the display gave no window renderer";
    FillGreen();
    rt.StepFrames(2);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{0, 255, 0, 255}));

    struct Case {
        const char* name;
        engine::ScreenPostEffect::Pass pass;
        engine::Color color;
        float amount;
        engine::Color32 expected;
    };
    const Case cases[] = {
        {"flash in full",
         engine::ScreenPostEffect::Pass::Flash,
         {1, 1, 1, 1},
         1,
         {255, 255, 255, 255}},
        {"tint to nothing", engine::ScreenPostEffect::Pass::Tint, {1, 0, 0, 1}, 1, {0, 0, 0, 255}},
        {"off", engine::ScreenPostEffect::Pass::Flash, {1, 1, 1, 1}, 0, {0, 255, 0, 255}},
    };
    engine::Node* effectNode = engine::Node::Create("Effect");
    auto* effect = effectNode->AddComponent<engine::ScreenPostEffect>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        effect->pass = c.pass;
        effect->color = c.color;
        effect->amount = c.amount;
        rt.StepFrames(2);
        EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), c.expected);
    }
    // Turned off, the next frame is drawn as it was.
    effect->SetEnabled(false);
    rt.StepFrames(2);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{0, 255, 0, 255}));
}

// Where the window has no accelerated renderer (here: asked not to use one), the frame is drawn
// in memory by the software renderer, as offscreen, and shown in the window; effects pass over it.
TEST_F(SdlWindowed, AWindowWithoutAcceleratedRendererDrawsInMemory) {
    engine::SdlRendererOptions options;
    options.software = true;
    auto owned = std::make_unique<engine::SdlRenderer>(options);
    engine::SdlRenderer* renderer = owned.get();
    if (renderer->Offscreen()) GTEST_SKIP() << "the display gave no window";
    EXPECT_TRUE(renderer->DrawsInMemory());
    rt.Get().Service<engine::RenderSystem>().SetRenderer(std::move(owned));
    FillGreen();
    rt.StepFrames(2);
    EXPECT_EQ(renderer->ScreenPixel(32, 16), (engine::Color32{0, 255, 0, 255}));
    engine::Node* effectNode = engine::Node::Create("Effect");
    auto* effect = effectNode->AddComponent<engine::ScreenPostEffect>();
    effect->pass = engine::ScreenPostEffect::Pass::Flash;
    effect->color = {1, 1, 1, 1};
    effect->amount = 1;
    rt.StepFrames(2);
    EXPECT_EQ(renderer->ScreenPixel(32, 16), (engine::Color32{255, 255, 255, 255}));
    rt.Get().Service<engine::RenderSystem>().SetRenderer(nullptr);
}

}  // namespace
