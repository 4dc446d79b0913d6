// The drawn stage: stands, faces, the speaker's highlight, the background and its transition,
// character tweens, screen and image effects, and the music level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scenario/AdvStoryCharacter.h"
#include "framework/scenario/CustomImageEffect.h"
#include "framework/scenario/TarvikAdvAnimation.h"
#include "framework/scenario/TarvikAdvAudioManager.h"
#include "framework/scenario/TarvikAdvCharacterFaceChanger.h"
#include "framework/scenario/TarvikAdvGraphicManager.h"
#include "framework/scenario/TarvikAdvImageEffectManager.h"
#include "framework/scenario/TarvikAdvScreenEffectManager.h"
#include "tests/framework/scenario/ScenarioFixture.h"

namespace {

using namespace tarvik_test;
namespace sc = Vornex::Scenario;

const AdvRow kEnd{"EndScenario", "", {}};
const AdvRow kPause{"Text", "Input", {}, "…"};

// A stage with the drawing parts of the Story screen: background, transition cover, screen
// cover and the parts that shake.
struct DrawnStage : ScenarioStage {
    engine::Image* background = nullptr;
    engine::Image* fadeCover = nullptr;
    engine::Image* screenCover = nullptr;

    void StartDrawn(const std::vector<AdvRow>& rows) {
        Album(rows);
        Build();
        background = engine::Node::Create("Background", root)->AddComponent<engine::Image>();
        fadeCover = engine::Node::Create("FadeTexture", root)->AddComponent<engine::Image>();
        screenCover = engine::Node::Create("ScreenEffect", root)->AddComponent<engine::Image>();
        screenCover->SetColor({0, 0, 0, 0});
        // The engine finds its managers when it starts: reach them on its node until then.
        auto* g = engine->GetComponent<sc::TarvikAdvGraphicManager>();
        g->backgroundImage = background;
        g->fadeTexture = fadeCover;
        auto* fx = engine->GetComponent<sc::TarvikAdvScreenEffectManager>();
        fx->screenEffectImage = screenCover;
        fx->shakeObjectList = {engine::Ref<engine::Node>(background->GetNode()),
                               engine::Ref<engine::Node>(layerRoot)};
        rt.StepFrames(16);
    }
    sc::AdvCharacterStand* Stand(const std::string& name) {
        return engine->GraphicManager()->FindStand(name);
    }
    engine::Node* Node(const std::string& name) {
        sc::AdvCharacterStand* s = Stand(name);
        return s ? s->GetNode() : nullptr;
    }
    engine::Image* Body(const std::string& name) {
        return Node(name)->Find("Chr")->GetComponent<engine::Image>();
    }
};

std::vector<bool> Shown(engine::Node* parent) {
    std::vector<bool> out;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        out.push_back(parent->GetChild(i)->ActiveSelf());
    return out;
}

TEST(ScenarioStage, StandsStartDimmedAndTheSpeakerBrightensOverAQuarterSecond) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero", "Right", "rival"}, "", "room"},
                  {"Text", "Input", {}, "a", "rival"},
                  {"Text", "Input", {"", "", "", "", "", "keep"}, "b", "hero"},
                  kEnd});
    // Made visible, both start in the listener's grey; the first line's speaker then brightens.
    EXPECT_NEAR(s.Body("hero")->GetColor().r, 0.25f, 0.01f);
    s.Seconds(0.3f);
    EXPECT_NEAR(s.Body("rival")->GetColor().r, 1.0f, 0.01f);
    EXPECT_NEAR(s.Body("hero")->GetColor().r, 0.25f, 0.01f);
    engine::Node* left = s.engine->GraphicManager()->FindLayer("Left");
    engine::Node* right = s.engine->GraphicManager()->FindLayer("Right");
    EXPECT_GT(right->GetSiblingIndex(), left->GetSiblingIndex());
    s.Tap();
    s.Seconds(0.1f);  // halfway: between the two colours
    const float mid = s.Body("hero")->GetColor().r;
    EXPECT_GT(mid, 0.3f);
    EXPECT_LT(mid, 0.99f);
    s.Seconds(0.2f);
    EXPECT_NEAR(s.Body("hero")->GetColor().r, 1.0f, 0.01f);
    EXPECT_NEAR(s.Body("rival")->GetColor().r, 0.25f, 0.01f);
    // Kept in place: the speaker stays at its own layer's index.
    EXPECT_EQ(left->GetSiblingIndex(), 0);
}

TEST(ScenarioStage, TheHighlightLeavesHiddenStandsAndBringsFadedOnesBackToFullAlpha) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero", "Right", "rival"}, "", "room"},
                  {"FadeTo", "UntilTheEnd", {"0.5", "0.1", "0", "Linear"}, "", "hero"},
                  {"Hide", "", {}, "", "rival"},
                  {"Text", "Input", {}, "a", "nobody"},
                  kEnd});
    const engine::Color hidden = s.Body("rival")->GetColor();
    s.Seconds(0.5f);
    // Nobody on stage speaks: every shown stand is dimmed, at full alpha again.
    EXPECT_NEAR(s.Body("hero")->GetColor().a, 1.0f, 0.01f);
    EXPECT_NEAR(s.Body("hero")->GetColor().r, 0.25f, 0.01f);
    EXPECT_EQ(s.Body("rival")->GetColor().r, hidden.r);
}

TEST(ScenarioStage, FacesShowOneVariantAndTypeZeroHidesThemAll) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero"}, "", "room"},
                  {"ChangeFace", "", {"0", "2"}, "", "hero"},
                  kPause,
                  {"ChangeFace", "", {"3", "1"}, "", "hero"},
                  kPause,
                  kEnd});
    EXPECT_EQ(Shown(s.Node("hero")->Find("Eye")), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(s.Node("hero")->Find("Mouth")), (std::vector<bool>{false, true, false}));
    s.Seconds(0.2f);
    s.Tap();
    EXPECT_EQ(Shown(s.Node("hero")->Find("Eye")), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Shown(s.Node("hero")->Find("Mouth")), (std::vector<bool>{true, false, false}));
}

TEST(ScenarioStage, AFaceOfFewerVariantsTouchesOnlyTheOnesItHas) {
    TestRuntime rt;
    engine::Node* root = engine::Node::Create("chr");
    engine::Node* eye = engine::Node::Create("Eye", root);
    engine::Node::Create("1", eye);
    engine::Node* mouth = engine::Node::Create("Mouth", root);
    engine::Node::Create("1", mouth);
    engine::Node::Create("2", mouth);
    auto* face = root->AddComponent<sc::TarvikAdvCharacterFaceChanger>();
    face->Initialize();
    ASSERT_TRUE(face->IsPermitted());
    face->ChangeFace(3, 2);
    EXPECT_EQ(Shown(eye), (std::vector<bool>{false}));
    EXPECT_EQ(Shown(mouth), (std::vector<bool>{false, true}));
    // Without a mouth the face never changes.
    engine::Node* plain = engine::Node::Create("plain");
    engine::Node* onlyEye = engine::Node::Create("Eye", plain);
    engine::Node::Create("1", onlyEye);
    auto* still = plain->AddComponent<sc::TarvikAdvCharacterFaceChanger>();
    still->Initialize();
    EXPECT_FALSE(still->IsPermitted());
    still->ChangeFace(2, 2);
    EXPECT_TRUE(onlyEye->GetChild(0)->ActiveSelf());
}

TEST(ScenarioStage, ALayerTakesOneCharacterAndRemovalFindsItsTarget) {
    struct Case {
        const char* name;
        AdvRow remove;
        bool heroStays;
    } cases[] = {
        {"layer only", {"RemoveCharacter", "", {"Left"}}, false},
        {"character only", {"RemoveCharacter", "", {""}, "", "hero"}, false},
        {"neither", {"RemoveCharacter", "", {""}}, true},
        {"wrong layer", {"RemoveCharacter", "", {"Right"}, "", "hero"}, true},
    };
    for (const Case& c : cases) {
        DrawnStage s;
        s.StartDrawn({{"StartScenario", "", {"Left", "hero"}, "", "room"},
                      {"AddCharacter", "", {"Left", ""}, "", "rival"},
                      c.remove,
                      // The freed layer takes a newcomer in the same frame.
                      {"AddCharacter", "", {"Left", ""}, "", "rival"},
                      kPause,
                      kEnd});
        EXPECT_EQ(s.Stand("hero") != nullptr, c.heroStays) << c.name;
        EXPECT_EQ(s.Stand("rival") != nullptr, !c.heroStays) << c.name;
        EXPECT_EQ(s.engine->GraphicManager()->FindLayer("Left")->ChildCount(), 1u) << c.name;
    }
}

TEST(ScenarioStage, TheBackgroundTransitionSwapsHalfwayAndMovesOnAtItsEnd) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {}, "", "room"},
                  {"ChangeBackground", "Input", {"street", "2", "1", "1", "1"}},
                  kPause,
                  kEnd});
    auto* g = s.engine->GraphicManager();
    EXPECT_EQ(s.fadeCover->GetColor().r, 1.0f);  // tinted white
    s.Seconds(0.9f);
    EXPECT_EQ(g->CurrentBackground(), "room");
    EXPECT_GT(s.fadeCover->FillAmount(), 0.7f);
    s.Seconds(0.2f);
    EXPECT_EQ(g->CurrentBackground(), "street");
    EXPECT_EQ(s.Line(), 1);
    s.Seconds(1.0f);
    EXPECT_EQ(s.Line(), 2);
    EXPECT_FALSE(s.fadeCover->GetNode()->ActiveSelf());
}

TEST(ScenarioStage, AMissingBackgroundOrCharacterLogsOnceAndTheScenarioGoesOn) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "nobody"}, "", "room"},
                  {"ChangeBackground", "", {"nowhere"}},
                  {"AddCharacter", "", {"Right", ""}, "", "ghost"},
                  kEnd});
    s.Seconds(0.5f);
    EXPECT_TRUE(s.Ended());
    EXPECT_TRUE(s.engine->GraphicManager()->Stands().empty());
    // "room" names a picture the kit lacks: the placeholder, said once.
    EXPECT_EQ(s.background->Sprite(), "Kit/missing");
    auto warned = [&](const std::string& what) {
        const auto w = s.log.Warnings();
        return std::count_if(w.begin(), w.end(), [&](const std::string& l) {
            return l.find(what) != std::string::npos;
        });
    };
    EXPECT_EQ(warned("\"room\""), 1);
    EXPECT_EQ(warned("\"nowhere\""), 1);
    EXPECT_EQ(warned("\"ghost\""), 1);
    EXPECT_EQ(warned("\"nobody\""), 1);
}

TEST(ScenarioAnimations, RelativeMovesAddUpAndJumpsLandWhereTheyStarted) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero"}, "", "room"},
                  {"MoveXBy", "NoWait", {"100", "0.2", "0", "Linear"}, "", "hero"},
                  {"MoveXBy", "UntilTheEnd", {"100", "0.2", "0", "Linear"}, "", "hero"},
                  {"Jump", "NoWait", {"50", "0.5", "0", "Linear"}, "", "hero"},
                  kPause,
                  kEnd});
    s.Seconds(0.4f);
    EXPECT_NEAR(s.Node("hero")->LocalPosition().x, 200, 0.01f);
    s.Seconds(0.05f);
    EXPECT_GT(s.Node("hero")->LocalPosition().y, 10);  // in the air
    s.Seconds(0.5f);
    EXPECT_NEAR(s.Node("hero")->LocalPosition().y, 0, 0.01f);
    EXPECT_NEAR(s.Node("hero")->LocalPosition().x, 200, 0.01f);
}

TEST(ScenarioAnimations, FadeToTakesTheBodyDownAndTheFaceUpFromNothing) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero"}, "", "room"},
                  {"FadeTo", "Input", {"0.5", "1", "0", "Linear"}, "", "hero"},
                  kEnd});
    engine::Image* eye = s.Node("hero")->Find("Eye/1")->GetComponent<engine::Image>();
    s.Seconds(0.5f);
    EXPECT_NEAR(s.Body("hero")->GetColor().a, 0.75f, 0.05f);
    EXPECT_NEAR(eye->GetColor().a, 0.25f, 0.05f);
    s.Seconds(0.6f);
    EXPECT_NEAR(s.Body("hero")->GetColor().a, 0.5f, 0.01f);
    EXPECT_NEAR(eye->GetColor().a, 0.5f, 0.01f);
    EXPECT_EQ(s.Line(), 1);  // "Input": the fade's end does not move on
}

TEST(ScenarioAnimations, TurnsGoTheShortWayOrExactlyAsFarAsAsked) {
    DrawnStage s;
    s.StartDrawn({{"StartScenario", "", {"Left", "hero", "Right", "rival"}, "", "room"},
                  {"RotateBy", "NoWait", {"360", "1", "0", "Linear"}, "", "hero"},
                  {"RotateTo", "NoWait", {"360", "1", "0", "Linear"}, "", "rival"},
                  kPause,
                  kEnd});
    auto turned = [](engine::Node* n) {
        const float z = std::fmod(n->LocalEulerAngles().z + 360, 360);
        return std::min(z, 360 - z);  // how far from upright
    };
    s.Seconds(0.45f);
    EXPECT_GT(turned(s.Node("hero")), 120);    // on its way round
    EXPECT_LT(turned(s.Node("rival")), 0.5f);  // already there: it does not move
    s.Seconds(0.7f);
    EXPECT_LT(turned(s.Node("hero")), 0.5f);  // one whole turn
}

TEST(ScenarioAnimations, EaseNamesAreExactOrTheirNumbers) {
    struct Case {
        const char* text;
        engine::Ease ease;
    } cases[] = {{"Linear", engine::Ease::Linear}, {"1", engine::Ease::Linear},
                 {"linear", engine::Ease::Unset},  {"OutSine", engine::Ease::OutSine},
                 {"35", engine::Ease::InOutFlash}, {"", engine::Ease::Unset}};
    TestRuntime rt;
    for (const Case& c : cases)
        EXPECT_EQ(sc::TarvikAdvAnimation::StringToEase(c.text), c.ease) << c.text;
}

TEST(ScenarioAnimations, AWaitMovesOnAfterItsRealSecondsWhateverTheTimeScale) {
    DrawnStage s;
    s.StartDrawn({{"Wait", "UntilTheEnd", {"2"}}, kPause, kEnd});
    engine::Time::SetTimeScale(0.25f);
    s.Seconds(1.9f);
    EXPECT_EQ(s.Line(), 0);
    s.Seconds(0.2f);
    EXPECT_EQ(s.Line(), 1);
    engine::Time::SetTimeScale(1);
}

TEST(ScenarioEffects, ANewImageEffectReplacesTheRunningOneWithoutItsEnd) {
    DrawnStage s;
    s.StartDrawn({{"ScreenHoleOn", "NoWait", {"0.5", "0.5", "1", "1", "0"}},
                  {"ScreenSlitVerticalOn", "UntilTheEnd", {"0.5", "8", "0.2"}},
                  kPause,
                  kEnd});
    auto* fx = s.engine->ScreenImageEffectManager();
    auto* effect = fx->CurrentEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->ShaderName(), "Custom/SlitVertical");
    EXPECT_EQ(s.engine->GetNode()->GetComponents<sc::CustomImageEffect>().size(), 1u);
    // From its own start value (0.2), not from the hole's or from nothing.
    EXPECT_GT(effect->time, 0.25f);
    EXPECT_LT(effect->time, 0.45f);
    s.Seconds(0.6f);
    EXPECT_EQ(s.Line(), 2);  // moved on once, by the slits' end
    EXPECT_NEAR(effect->Material()->amount, 1.0f, 0.01f);
}

TEST(ScenarioEffects, APingPongSwapsTheBackgroundAtItsPeakAndEndsAfterBothHalvesAndTheDelay) {
    DrawnStage s;
    s.StartDrawn(
        {{"StartScenario", "", {}, "", "room"},
         {"ScreenSlitHorizontalPingPong", "UntilTheEnd", {"0.5", "1", "10", "0"}, "", "street"},
         kPause,
         kEnd});
    s.Seconds(0.4f);
    EXPECT_EQ(s.engine->GraphicManager()->CurrentBackground(), "room");
    s.Seconds(0.2f);
    EXPECT_EQ(s.engine->GraphicManager()->CurrentBackground(), "street");
    s.Seconds(1.3f);
    EXPECT_EQ(s.Line(), 1);
    s.Seconds(0.2f);
    EXPECT_EQ(s.Line(), 2);
}

TEST(ScenarioEffects, CoversFadeInAndAwayAndABlackFadeStartsFromTransparentBlack) {
    DrawnStage s;
    s.StartDrawn({{"ScreenWhiteFadeIn", "UntilTheEnd", {"0.2", "0", "Linear"}},
                  {"ScreenFadeOut", "UntilTheEnd", {"0.2", "0", "Linear"}},
                  {"ScreenBlackFadeIn", "Input", {"2", "0", "Linear"}},
                  kEnd});
    s.Seconds(0.2f);
    EXPECT_EQ(s.screenCover->GetColor().r, 1.0f);
    EXPECT_GT(s.screenCover->GetColor().a, 0.5f);
    s.Seconds(0.4f);
    const engine::Color black = s.screenCover->GetColor();
    EXPECT_EQ(black.r, 0.0f);
    EXPECT_LT(black.a, 0.5f);
}

TEST(ScenarioEffects, AShakeEndsOnItsLastPartAndLeavesEveryPartWhereItStood) {
    DrawnStage s;
    s.StartDrawn(
        {{"ScreenShake", "UntilTheEnd", {"0.5", "20", "10", "90", "0", "Linear"}}, kPause, kEnd});
    s.Seconds(0.2f);
    const engine::Vector3 moved = s.layerRoot->LocalPosition();
    EXPECT_GT(std::fabs(moved.x) + std::fabs(moved.y), 0.5f);
    EXPECT_EQ(s.Line(), 0);
    s.Seconds(0.4f);
    EXPECT_EQ(s.Line(), 1);
    for (engine::Node* n : {s.layerRoot, s.background->GetNode()}) {
        EXPECT_EQ(n->LocalPosition().x, 0.0f);
        EXPECT_EQ(n->LocalPosition().y, 0.0f);
    }
}

std::vector<float> MusicLevels(const RecordingHost& host) {
    std::vector<float> out;
    for (const std::string& c : host.calls)
        if (c.rfind("music ", 0) == 0) out.push_back(std::stof(c.substr(6)));
    return out;
}

TEST(ScenarioAudio, TheMusicFadeStaysWithinThePlayersLevel) {
    struct Case {
        const char* target;
        float end;
    } cases[] = {{"1.0", 0.6f}, {"-1", 0.0f}, {"0.3", 0.3f}};
    for (const Case& c : cases) {
        DrawnStage s;
        s.host->playerMusic = 0.6f;
        s.StartDrawn({{"FadeToBGMVolume", "UntilTheEnd", {"2", c.target}}, kPause, kEnd});
        s.Seconds(2.1f);
        const auto levels = MusicLevels(*s.host);
        ASSERT_FALSE(levels.empty()) << c.target;
        EXPECT_NEAR(levels.back(), c.end, 0.001f) << c.target;
        // Never above the player's own level on the way.
        EXPECT_LE(*std::max_element(levels.begin(), levels.end()), 0.6f + 1e-5f) << c.target;
        EXPECT_EQ(s.Line(), 1) << c.target;
    }
}

TEST(ScenarioAudio, SetVolumeIsUncappedUntilTheEndAndAnEmptyMusicRowSilences) {
    DrawnStage s;
    s.host->playerMusic = 0.6f;
    s.StartDrawn({{"SetBGMVolume", "", {"1.0"}}, {"PlayBGM", "", {}}, kPause, kEnd});
    EXPECT_NEAR(MusicLevels(*s.host).back(), 1.0f, 0.001f);
    EXPECT_NEAR(s.engine->AudioManager()->MusicLevel(), 1.0f, 0.001f);
    EXPECT_EQ(s.host->Count("stop bgm"), 1);
    s.Seconds(0.2f);
    s.Tap();
    EXPECT_NEAR(MusicLevels(*s.host).back(), 0.6f, 0.001f);  // the end puts it back
}

TEST(ScenarioAudio, AFadeRowOfAnyWaitEndsWithItsFade) {
    for (const char* wait : {"NoWait", "Input", "UntilTheEnd"}) {
        DrawnStage s;
        s.StartDrawn({{"FadeToBGMVolume", wait, {"0.5", "0.2"}}, kPause, kEnd});
        s.Seconds(0.3f);
        EXPECT_EQ(s.Line(), 0) << wait;
        s.Seconds(0.4f);
        EXPECT_EQ(s.Line(), 1) << wait;
    }
}

TEST(ScenarioStoryCharacter, TheKitStandHasABodyAndThreeEyeAndMouthVariants) {
    TestRuntime rt;
    engine::Node* node = sc::AdvStoryCharacter::Create(100101, nullptr);
    EXPECT_EQ(node->Name(), "chr_story_100101");
    EXPECT_EQ(node->Find("Eye")->ChildCount(), 3u);
    EXPECT_EQ(node->Find("Mouth")->ChildCount(), 3u);
    EXPECT_NE(node->Find("Mouth/2/Image")->GetComponent<engine::Image>(), nullptr);
    EXPECT_EQ(sc::AdvStoryCharacter::BodySprite(0), "Kit/missing");
    EXPECT_NE(sc::AdvStoryCharacter::BodySprite(100101), sc::AdvStoryCharacter::BodySprite(100201));
}

}  // namespace
