/*
 * Exercises fades by stepping a test runtime and reading back what they leave behind: shader
 * properties, the number of cached assets and the alpha of a title. The texture tests put a
 * FadeTexture under a canvas and set its range directly or through a FadeManager on the same node.
 * The release tests take their fade driver from the shared screen fixture and count cached assets
 * around a fade-out. The title tests reuse the canvas and follow a tween through its delay, its
 * rise and its replacement by a second one.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/FadeTexture.h"
#include "framework/screens/HeaderTitleFadeTweenAnim.h"
#include "tests/framework/screens/ScreenFixture.h"

namespace {

using Vornex::FadeManager;
using Vornex::FadeTexture;

struct FadeTextureFixture : ::testing::Test {
    tarvik_test::TestRuntime rt;
    engine::Node* canvas = nullptr;

    FadeTextureFixture() {
        canvas = engine::Node::Create("Canvas");
        canvas->GetOrAddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    FadeTexture* MakeTexture(engine::Node* node) {
        node->GetOrAddComponent<engine::RectTransform>();
        return node->AddComponent<FadeTexture>();
    }
};

TEST_F(FadeTextureFixture, RangeDrivesTheShaderAndClearSwitchesTheGraphicOff) {
    FadeTexture* fade = MakeTexture(engine::Node::Create("Fade", canvas));
    struct Case {
        float range;
        bool enabled;
        float shaderRange;
    };
    // The expected shader value is 1.25 minus the range: 1 gives 0.25 and 0.01 gives 1.24. The
    // graphic is on for a range above 0 and off at 0 or below. A range is not clamped, so -0.2
    // reads back unchanged and gives 1.45.
    for (Case c : {Case{1, true, 0.25f}, Case{0.5f, true, 0.75f}, Case{0, false, 1.25f},
                   Case{0.01f, true, 1.24f}, Case{-0.2f, false, 1.45f}}) {
        fade->SetCutoutRange(c.range);
        EXPECT_EQ(fade->CutoutRange(), c.range);
        EXPECT_EQ(fade->Enabled(), c.enabled) << c.range;
        EXPECT_FLOAT_EQ(fade->GetMaterial()->GetFloat("_Range"), c.shaderRange) << c.range;
    }
    // The wipe goes to the driver's own material, not the one every graphic shares.
    EXPECT_NE(fade->GetMaterial(), engine::Graphic::DefaultMaterial());
    EXPECT_FALSE(engine::Graphic::DefaultMaterial()->HasProperty("_Range"));
}

TEST_F(FadeTextureFixture, StartHandsTheMaskAndColourToTheShader) {
    engine::Node* node = engine::Node::Create("Fade", canvas);
    FadeTexture* fade = MakeTexture(node);
    auto mask = std::make_shared<engine::Texture2D>(4, 4, "mask");
    fade->maskTexture = mask;
    fade->SetColor({0, 0, 0, 1});
    rt.Step();
    EXPECT_EQ(fade->GetMaterial()->GetTexture("_MaskTex"), mask);
    EXPECT_EQ(fade->GetMaterial()->GetColor("_Color"), (engine::Color{0, 0, 0, 1}));
}

TEST_F(FadeTextureFixture, TheManagerDrivesAFadeTextureFromCoveredToClear) {
    engine::Node* node = engine::Node::Create("Fade", canvas);
    FadeTexture* fade = MakeTexture(node);
    auto* manager = node->AddComponent<FadeManager>();
    // The driver was added to the node before the manager, which has to pick it up; without that
    // link the rest of the test would say nothing, hence the assert.
    ASSERT_EQ(manager->Driver(), fade);
    manager->fadeTime = 0.2f;
    FadeManager::SetCutoutRange(1);
    manager->cutoutRange = 1;
    EXPECT_TRUE(fade->Enabled());

    engine::TaskHandle h = manager->StartCoroutine(FadeManager::FadeIn());
    float last = 1;
    rt.RunUntil(
        [&] {
            // The wait condition doubles as a check on each pass: the range may stay where it was
            // but must not rise on its way from 1 to 0.
            EXPECT_LE(fade->CutoutRange(), last);
            last = fade->CutoutRange();
            return h.IsDone();
        },
        120);
    EXPECT_EQ(fade->CutoutRange(), 0.0f);
    EXPECT_FALSE(fade->Enabled());  // a clear screen takes taps again
    EXPECT_FLOAT_EQ(fade->GetMaterial()->GetFloat("_Range"), 1.25f);
}

// ---- the release at the end of a fade-out ----

struct FadeRelease : screens_test::ScreenFixture {
    std::string previousRoot = engine::Resources::Root();
    FadeRelease() { engine::Resources::SetRoot(std::string(TARVIK_TEST_ASSETS) + "/engine"); }
    ~FadeRelease() override { engine::Resources::SetRoot(previousRoot); }
};

TEST_F(FadeRelease, AFadeOutReleasesAssetsNothingHoldsOnceTheScreenIsCovered) {
    fadeManager->fadeTime = 0.1f;
    std::shared_ptr<engine::TextAsset> kept =
        engine::Resources::Load<engine::TextAsset>("Texts/hello");
    ASSERT_TRUE(kept);
    ASSERT_TRUE(engine::Resources::Load<engine::TextAsset>("Texts/config"));  // dropped at once
    // Both assets count although just one still has an owner: dropping the last outside pointer
    // does not by itself take an asset out of the cache.
    ASSERT_EQ(engine::Resources::CachedCount(), 2u);

    engine::TaskHandle h = Manager().StartCoroutine(FadeManager::FadeOut());
    // Waits for full cover first and for the end of the task second, because the range can reach 1
    // before the task has finished its work.
    rt.RunUntil([&] { return h.IsDone() || fade->range >= 1.0f; }, 120);
    rt.RunUntil([&] { return h.IsDone(); }, 120);
    EXPECT_EQ(fade->range, 1.0f);
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);  // the held one stays
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Texts/hello"), kept);
}

TEST_F(FadeRelease, NothingIsReleasedWhileTheFadeIsStillCovering) {
    fadeManager->fadeTime = 0.5f;
    ASSERT_TRUE(engine::Resources::Load<engine::TextAsset>("Texts/hello"));
    engine::TaskHandle h = Manager().StartCoroutine(FadeManager::FadeOut());
    // Five frames at 60 a second are about 0.083 s of a 0.5 s fade, so the screen is still partly
    // visible and the asset nobody holds must still be cached.
    rt.StepFrames(5);
    ASSERT_TRUE(h.IsRunning());
    EXPECT_LT(fade->range, 1.0f);
    EXPECT_EQ(engine::Resources::CachedCount(), 1u);
    rt.RunUntil([&] { return h.IsDone(); }, 120);
    EXPECT_EQ(engine::Resources::CachedCount(), 0u);
}

// ---- header title ----

struct HeaderTitle : FadeTextureFixture {
    engine::Text* label = nullptr;
    Vornex::HeaderTitleFadeTweenAnim* anim = nullptr;
    HeaderTitle() {
        engine::Node* node = engine::Node::Create("Title", canvas);
        node->GetOrAddComponent<engine::RectTransform>();
        label = node->AddComponent<engine::Text>();
        anim = node->AddComponent<Vornex::HeaderTitleFadeTweenAnim>();
    }
    // Valid only after the first ChangeTextAndFadeInAnim, since canvasGroup is null until then.
    float Alpha() const { return anim->canvasGroup->Alpha(); }
};

TEST_F(HeaderTitle, TheTextShowsAtOnceAndFadesInAfterItsDelay) {
    EXPECT_EQ(anim->canvasGroup, nullptr);
    anim->ChangeTextAndFadeInAnim("ホーム");
    ASSERT_NE(anim->canvasGroup, nullptr);  // added on first use
    EXPECT_EQ(label->GetText(), "ホーム");
    EXPECT_EQ(Alpha(), 0.0f);
    rt.StepFrames(5);  // within the 0.1 s delay
    EXPECT_EQ(Alpha(), 0.0f);
    // Fifteen frames in total make 0.25 s, past the delay but short of the end. The ten after that
    // bring it to about 0.42 s, when the fade must be over.
    rt.StepFrames(10);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    rt.StepFrames(10);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(label->GetNode()->GetComponents<engine::CanvasGroup>().size(), 1u);
}

TEST_F(HeaderTitle, ASecondChangeCutsTheFirstFadeOffWithoutJumpingToFullAlpha) {
    anim->ChangeTextAndFadeInAnim("A");
    rt.StepFrames(12);  // 0.2 s: half way in
    const float midway = Alpha();
    ASSERT_GT(midway, 0.0f);
    ASSERT_LT(midway, 1.0f);
    // Holding the first tween here lets the test query it after the second change has put another
    // in currentPlayTween.
    std::shared_ptr<engine::Tween> first = anim->currentPlayTween;

    anim->ChangeTextAndFadeInAnim("B");
    // Inactive yet not complete means the tween was cut off; completing it would have taken the
    // alpha to 1 first.
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->IsComplete());
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(label->GetText(), "B");
    rt.Step();
    EXPECT_EQ(Alpha(), 0.0f);  // the new fade waits out its delay from 0
    rt.StepFrames(30);
    EXPECT_EQ(Alpha(), 1.0f);
}

TEST_F(HeaderTitle, ALabelMissingFromTheNodeIsALayoutError) {
    engine::Node* bare = engine::Node::Create("Bare", canvas);
    auto* lonely = bare->AddComponent<Vornex::HeaderTitleFadeTweenAnim>();
    EXPECT_THROW(lonely->ChangeTextAndFadeInAnim("x"), std::logic_error);
}

}  // namespace
