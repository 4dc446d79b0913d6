/*
 * Drives the rendering components without a display by stepping a test runtime in fixed frames and
 * reading back their state. Blits go into a log and the screen can be read as pixels, so image
 * effects are checked both by the calls they make and by the picture they leave. Particle and
 * video tests count frames: a state changes on a given step, so the number of steps before each
 * check matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/render/VideoPlayer.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
// An eighth is exact in binary, so sums such as 3 * 0.125 = 0.375 carry no rounding error and
// frame counts meet durations exactly.
constexpr float kDt = 0.125f;

// Absolute tolerance per axis, for the float rounding that a trip through the projection and back
// adds.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

// Copies through a temporary target with a pass, as screen effects do.
struct HalfBlur : Component, ImageEffect {
    ENGINE_COMPONENT(HalfBlur)
public:
    Material material{"Blur"};
    void OnRenderImage(RenderTexture& src, RenderTexture* dst) override {
        // Half size by shift: a 64 by 32 source gives a 32 by 16 target, which the blit log test
        // checks by its width.
        auto tmp = RenderTexture::GetTemporary(src.Width() >> 1, src.Height() >> 1);
        material.SetVector("_Parameter", {1, -1, 0, 0});
        Graphics::Blit(&src, tmp.get(), &material, 0);
        Graphics::Blit(tmp.get(), dst);
        // Each temporary has to be handed back, or ActiveTemporaryCount stays above 0 after the
        // frame.
        RenderTexture::ReleaseTemporary(tmp);
    }
};
}  // namespace

TEST(Camera, ScreenToWorldRoundTrips) {
    tarvik_test::TestRuntime rt;
    Screen::SetResolution(1280, 720);
    Node* node = Node::Create("cam");
    node->SetPosition({3, -2, -10});
    auto* cam = node->AddComponent<Camera>();
    cam->orthographicSize = 5;
    ExpectNear(cam->ScreenToWorldPoint({640, 360, 10}), {3, -2, 0});
    // The top right corner of the screen: the half height is 5 and the half width 5 * 16 / 9,
    // about 8.89, both added to the camera's x and y. The z of 10 is the distance in front of the
    // camera, so -10 + 10 = 0.
    ExpectNear(cam->ScreenToWorldPoint({1280, 720, 10}), {3 + 5 * 16.0f / 9, 3, 0});
    // Includes points outside the 1280 by 720 screen and several depths; the conversion must not
    // clamp them.
    const Vector3 points[] = {{0, 0, 10}, {100, 650, 10}, {1280, 1, 3}, {-50, 900, 20}};
    for (Vector3 p : points) ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);
    // Same round trip in perspective, where the depth also scales x and y, and with a roll so that
    // the node's rotation takes part.
    cam->orthographic = false;
    node->SetLocalEulerAngles({0, 0, 30});
    for (Vector3 p : points) ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(p)), p);

    // Bits 0 and 5 are set. CullsLayer is true for a layer in the mask, and layer 40, past the end
    // of a 32-bit int, has to answer false.
    cam->cullingMask = (1 << 5) | 1;
    EXPECT_TRUE(cam->CullsLayer(5));
    EXPECT_FALSE(cam->CullsLayer(4));
    EXPECT_FALSE(cam->CullsLayer(40));
    EXPECT_EQ(Camera::Main(), nullptr);
    // Main needs both the tag and an enabled camera: it is null before the tag is set and again
    // once the camera is disabled.
    node->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Material, NamedPropertiesAndCopies) {
    Material m("Custom/Fade");
    EXPECT_FALSE(m.HasProperty("_Range"));
    // Reading a property that was never set gives 0 and does not throw.
    EXPECT_EQ(m.GetFloat("_Range"), 0);
    m.SetFloat("_Range", 1.25f);
    m.SetColor("_Color", Color::Red());
    m.SetVector("_Parameter", {6, -6, 0, 0});
    auto mask = std::make_shared<Texture2D>(4, 4, "mask");
    m.SetTexture("_MaskTex", mask);
    // The copy has its own values, so it keeps 1.25 when the original changes to 0.25, while both
    // hold the same texture object.
    Material copy(m);
    m.SetFloat("_Range", 0.25f);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Range"), 1.25f);
    EXPECT_EQ(copy.GetColor("_Color"), Color::Red());
    EXPECT_EQ(copy.GetVector("_Parameter"), (Vector4{6, -6, 0, 0}));
    EXPECT_EQ(copy.GetTexture("_MaskTex"), mask);
    EXPECT_EQ(copy.ShaderName(), "Custom/Fade");
    EXPECT_TRUE(copy.HasProperty("_MaskTex"));
}

TEST(NullRenderer, RunsImageEffectsRecordsBlitsAndReadsTheScreenBack) {
    tarvik_test::TestRuntime rt;
    Screen::SetResolution(64, 32);
    Graphics::ClearBlits();
    Node* node = Node::Create("cam");
    auto* cam = node->AddComponent<Camera>();
    cam->backgroundColor = Color::Blue();
    node->AddComponent<HalfBlur>();
    // One frame draws the background and then runs HalfBlur, which makes the two blits checked
    // below.
    rt.Step(kDt);
    const auto& blits = Graphics::Blits();
    // Stops the test here on a wrong count, since the entries are indexed next.
    ASSERT_EQ(blits.size(), 2u);
    EXPECT_EQ(blits[0].pass, 0);
    EXPECT_EQ(blits[0].destWidth, 32);
    ASSERT_NE(blits[0].material, nullptr);
    EXPECT_EQ(blits[0].material->GetVector("_Parameter"), (Vector4{1, -1, 0, 0}));
    EXPECT_EQ(blits[1].destination, "");  // the screen
    EXPECT_EQ(RenderTexture::ActiveTemporaryCount(), 0);

    Texture2D shot(Screen::Width(), Screen::Height());
    shot.ReadPixels({0, 0, 64, 32}, 0, 0);
    shot.Apply();
    // The screen is filled with the background alone, so blue must come through both blits
    // unchanged.
    EXPECT_EQ(shot.GetPixel(10, 10), Color32::From(Color::Blue()));
    Screen::SetResolution(1280, 720);
}

// The log is the runtime's: a later runtime (the next test) starts without the blits of one
// that never cleared them.
TEST(NullRenderer, TheBlitLogBelongsToItsRuntime) {
    {
        tarvik_test::TestRuntime rt;
        Screen::SetResolution(64, 32);
        Node* node = Node::Create("cam");
        node->AddComponent<Camera>();
        node->AddComponent<HalfBlur>();
        rt.Step(kDt);
        EXPECT_FALSE(Graphics::Blits().empty());
    }
    // Reading the log has to work between runtimes too, and gives an empty one.
    EXPECT_TRUE(Graphics::Blits().empty());  // no runtime
    tarvik_test::TestRuntime next;
    EXPECT_TRUE(Graphics::Blits().empty());
}

TEST(LineRenderer, PointsAndBounds) {
    tarvik_test::TestRuntime rt;
    auto* line = Node::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 2, 0}, {3, 4, 0}, {5, 6, 0}, {7, 8, 0}});
    EXPECT_EQ(line->PositionCount(), 5);
    // Shrinking keeps the leading points. Index 2 is then one past the end, and setting it throws
    // instead of growing the line.
    line->SetPositionCount(2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 0}));
    EXPECT_THROW(line->SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW(line->SetPositionCount(-1), std::invalid_argument);
}

TEST(ParticleSystem, AliveWhileEmittingAndUntilTheLastParticleDies) {
    tarvik_test::TestRuntime rt;
    Node* root = Node::Create("fx");
    auto* ps = root->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.25f;
    // Each step simulates 0.125 * 2 = 0.25 s. Two steps use up the 0.5 s duration, and the last
    // particles live for 0.25 s more, which is the third step.
    ps->simulationSpeed = 2;
    EXPECT_TRUE(ps->IsPlaying());  // plays on awake
    rt.StepFrames(2, kDt);         // 0.5 s simulated: emission over
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    rt.Step(kDt);
    EXPECT_FALSE(ps->IsAlive());

    auto* child = Node::Create("child", root)->AddComponent<ParticleSystem>();
    ps->Stop();
    // The child also played on awake, so it is stopped and cleared alone (false leaves out its
    // children) before Play on the parent is shown to start it.
    child->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();  // with children
    EXPECT_TRUE(child->IsPlaying());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->IsStopped());
}

TEST(ParticleSystem, HidingAndShowingPlaysFromTheStart) {
    tarvik_test::TestRuntime rt;
    Node* fx = Node::Create("tap_effect");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1;
    rt.StepFrames(4, kDt);
    EXPECT_FLOAT_EQ(ps->Time(), 0.5f);
    fx->SetActive(false);
    EXPECT_FALSE(ps->IsAlive());
    fx->SetActive(true);  // reused while it still played
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FLOAT_EQ(ps->Time(), 0.0f);
    // Eight steps make the full duration of 1 s. Had the time gone on from 0.5, playback would
    // have ended after four.
    rt.StepFrames(8, kDt);
    EXPECT_FALSE(ps->IsPlaying());

    // Without playOnAwake, showing the node again starts nothing, so it is this flag that causes
    // the restart above.
    ps->playOnAwake = false;
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_FALSE(ps->IsAlive());
}

TEST(VideoPlayer, PreparesNextFramePlaysForItsLengthAndReportsTheEnd) {
    tarvik_test::TestRuntime rt;
    VideoPlayer::RegisterUrl("/data/Movie/C001.mp4", 0.5);
    auto* vp = Node::Create("movie")->AddComponent<VideoPlayer>();
    vp->source = VideoSource::Url;
    vp->url = "/data/Movie/C001.mp4";
    std::vector<std::string> events;
    vp->prepareCompleted = [&](VideoPlayer&) { events.push_back("prepared"); };
    vp->started = [&](VideoPlayer&) { events.push_back("started"); };
    vp->loopPointReached = [&](VideoPlayer&) { events.push_back("end"); };
    vp->Prepare();
    // Prepare only asks for the movie; it is ready, and prepareCompleted called, on the next step.
    EXPECT_FALSE(vp->IsPrepared());
    rt.Step(kDt);
    EXPECT_TRUE(vp->IsPrepared());
    EXPECT_DOUBLE_EQ(vp->Length(), 0.5);
    vp->Play();
    rt.StepFrames(3, kDt);
    EXPECT_TRUE(vp->IsPlaying());
    // Already prepared, so the first step after Play counts: 3 * 0.125 = 0.375. The fourth reaches
    // the length of 0.5 and ends playback.
    EXPECT_DOUBLE_EQ(vp->Time(), 0.375);
    rt.Step(kDt);
    EXPECT_FALSE(vp->IsPlaying());
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "started", "end"}));
    // Played again after its end, it starts over.
    vp->Play();
    rt.Step(kDt);
    EXPECT_TRUE(vp->IsPlaying());
    EXPECT_DOUBLE_EQ(vp->Time(), 0.125);

    // A new URL needs preparing: its own length, not the last movie's.
    VideoPlayer::RegisterUrl("/data/Movie/C002_Gold.mp4", 2.0);
    vp->url = "/data/Movie/C002_Gold.mp4";
    EXPECT_FALSE(vp->IsPrepared());
    // Play on an unprepared player spends the first step preparing, so the time is still 0 after
    // it, unlike the replay above, which is at 0.125.
    vp->Play();
    rt.Step(kDt);
    EXPECT_TRUE(vp->IsPrepared());
    EXPECT_DOUBLE_EQ(vp->Length(), 2.0);
    EXPECT_DOUBLE_EQ(vp->Time(), 0.0);
    vp->Stop();
    EXPECT_FALSE(vp->IsPrepared());

    std::string error;
    vp->url = "/data/Movie/missing.mp4";
    vp->errorReceived = [&](VideoPlayer&, const std::string& e) { error = e; };
    // An unregistered URL does not make Play throw; the failure arrives through errorReceived
    // during the following frames, with the URL in its message.
    vp->Play();
    rt.StepFrames(2, kDt);
    EXPECT_FALSE(vp->IsPlaying());
    EXPECT_NE(error.find("missing.mp4"), std::string::npos);
    // URLs are registered with the class and not with one player, so the test removes its own.
    VideoPlayer::ClearUrls();
}
