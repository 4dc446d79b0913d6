/*
 * Runs a blur control that takes one picture of the screen and feeds it, with strength values, to
 * the material of an image on the canvas. The test checks the first frame, then pushes the
 * progress past 1 and makes sure that the picture is kept.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/ui/blur/RadiationBlurControl.h"
#include "tests/support/TestRuntime.h"

using engine::Node;
using Vornex::ImageEffects::RadiationBlurControl;

namespace {

TEST(RadiationBlurControl, CapturesTheScreenOnceAndDrivesTheCanvasImageMaterial) {
    tarvik_test::TestRuntime rt;
    engine::Screen::SetResolution(64, 32);
    Node* canvas = Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* image = Node::Create("Blur", canvas)->AddComponent<engine::Image>();
    auto material = std::make_shared<engine::Material>("Custom/RadiationBlur");
    image->SetMaterial(material);
    // The control is given no material; it has to find the one on the canvas image by itself.
    auto* blur = Node::Create("BlurControl")->AddComponent<RadiationBlurControl>();

    rt.Step();
    ASSERT_EQ(blur->material, material);
    EXPECT_FLOAT_EQ(material->GetFloat("fExposure"), 0.35f);
    ASSERT_NE(blur->rendTexture, nullptr);  // taken at the end of the first frame
    EXPECT_EQ(blur->rendTexture->Width(), 64);
    EXPECT_EQ(blur->rendTexture->ApplyCount(), 1);
    EXPECT_EQ(material->GetTexture("tDiffuse"), blur->rendTexture);
    EXPECT_EQ(material->MainTexture(), blur->rendTexture);
    auto shot = blur->rendTexture;

    // Density is 4 * 1.2 = 4.8, held at 4, while blurValue keeps the 4.8. Exposure is not held:
    // 0.35 + 0.8 * 1.2 = 1.31.
    blur->progress = 1.2f;  // an animation overshoot
    rt.StepFrames(2);
    EXPECT_FLOAT_EQ(material->GetFloat("fDensity"), 4);
    EXPECT_NEAR(material->GetFloat("fExposure"), 1.31f, 1e-5);
    EXPECT_FLOAT_EQ(blur->blurValue, 4.8f);
    EXPECT_EQ(blur->rendTexture, shot);  // never captured again
    // The resolution is set through a static call, so tests that run later do not inherit 64x32.
    engine::Screen::SetResolution(1280, 720);
}

}  // namespace
