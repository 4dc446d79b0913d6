/*
 * Runs the SDL backend without a window or sound and checks which frames are drawn, which become
 * picture files and what they show. An image anchored to the whole canvas gives the middle pixel a
 * known colour, so reading that pixel tells which state was last drawn. The backend is fetched
 * from the test's runtime and must be started before frames are stepped; stepping then carries out
 * the screenshots that were requested.
 */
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
    // SDL reads the driver variable when its video starts, so it has to be set before a test calls
    // Start. At 64 x 32 the middle of the screen is (32, 16), the pixel the tests read.
    SdlBackendTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Screen::SetResolution(64, 32);
    }
    // The resolution is static and would otherwise stay at 64 x 32 for the tests that follow in
    // this process.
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
    // With an interval of 2, frames 2 and 4 of these five are written and frame 3 is not.
    rt.StepFrames(5);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_000002.png"));
    EXPECT_TRUE(std::filesystem::exists(dir / "frame_000004.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frame_000003.png"));
    // Zero turns the interval off; the sixth frame would have been due next.
    backend.ScreenshotEvery(0, {});
    rt.Step();
    EXPECT_FALSE(std::filesystem::exists(dir / "frame_000006.png"));

    auto now = rt.DataPath() / "now.png";
    // Written during the call, with no further step needed.
    ASSERT_TRUE(backend.TakeScreenshot(now.string()));
    EXPECT_GT(std::filesystem::file_size(now), 0u);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{0, 255, 0, 255}));

    // Replaced by another renderer: screenshots read that one's pixels.
    rt.Get().Service<engine::RenderSystem>().SetRenderer(nullptr);
    // The swap leaves the backend with no SDL renderer to hand out, so Renderer() has to be
    // checked for null. Screenshots go on working.
    EXPECT_EQ(backend.Renderer(), nullptr);
    rt.Step();
    EXPECT_TRUE(backend.TakeScreenshot((rt.DataPath() / "null.png").string()));
}

// A run that wants a few pictures draws only their frames, and each picture is of the frame
// after it was asked for, with what stands then.
TEST_F(SdlBackendTest, DrawingOnlyForPicturesDrawsTheFramesAskedForAndShowsTheirState) {
    auto& backend = engine::SdlBackend::For(rt.Get());
    ASSERT_TRUE(backend.Start(Headless()));
    backend.DrawOnlyForPictures(true);
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* node = engine::Node::Create("Image", canvas);
    node->AddComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    auto* image = node->AddComponent<engine::Image>();
    image->SetColor({0, 1, 0, 1});
    rt.StepFrames(5);
    // The runtime stepped five times, yet nothing was drawn because no picture was pending.
    EXPECT_EQ(backend.Renderer()->FramesRendered(), 0);

    image->SetColor({1, 0, 0, 1});
    const auto first = rt.DataPath() / "first.png";
    const auto second = rt.DataPath() / "second.png";
    // Both requests wait for the same frame: one step draws once, writes two files and empties the
    // queue.
    backend.ScreenshotNextFrame(first.string());
    backend.ScreenshotNextFrame(second.string());
    EXPECT_EQ(backend.PendingScreenshots(), 2u);
    rt.Step();
    EXPECT_EQ(backend.Renderer()->FramesRendered(), 1);
    EXPECT_EQ(backend.PendingScreenshots(), 0u);
    EXPECT_GT(std::filesystem::file_size(first), 0u);
    EXPECT_GT(std::filesystem::file_size(second), 0u);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{255, 0, 0, 255}));

    // Later frames are not drawn: the last drawn one stays for read-back.
    image->SetColor({0, 0, 1, 1});
    rt.StepFrames(3);
    EXPECT_EQ(backend.Renderer()->FramesRendered(), 1);
    // The image is blue by now, but the pixels are still those of the frame drawn for the
    // pictures.
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(backend.FailedScreenshots(), 0);

    // Off again: every frame is drawn.
    backend.DrawOnlyForPictures(false);
    rt.StepFrames(2);
    // One frame drawn for the pictures plus these two.
    EXPECT_EQ(backend.Renderer()->FramesRendered(), 3);
    EXPECT_EQ(backend.Renderer()->ScreenPixel(32, 16), (engine::Color32{0, 0, 255, 255}));
}

TEST_F(SdlBackendTest, AScreenshotThatCannotBeWrittenIsAnErrorNotACrash) {
    tarvik_test::LogCapture log;
    auto& backend = engine::SdlBackend::For(rt.Get());
    ASSERT_TRUE(backend.Start(Headless()));
    rt.Step();
    // A plain file used as if it were a folder: nothing can be created beneath it, whatever rights
    // the test runs with.
    auto blocked = rt.DataPath() / "file";
    { std::ofstream(blocked) << "x"; }
    EXPECT_FALSE(backend.TakeScreenshot((blocked / "shot.png").string()));
    // The message has to name the picture, so a failed one can be found from the log.
    EXPECT_TRUE(log.HasError("shot.png"));
}

}  // namespace
