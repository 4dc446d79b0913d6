#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/framework/screens/DialogFixture.h"

namespace {

// The shipped dialog drawn by the SDL renderer offscreen: its blocker dims what is behind.
class DialogDrawn : public ::testing::Test, public tarvik_test::DialogFixture {
protected:
    DialogDrawn() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Screen::SetResolution(320, 180);
        auto r =
            std::make_unique<engine::SdlRenderer>(engine::SdlRendererOptions{"test", true, {}});
        renderer = r.get();
        rt.Get().Service<engine::RenderSystem>().SetRenderer(std::move(r));
        engine::Node* cam = engine::Node::Create("Main Camera");
        cam->AddComponent<engine::Camera>()->backgroundColor = {1, 1, 1, 1};
    }
    ~DialogDrawn() override {
        rt.Get().Service<engine::RenderSystem>().SetRenderer(nullptr);
        engine::Screen::SetResolution(1136, 640);
    }
    engine::SdlRenderer* renderer;
};

TEST_F(DialogDrawn, BlockerAlphaBlendsOverTheBackground) {
    rt.Step();
    EXPECT_EQ(renderer->ScreenPixel(5, 5), (engine::Color32{255, 255, 255, 255}));
    auto* manager = Vornex::AlertDialogManager::Instance();
    manager->SetBlockerImageColor({0, 0, 0, 0.4f});
    Vornex::AlertDialog* alert = Load();
    ASSERT_NE(alert, nullptr);
    alert->Show();
    rt.StepFrames(30);
    // Black at 40 % over white, in a corner the dialog's window does not reach.
    engine::Color32 corner = renderer->ScreenPixel(5, 5);
    EXPECT_NEAR(corner.r, 153, 3);
    EXPECT_NEAR(corner.g, 153, 3);
    alert->Dismiss();
    rt.StepFrames(60);
    EXPECT_NEAR(renderer->ScreenPixel(5, 5).r, 255, 3);
}

}  // namespace
