#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/rx/Rx.h"
#include "framework/ext/ArgumentErrors.h"
#include "framework/touch/ObservableTouchSceneNodeTrigger.h"
#include "framework/touch/TouchManager.h"
#include "framework/trigger/ExTrigger.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::LogCapture;
using tarvik_test::TestRuntime;
using Vornex::ExTrigger;
using Vornex::TouchManager;

namespace {

class Host : public Component {
    ENGINE_COMPONENT(Host)
};

struct TouchFixture {
    TestRuntime rt;
    ScriptedInput input{rt.Get()};
    std::vector<std::string> flicks;
    std::vector<Node*> touched;

    TouchFixture() {
        TouchManager::OnRightFlickAsObservable().Subscribe(
            [this](const rx::Unit&) { flicks.push_back("right"); });
        TouchManager::OnLeftFlickAsObservable().Subscribe(
            [this](const rx::Unit&) { flicks.push_back("left"); });
        TouchManager::OnUpFlickAsObservable().Subscribe(
            [this](const rx::Unit&) { flicks.push_back("up"); });
        TouchManager::OnDownFlickAsObservable().Subscribe(
            [this](const rx::Unit&) { flicks.push_back("down"); });
        TouchManager::OnTouchSceneNodeAsObservable().Subscribe(
            [this](const Ref<Node>& n) { touched.push_back(n.Get()); });
        rt.Step();
    }
    void Play() {
        while (!input.IsIdle()) rt.Step();
        rt.Step();
    }
    // A camera tagged MainCamera looking down +z at a box at the origin.
    Node* AddSceneWithBox() {
        Node* cam = Node::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        Node* box = Node::Create("Cube");
        box->AddComponent<BoxCollider>();
        return box;
    }
    Vector2 Centre() const {
        return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
    }
};

}  // namespace

TEST(TouchManager, FlicksByDominantAxisAndDistance) {
    struct Case {
        Vector2 from, to;
        const char* flick;  // "" for none
    };
    for (Case c : {Case{{100, 100}, {250, 150}, "right"}, Case{{300, 100}, {150, 120}, "left"},
                   Case{{100, 100}, {130, 250}, "up"}, Case{{100, 300}, {90, 150}, "down"},
                   Case{{100, 100}, {100, 200}, ""},  // exactly 100: not above
                   Case{{100, 100}, {300, 300}, ""},  // |dx| = |dy|
                   Case{{100, 100}, {150, 120}, ""}}) {
        TouchFixture f;
        f.input.Drag(c.from, c.to, 4);
        f.Play();
        std::vector<std::string> want;
        if (*c.flick) want.push_back(c.flick);
        EXPECT_EQ(f.flicks, want) << c.from.x << "," << c.from.y << " -> " << c.to.x << ","
                                  << c.to.y;
        EXPECT_TRUE(f.touched.empty());
        TouchManager* m = TouchManager::Instance();
        EXPECT_EQ(m->touchDownPosition, (Vector3{c.from.x, c.from.y, 0}));
        EXPECT_EQ(m->touchUpPosition, (Vector3{c.to.x, c.to.y, 0}));
    }
}

TEST(TouchManager, ClassifyEdgeCases) {
    EXPECT_EQ(TouchManager::Classify({0, 0, 0}, 100), TouchManager::Flick::None);
    EXPECT_EQ(TouchManager::Classify({100.5f, 0, 0}, 100), TouchManager::Flick::Right);
    EXPECT_EQ(TouchManager::Classify({-100.5f, 3, 0}, 100), TouchManager::Flick::Left);
    EXPECT_EQ(TouchManager::Classify({0, -101, 0}, 100), TouchManager::Flick::Down);
    EXPECT_EQ(TouchManager::Classify({-100, 0, 0}, 100), TouchManager::Flick::None);
}

TEST(TouchManager, ATapOnAColliderReportsItsNodeAndAMissOrNoCameraReportsNothing) {
    TouchFixture f;
    f.input.Tap({5, 5});  // no camera yet
    f.Play();
    EXPECT_TRUE(f.touched.empty());
    Node* box = f.AddSceneWithBox();
    f.input.Tap(f.Centre());
    f.Play();
    EXPECT_EQ(f.touched, (std::vector<Node*>{box}));
    EXPECT_TRUE(f.flicks.empty());
    f.input.Tap({5, 5});  // beside the box
    f.Play();
    EXPECT_EQ(f.touched.size(), 1u);
    EXPECT_EQ(TouchManager::Instance()->GetNode()->Name(), "TouchManager");
}

TEST(TouchSceneNodeTrigger, ReportsTheHitNodeAndCompletesOnDestroy) {
    TouchFixture f;
    Node* box = f.AddSceneWithBox();
    Node* watcher = Node::Create("watcher");
    std::vector<Node*> seen;
    bool completed = false;
    ExTrigger::OnTouch3DSceneNode(watcher).Subscribe(
        [&](const Vornex::TapNode& n) { seen.push_back(n.Get()); }, [](std::exception_ptr) {},
        [&] { completed = true; });
    Node* first = nullptr;
    TaskHandle h = ExTrigger::OnTouch3DSceneNodeAsCoroutine(box, [&](Node* n) { first = n; });
    f.input.Tap(f.Centre());
    f.Play();
    EXPECT_EQ(seen, (std::vector<Node*>{box}));  // whatever was hit, not the trigger's node
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(first, box);
    DestroyImmediate(watcher);
    EXPECT_TRUE(completed);
    EXPECT_THROW(ExTrigger::OnTouch3DSceneNode(static_cast<Node*>(nullptr)),
                 Vornex::ArgumentNullError);
}

TEST(TouchSceneNodeTrigger, FailsWithoutAMainCamera) {
    TouchFixture f;
    LogCapture logs;
    ExTrigger::OnTouch3DSceneNode(Node::Create("n")).Subscribe();
    f.input.Tap({5, 5});
    f.Play();
    EXPECT_TRUE(logs.HasError("no main camera"));
}

TEST(ExTriggerTouchScreen, ReleasesAnywhereGiveTheirPositions) {
    TouchFixture f;
    auto* host = Node::Create("host")->AddComponent<Host>();
    std::vector<Vector3> ups;
    ExTrigger::OnTouchScreen(host).Subscribe([&](const Vector3& p) { ups.push_back(p); });
    Vector3 first;
    TaskHandle h = ExTrigger::OnTouchScreenAsCoroutine(host, [&](Vector3 p) { first = p; });
    f.input.Tap({10, 20}).Tap({30, 40});
    f.Play();
    EXPECT_EQ(ups, (std::vector<Vector3>{{10, 20, 0}, {30, 40, 0}}));
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(first, (Vector3{10, 20, 0}));
}

TEST(ExTriggerTouchScreen, LongTouchGivesThePressThenEveryFrameFromTheInterval) {
    TouchFixture f;
    auto* host = Node::Create("host")->AddComponent<Host>();
    std::vector<std::int64_t> frames;
    ExTrigger::OnScreenLongTouch(host).Subscribe(
        [&](const rx::Unit&) { frames.push_back(Time::FrameCount()); });
    f.input.PressAndHold({50, 50}, 30);  // 0.5 s
    f.Play();
    EXPECT_EQ(frames.size(), 1u);

    frames.clear();
    f.input.PressAndHold({50, 50}, 120);  // 2 s
    f.Play();
    ASSERT_FALSE(frames.empty());
    std::int64_t press = frames[0];
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[1], press + 60);  // 1 s after the press
    for (std::size_t i = 2; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
    EXPECT_EQ(frames.back(), press + 119);  // the last held frame
    DestroyImmediate(host->GetNode());
    frames.clear();
    f.input.PressAndHold({50, 50}, 5);
    f.Play();
    EXPECT_TRUE(frames.empty());
}

// Run under LeakSanitizer: the stream's shared parts must not keep each other alive once the
// runtime that drives them is gone.
TEST(ExTriggerTouchScreen, RuntimeTeardownEndsALiveLongTouchSubscription) {
    int longTouches = 0;
    bool ended = false;
    {
        TouchFixture f;
        auto* host = Node::Create("host")->AddComponent<Host>();
        ExTrigger::OnScreenLongTouch(host, 100).Subscribe([&](const rx::Unit&) { ++longTouches; },
                                                          [](std::exception_ptr) {},
                                                          [&] { ended = true; });
        f.input.PressAndHold({50, 50}, 30);
        for (int i = 0; i < 20; ++i) f.rt.Step();  // torn down mid-hold
        EXPECT_GE(longTouches, 2);
        EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(ended);
}

TEST(ExTriggerTouchScreen, StreamsEndWithTheComponentEvenWhenItsNodeStays) {
    TouchFixture f;
    Node* hostNode = Node::Create("host");
    auto* host = hostNode->AddComponent<Host>();
    int ups = 0, longTouches = 0;
    bool upsEnded = false, longEnded = false;
    ExTrigger::OnTouchScreen(host).Subscribe([&](const Vector3&) { ++ups; },
                                             [](std::exception_ptr) {}, [&] { upsEnded = true; });
    ExTrigger::OnScreenLongTouch(host, 100).Subscribe([&](const rx::Unit&) { ++longTouches; },
                                                      [](std::exception_ptr) {},
                                                      [&] { longEnded = true; });
    host->SetEnabled(false);  // no per-frame step of its own, so nothing seen
    f.input.PressAndHold({50, 50}, 20);
    f.Play();
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(longTouches, 0);
    host->SetEnabled(true);
    f.input.Tap({10, 10});
    f.Play();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(longTouches, 1);
    DestroyImmediate(host);
    f.input.PressAndHold({50, 50}, 20);
    f.Play();
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(longTouches, 1);
    EXPECT_TRUE(upsEnded);
    EXPECT_TRUE(longEnded);
    EXPECT_FALSE(hostNode->IsDestroyed());
}
