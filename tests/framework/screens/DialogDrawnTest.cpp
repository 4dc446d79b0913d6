#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// A screen drawn on an overlay canvas, as every screen's layout is: the blocker dims it and
// takes the taps that would reach it around the dialog's window.
TEST_F(DialogDrawn, TheBlockerCoversAnOverlayScreenAndTakesItsTaps) {
    engine::Node* screen = engine::Node::Create("Screen");
    screen->AddComponent<engine::Canvas>();
    screen->AddComponent<engine::GraphicRaycaster>();
    engine::Node* back = engine::Node::Create("Back", screen);
    auto* backRect = back->AddComponent<engine::RectTransform>();
    backRect->SetAnchors({0, 0}, {1, 1});
    backRect->SetSizeDelta({0, 0});
    back->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    engine::Node* corner = engine::Node::Create("CornerButton", screen);
    auto* rect = corner->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({30, 30});
    corner->AddComponent<engine::Image>()->SetColor({1, 1, 1, 1});
    int clicks = 0;
    engine::Connection clicked =
        corner->AddComponent<engine::Button>()->OnClick().AddListener([&clicks] { ++clicks; });
    rt.Step();
    input.Tap({10, 10});
    Play();
    ASSERT_EQ(clicks, 1);  // the screen takes taps while no dialog stands

    Vornex::AlertDialogManager::Instance()->SetBlockerImageColor({0, 0, 0, 0.4f});
    Vornex::AlertDialog* alert = Load();
    alert->AddPositiveButton("ok", 1)->Show();
    rt.StepFrames(30);
    EXPECT_NEAR(renderer->ScreenPixel(5, 5).r, 153, 3);
    input.Tap({10, 10});
    Play();
    EXPECT_EQ(clicks, 1);

    // While the dimming fades out after the last dialog, the screen takes taps again.
    Vornex::AlertDialogManager::Instance()->SetBlockerImageHideAnimationSeconds(1);
    alert->Dismiss();
    rt.StepFrames(3);
    ASSERT_TRUE(Vornex::AlertDialogManager::Instance()->BlockerImage()->Enabled());
    input.Tap({10, 10});
    Play();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
