#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestRuntime.h"

namespace {

class SdlBackendTest : public ::testing::Test {
protected:
    SdlBackendTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Screen::SetResolution(64, 32);
    }
    ~SdlBackendTest() override { engine::Screen::SetResolution(1136, 640); }
    static engine::SdlBackendOptions Headless() {
        engine::SdlBackendOptions o;
        o.headless = true;
        o.sound = false;
        return o;
    }
    tarvik_test::TestRuntime rt;
};

TEST_F(SdlBackendTest, StartsOffscreenAndWritesScreenshotsOnRequestAndEveryNthFrame) {
    auto& backend = engine::SdlBackend::For(rt.Get());
    ASSERT_TRUE(backend.Start(Headless()));
    EXPECT_TRUE(backend.Offscreen());
    ASSERT_NE(backend.Renderer(), nullptr);
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* image = engine::Node::Create("Image", canvas);
    auto* rect = image->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    image->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});

    auto dir = rt.DataPath() / "every";
    backend.ScreenshotEvery(2, dir.string());
    rt.StepFrames(5);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_000002.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_000004.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frame_000003.png"));
    backend.ScreenshotEvery(0, {});
    rt.Step();
    EXPECT_FALSE(std::filesystem::exists(dir / "frame_000006.png"));

    auto now = rt.DataPath() / "now.png";
    ASSERT_TRUE(backend.TakeScreenshot(now.string()));
    EXPECT_GT(std::filesystem::file_size(now), 0u);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{0, 255, 0, 255}));

    // Replaced by another renderer: screenshots read that one's pixels.
    rt.Get().Service<engine::RenderSystem>().SetRenderer(nullptr);
    EXPECT_EQ(backend.Renderer(), nullptr);
    rt.Step();
    EXPECT_TRUE(backend.TakeScreenshot((rt.DataPath() / "null.png").string()));
}

TEST_F(SdlBackendTest, AScreenshotThatCannotBeWrittenIsAnErrorNotACrash) {
    tarvik_test::LogCapture log;
    auto& backend = engine::SdlBackend::For(rt.Get());
    ASSERT_TRUE(backend.Start(Headless()));
    rt.Step();
    auto blocked = rt.DataPath() / "file";
    { std::ofstream(blocked) << "x"; }
    EXPECT_FALSE(backend.TakeScreenshot((blocked / "shot.png").string()));
    EXPECT_TRUE(log.HasError("shot.png"));
}

}  // namespace
