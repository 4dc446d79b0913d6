/*
 * Checks two full-screen blurs by reading the log of image copies that Graphics records. In the
 * first, ScreenBlurControl turns one blur value into size, iterations and downsampling each frame,
 * and ScreenBlur on the camera turns those into a chain of passes. In the second,
 * MaterialRadiationBlur writes its progress into a material, and a hook on the camera draws
 * through that material while there is something to blur. Most tests step once to get past the
 * first run, clear the log and step again, so that the log holds a single frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "framework/ui/blur/MaterialRadiationBlur.h"
#include "framework/ui/blur/MaterialRadiationBlurCameraHook.h"
#include "framework/ui/blur/ScreenBlur.h"
#include "framework/ui/blur/ScreenBlurControl.h"
#include "tests/support/TestRuntime.h"

using namespace Vornex::ImageEffects;
using engine::Graphics;
using engine::Node;

namespace {

class ScreenBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(1280, 720);
        // The log is static and still holds the copies of earlier tests.
        Graphics::ClearBlits();
        Node* camNode = Node::Create("Camera");
        camera = camNode->AddComponent<engine::Camera>();
        blur = camNode->AddComponent<ScreenBlur>();
        blur->blurShader = "Hidden/FastBlur";
        control = Node::Create("BlurControl")->AddComponent<ScreenBlurControl>();
        control->cam = camera;
    }
    // The support flag is static as well, and one test turns it off; left that way it would switch
    // off the effects in the tests after it.
    void TearDown() override { PostEffectsBase::SetDeviceSupportsImageEffects(true); }

    tarvik_test::TestRuntime rt;
    engine::Camera* camera = nullptr;
    ScreenBlur* blur = nullptr;
    ScreenBlurControl* control = nullptr;
};

TEST_F(ScreenBlurTest, ControlDerivesSizeIterationsAndDownsampleFromTheValue) {
    // Size is 6 * value and the iterations are 12 * value. Downsampling is 3 * value cut to a
    // whole number, so 0.25 gives 0.75 and then 0, and it stays 0 when isDownSample is off.
    struct Case {
        float value;
        bool downSample;
        float size;
        int iterations;
        int downsample;
    };
    const Case cases[] = {
        {1.0f, true, 6.0f, 12, 3},
        {1.0f, false, 6.0f, 12, 0},
        {0.25f, true, 1.5f, 3, 0},
        {0.0f, true, 0.0f, 0, 0},
    };
    // The control zeroes the blur when it first runs, so that frame is spent before the cases.
    rt.Step();
    for (const Case& c : cases) {
        blur->blurValue = c.value;
        blur->isDownSample = c.downSample;
        rt.Step();
        EXPECT_FLOAT_EQ(blur->blurSize(), c.size) << c.value;
        EXPECT_EQ(blur->blurIterations(), c.iterations) << c.value;
        EXPECT_EQ(blur->downsample(), c.downsample) << c.value;
    }
}

TEST_F(ScreenBlurTest, ControlZeroesTheBlurWhenItFirstRuns) {
    // Values that differ from zero, so the check can tell a reset from fields that were never set.
    blur->set_blurSize(9);
    blur->set_blurIterations(9);
    blur->set_downsample(2);
    control->SetEnabled(false);
    control->SetEnabled(true);
    rt.Step();
    EXPECT_EQ(blur->blurIterations(), 0);
    EXPECT_EQ(blur->downsample(), 0);
}

TEST_F(ScreenBlurTest, ZeroValueCopiesTheImageUnchanged) {
    rt.Step();
    Graphics::ClearBlits();
    rt.Step();
    // With no iterations there is one plain copy at full size and no downsampling pass.
    ASSERT_EQ(Graphics::Blits().size(), 1u);
    const auto& only = Graphics::Blits()[0];
    EXPECT_EQ(only.material, nullptr);
    EXPECT_EQ(only.destination, "");
    EXPECT_EQ(only.sourceWidth, 1280);
}

TEST_F(ScreenBlurTest, BlurDownsamplesThenRunsTwoPassesPerIteration) {
    blur->blurValue = 1.0f / 6.0f;  // size 1, two iterations
    blur->isDownSample = false;
    rt.Step();
    // The control would write 0 over this in its next step, so it has run once already and is
    // switched off before the frame that counts.
    blur->set_downsample(1);  // set after the control's step below
    control->SetEnabled(false);
    Graphics::ClearBlits();
    rt.Step();

    const auto& blits = Graphics::Blits();
    // One downsampling pass, two passes for each of the two iterations, and one copy to the
    // output: six in all.
    ASSERT_EQ(blits.size(), 1u + 2 * 2 + 1);
    // Downsample pass into a half-size target.
    EXPECT_EQ(blits[0].pass, 0);
    EXPECT_EQ(blits[0].destWidth, 640);
    EXPECT_EQ(blits[0].destHeight, 360);
    // One level of downsampling halves the picture, and the spread is halved with it to look the
    // same: 1 * 0.5 = 0.5 here.
    const float widthMod = 0.5f;
    engine::Vector4 p0 = blits[0].material->GetVector("_Parameter");
    EXPECT_FLOAT_EQ(p0.x, blur->blurSize() * widthMod);
    EXPECT_FLOAT_EQ(p0.y, -blur->blurSize() * widthMod);
    // Sgx passes are 3 and 4; the spread grows by one per iteration.
    for (int i = 0; i < 2; ++i) {
        const auto& v = blits[1 + 2 * i];
        const auto& h = blits[2 + 2 * i];
        EXPECT_EQ(v.pass, 3);
        EXPECT_EQ(h.pass, 4);
        // The spread is 0.5 in the first iteration and 1.5 in the second. Each log entry has to
        // give the values of its own copy, not the last ones set on the material.
        EXPECT_FLOAT_EQ(v.material->GetVector("_Parameter").x, blur->blurSize() * widthMod + i);
        EXPECT_FLOAT_EQ(h.material->GetVector("_Parameter").y, -blur->blurSize() * widthMod - i);
        EXPECT_EQ(v.destWidth, 640);
    }
    EXPECT_EQ(blits.back().destination, "");
    EXPECT_EQ(blits.back().material, nullptr);
    // Every temporary target is given back within the frame.
    EXPECT_EQ(engine::RenderTexture::ActiveTemporaryCount(), 0);
}

TEST_F(ScreenBlurTest, StandardGaussUsesPassesOneAndTwo) {
    blur->blurType = ScreenBlur::BlurType::StandardGauss;
    // 12 * 0.1 = 1.2 is cut to one iteration, which makes four copies: downsample, two blur
    // passes, output.
    blur->blurValue = 0.1f;  // size 0.6, one iteration
    rt.Step();
    Graphics::ClearBlits();
    rt.Step();
    ASSERT_EQ(Graphics::Blits().size(), 4u);
    EXPECT_EQ(Graphics::Blits()[1].pass, 1);
    EXPECT_EQ(Graphics::Blits()[2].pass, 2);
}

TEST_F(ScreenBlurTest, NegativeDownsampleIsTreatedAsNone) {
    blur->blurValue = 0.1f;
    rt.Step();
    control->SetEnabled(false);
    // Set with the control off, which would otherwise replace it with a value of its own. The
    // first pass then keeps the full width of 1280.
    blur->set_downsample(-3);
    Graphics::ClearBlits();
    rt.Step();
    ASSERT_FALSE(Graphics::Blits().empty());
    EXPECT_EQ(Graphics::Blits()[0].destWidth, 1280);
}

TEST_F(ScreenBlurTest, UnsupportedDeviceSwitchesTheBlurOffAndPassesTheImage) {
    tarvik_test::LogCapture log;
    // Turned off before the first frame, so the effect finds out when it first runs, logs a
    // warning and disables itself.
    PostEffectsBase::SetDeviceSupportsImageEffects(false);
    blur->blurValue = 1;
    rt.Step();
    EXPECT_FALSE(blur->Enabled());
    EXPECT_FALSE(log.Warnings().empty());
    Graphics::ClearBlits();
    rt.Step();
    // A switched-off effect is not called: the camera has no effect left.
    EXPECT_TRUE(Graphics::Blits().empty());
}

TEST_F(ScreenBlurTest, DisablingDestroysTheMaterial) {
    blur->blurValue = 0.5f;
    rt.Step();
    ASSERT_NE(blur->blurMaterial(), nullptr);
    EXPECT_EQ(blur->blurMaterial()->ShaderName(), "Hidden/FastBlur");
    blur->SetEnabled(false);
    // The material goes at once, without a frame in between, and asking for it does not create a
    // new one while the effect is off.
    EXPECT_EQ(blur->blurMaterial(), nullptr);
}

// The blur and the camera hook sit on different nodes and are not linked here; the hook has to
// find the blur, and so the material, in its first frame.
class RadiationBlurTest : public ::testing::Test {
protected:
    void SetUp() override {
        Graphics::ClearBlits();
        material = std::make_shared<engine::Material>("Custom/RadiationBlur");
        blur = Node::Create("Blur")->AddComponent<MaterialRadiationBlur>();
        // Assigned before the first frame, in which the blur writes its starting values into it.
        blur->material = material;
        Node* camNode = Node::Create("Camera");
        camNode->AddComponent<engine::Camera>();
        hook = camNode->AddComponent<MaterialRadiationBlurCameraHook>();
    }
    tarvik_test::TestRuntime rt;
    std::shared_ptr<engine::Material> material;
    MaterialRadiationBlur* blur = nullptr;
    MaterialRadiationBlurCameraHook* hook = nullptr;
};

TEST_F(RadiationBlurTest, StartValuesAndDensityExposureFollowProgress) {
    rt.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("fDensity"), 0);
    EXPECT_FLOAT_EQ(material->GetFloat("fExposure"), 0.35f);
    EXPECT_EQ(material->GetMainColor(), engine::Color::White());
    EXPECT_EQ(hook->material, material);

    // Density is 4 * progress and exposure 0.35 + 0.8 * progress, so 0.5 gives 2 and 0.75.
    blur->progress = 0.5f;
    rt.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("fDensity"), 2);
    EXPECT_FLOAT_EQ(material->GetFloat("fExposure"), 0.75f);

    // An animation overshoot: the density stays at its limit.
    blur->progress = 1.2f;
    // The field is written directly, past the clamp in SetProgress, which is how a value of 1.2
    // gets here. Density is capped at 4, exposure runs on to 0.35 + 0.96 = 1.31.
    rt.Step();
    EXPECT_FLOAT_EQ(material->GetFloat("fDensity"), 4);
    EXPECT_NEAR(material->GetFloat("fExposure"), 1.31f, 1e-5);
}

TEST_F(RadiationBlurTest, SetProgressClamps) {
    blur->SetProgress(-0.5f);
    EXPECT_EQ(blur->progress, 0);
    blur->SetProgress(3);
    EXPECT_EQ(blur->progress, 1);
    blur->SetProgress(0.3f);
    EXPECT_FLOAT_EQ(blur->progress, 0.3f);
}

TEST_F(RadiationBlurTest, HookCopiesThroughTheMaterialOnlyWhileBlurring) {
    rt.Step();
    Graphics::ClearBlits();
    rt.Step();
    ASSERT_EQ(Graphics::Blits().size(), 1u);
    EXPECT_EQ(Graphics::Blits()[0].material, nullptr);

    blur->SetProgress(0.25f);
    // One frame carries the new progress into the material; the copy that is checked comes from
    // the frame after it.
    rt.Step();
    Graphics::ClearBlits();
    rt.Step();
    ASSERT_EQ(Graphics::Blits().size(), 1u);
    ASSERT_NE(Graphics::Blits()[0].material, nullptr);
    EXPECT_EQ(Graphics::Blits()[0].pass, -1);
    EXPECT_FLOAT_EQ(Graphics::Blits()[0].material->GetFloat("fDensity"), 1);
}

TEST(RadiationBlurHook, WithoutABlurInTheScenePassesTheImage) {
    tarvik_test::TestRuntime rt;
    Graphics::ClearBlits();
    Node* camNode = Node::Create("Camera");
    camNode->AddComponent<engine::Camera>();
    camNode->AddComponent<MaterialRadiationBlurCameraHook>();
    rt.StepFrames(2);
    // One copy for each of the two frames: without a blur to find, the hook still has to hand the
    // picture on.
    ASSERT_EQ(Graphics::Blits().size(), 2u);
    EXPECT_EQ(Graphics::Blits()[1].material, nullptr);
}

}  // namespace
