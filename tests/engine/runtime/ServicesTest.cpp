/*
 * Checks how a runtime makes, steps and destroys its services, and which calls are bound to its
 * main thread. A service is built on its first request, belongs to one runtime, and may claim
 * frame steps through kFrameSteps. The frame tests let small probe services and a component write
 * lines into a StepLog, itself a service, then step the runtime and compare the lines. Later tests
 * cover settings that must not leak between runtimes, first requests racing on several threads,
 * and calls that must abort off the main thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/input/InputSystem.h"
#include "engine/net/NetworkReachability.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/render/VideoPlayer.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/MainThreadQueue.h"
#include "engine/sdk/Sdk.h"
#include "tests/support/TestRuntime.h"

using namespace engine;
using tarvik_test::TestRuntime;

namespace {

// What ran in one frame, in order; a service of its own so each runtime has a fresh one.
struct StepLog {
    explicit StepLog(Runtime&) {}
    std::vector<std::string> lines;
};

// Writes to the log of the current runtime, which is made here if this is the first line, so
// callers need no handle to it.
void Note(std::string line) {
    Runtime::Get().Service<StepLog>().lines.push_back(std::move(line));
}

// A service at one step of the frame.
template <FrameStep S>
struct Probe {
    // The array claims the steps at which OnFrameStep is called. Each S gives a type of its own,
    // and so a separate service for each step.
    static constexpr FrameStep kFrameSteps[] = {S};
    explicit Probe(Runtime&) {}
    void OnFrameStep(FrameStep step) { Note(FrameStepName(step)); }
};

struct Both {
    // One service may hold several steps that are not neighbours; the argument of OnFrameStep
    // tells them apart.
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Audio, FrameStep::Effects};
    explicit Both(Runtime&) {}
    void OnFrameStep(FrameStep step) { Note(std::string("both:") + FrameStepName(step)); }
};

struct Rival {
    // Claims a step that Both also claims, so the two cannot live in one runtime.
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Effects};
    explicit Rival(Runtime&) {}
    void OnFrameStep(FrameStep) {}
};

class Lifecycle : public Component {
    ENGINE_COMPONENT(Lifecycle)
protected:
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

void MakeAll(Runtime& rt, bool reversed) {
    std::vector<std::function<void()>> makers = {
        [&] { rt.Service<Probe<FrameStep::Input>>(); },
        [&] { rt.Service<Probe<FrameStep::WebRequests>>(); },
        [&] { rt.Service<Probe<FrameStep::Store>>(); },
        [&] { rt.Service<Probe<FrameStep::Animation>>(); },
        [&] { rt.Service<Probe<FrameStep::CanvasLayout>>(); },
        [&] { rt.Service<Probe<FrameStep::Render>>(); },
        [&] { rt.Service<Both>(); },
    };
    // Both comes last in the list although Audio is an early step, so even the unreversed run does
    // not make services in frame order.
    if (reversed) std::reverse(makers.begin(), makers.end());
    for (auto& make : makers) make();
}

TEST(FrameOrder, ServicesStepInTheFixedOrderWhateverWasUsedFirst) {
    // The component's own callbacks fall between the Store and Animation steps.
    const std::vector<std::string> expected = {
        "Input",      "both:Audio", "WebRequests",  "Store",        "Start", "Update",
        "LateUpdate", "Animation",  "both:Effects", "CanvasLayout", "Render"};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "made last step first" : "made first step first");
        TestRuntime rt;
        MakeAll(rt.Get(), reversed);
        Node::Create("n")->AddComponent<Lifecycle>();
        rt.Step();
        EXPECT_EQ(rt->Service<StepLog>().lines, expected);
        // Without this the second frame's lines would be added to the first's and the count below
        // would be 21 instead of 10.
        rt->Service<StepLog>().lines.clear();
        rt.Step();
        EXPECT_EQ(rt->Service<StepLog>().lines.size(), expected.size() - 1);  // no second Start
    }
}

TEST(FrameOrder, AStepHasOneOwnerAndAFailedClaimLeavesNoService) {
    TestRuntime rt;
    rt->Service<Both>();
    // Both already owns Effects, so the claim throws. FindService only looks and does not make,
    // which lets the next line show that nothing was left behind.
    EXPECT_THROW(rt->Service<Rival>(), std::logic_error);
    EXPECT_EQ(rt->FindService<Rival>(), nullptr);
    // The refused claim must not disturb the first owner: Both still gets its two steps.
    rt.Step();
    EXPECT_EQ(rt->Service<StepLog>().lines,
              (std::vector<std::string>{"both:Audio", "both:Effects"}));
}

TEST(FrameOrder, ATaskResumedInTheTaskStepSeesThisFramesUpdateAndNotItsLateUpdate) {
    TestRuntime rt;
    rt->Service<Probe<FrameStep::Animation>>();
    Node::Create("n")->AddComponent<Lifecycle>();
    // This frame uses up Start, so the compared frame holds only the callbacks that repeat.
    rt.Step();
    rt->Service<StepLog>().lines.clear();
    // Posted between frames, the task waits for the next step and runs there after Update and
    // before LateUpdate.
    rt->MainQueue().Post([] { Note("queued"); });
    rt.Step();
    EXPECT_EQ(rt->Service<StepLog>().lines,
              (std::vector<std::string>{"Update", "queued", "LateUpdate", "Animation"}));
}

// Settings a test changes in one runtime: the next runtime starts from the defaults.
TEST(RuntimeServices, ANewRuntimeStartsClean) {
    // The default width is read from a short-lived runtime, so the test does not depend on its
    // actual value.
    const int width = [] {
        TestRuntime probe;
        return Screen::Width();
    }();
    {
        TestRuntime first;
        Screen::SetResolution(10, 20);
        Screen::SetDpi(1);
        Sdk::Offerwall().SetUserId("42");
        UrlOpener::Current().Open("https://example.invalid/");
        VideoPlayer::RegisterUrl("/movie.mp4", 3);
        first->Service<InputSystem>().SetMultiTouchEnabled(false);
        first->Service<StepLog>().lines.push_back("first");
        QualitySettings::SetVSyncCount(0);
        Network::SetInternetReachability(NetworkReachability::NotReachable);
        AudioListener::volume = 0.25f;
        AudioListener::pause = true;
        // These confirm that the changes took hold; otherwise the checks on the second runtime
        // could pass without proving a reset.
        ASSERT_EQ(Screen::Width(), 10);
        ASSERT_EQ(static_cast<float>(AudioListener::volume), 0.25f);
        ASSERT_TRUE(AudioListener::pause);
    }
    TestRuntime second;
    EXPECT_EQ(Screen::Width(), width);
    EXPECT_NE(Screen::Dpi(), 1);
    // A cast to a reference throws std::bad_cast on a mismatch, so this also requires the new
    // runtime to have the recording kind installed.
    EXPECT_TRUE(dynamic_cast<RecordingOfferwallSdk&>(Sdk::Offerwall()).Calls().empty());
    EXPECT_TRUE(dynamic_cast<RecordingUrlOpener&>(UrlOpener::Current()).opened.empty());
    EXPECT_TRUE(second->Service<InputSystem>().MultiTouchEnabled());
    EXPECT_TRUE(second->Service<StepLog>().lines.empty());
    EXPECT_EQ(QualitySettings::VSyncCount(), 1);
    EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 1.0f);
    EXPECT_FALSE(AudioListener::pause);
}

TEST(RuntimeServices, SettingsReadTheirDefaultsWithoutARuntimeAndNeedOneToChange) {
    // The defaults below are meant to be read with no runtime alive, so one left over by another
    // test must stop this one.
    ASSERT_EQ(Runtime::Current(), nullptr);
    EXPECT_EQ(QualitySettings::VSyncCount(), 1);
    EXPECT_EQ(static_cast<float>(AudioListener::volume), 1.0f);
    EXPECT_THROW(QualitySettings::SetVSyncCount(0), std::logic_error);
    EXPECT_THROW(Network::SetInternetReachability(NetworkReachability::NotReachable),
                 std::logic_error);
    // The assignment itself can throw because pause is an object that forwards to the runtime, not
    // a plain bool.
    EXPECT_THROW(AudioListener::pause = true, std::logic_error);
}

TEST(RuntimeServices, TwoLiveRuntimesHoldTheirOwnAndTheNewestIsCurrent) {
    TestRuntime outer;
    Screen::SetResolution(300, 200);
    {
        TestRuntime inner;
        EXPECT_EQ(Runtime::Current(), &inner.Get());
        EXPECT_NE(Screen::Width(), 300);
        Screen::SetResolution(50, 40);
    }
    // Destroying the inner runtime makes the outer one current again, with its own resolution
    // untouched by the 50 by 40 set inside.
    EXPECT_EQ(Runtime::Current(), &outer.Get());
    EXPECT_EQ(Screen::Width(), 300);
}

// A service made again by a teardown callback (after the services went) is gone with the runtime.
struct Counted {
    explicit Counted(Runtime&) { ++alive; }
    ~Counted() { --alive; }
    // Built minus destroyed over all runtimes, so it can still be read after the runtime is gone.
    static inline int alive = 0;
};
class MakesOnDestroy : public Component {
    ENGINE_COMPONENT(MakesOnDestroy)
protected:
    // Asks the node's own runtime rather than the current one, while that runtime is being torn
    // down.
    void OnDestroy() override { GetNode()->GetRuntime().Service<Counted>(); }
};

TEST(RuntimeServices, AServiceRebuiltDuringTeardownIsDestroyedToo) {
    {
        TestRuntime rt;
        rt->Service<Counted>();
        Node::Create("n")->AddComponent<MakesOnDestroy>();
        EXPECT_EQ(Counted::alive, 1);
    }
    // A rebuilt instance that was never destroyed would leave 1 here.
    EXPECT_EQ(Counted::alive, 0);
}

// ---- making services from several threads ----

template <int N>
struct Made {
    explicit Made(Runtime&) { ++made; }
    // Atomic because constructors may run on any of the racing threads. The count is never reset,
    // so each N can serve only one race in a process.
    static inline std::atomic<int> made = 0;
};
template <int N>
struct MadeSteps {
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Store};
    explicit MadeSteps(Runtime&) {}
    void OnFrameStep(FrameStep) {}
};

// Each thread asks for the same services at once; every one is made once and all get it.
template <int... N>
void RaceFirstRequests(Runtime& rt, std::integer_sequence<int, N...>) {
    constexpr int kThreads = 4;
    // Five arrivals open the latch: four workers and the calling thread.
    std::latch start(kThreads + 1);
    std::vector<std::vector<const void*>> seen(kThreads + 1);
    // Each thread asks for the services in the order of N and writes only to its own row of seen.
    // The rows are sized beforehand, so no lock is needed.
    auto ask = [&](int who) {
        start.arrive_and_wait();
        (seen[who].push_back(&rt.Service<Made<N>>()), ...);
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < kThreads; ++i) workers.emplace_back(ask, i);
    // The caller must take the fifth place, or the workers would wait at the latch for ever.
    ask(kThreads);
    for (auto& w : workers) w.join();
    const int made[] = {Made<N>::made.load()...};
    for (int count : made) EXPECT_EQ(count, 1);
    // Equal rows of addresses mean that every thread was given the same instances.
    for (const auto& one : seen) EXPECT_EQ(one, seen.front());
}

TEST(RuntimeServices, FirstRequestsFromSeveralThreadsMakeOneServiceEach) {
    TestRuntime rt;
    RaceFirstRequests(rt.Get(), std::make_integer_sequence<int, 24>{});
}

TEST(RuntimeServices, AServiceThatStepsWithTheFrameIsMadeOnTheMainThreadOnly) {
    TestRuntime rt;
    std::string error;
    std::thread worker([&] {
        // Caught inside the worker, since an exception leaving a thread function ends the process;
        // the text is carried out through error.
        try {
            rt->Service<MadeSteps<0>>();
        } catch (const std::logic_error& e) {
            error = e.what();
        }
    });
    worker.join();
    EXPECT_NE(error.find("is made on the main thread only"), std::string::npos) << error;
    EXPECT_EQ(rt->FindService<MadeSteps<0>>(), nullptr);
    // The same request succeeds on the main thread, so the refusal did not block the type or its
    // step.
    rt->Service<MadeSteps<0>>();
    EXPECT_NE(rt->FindService<MadeSteps<0>>(), nullptr);
}

// ---- main thread ----

TEST(MainThread, TheOwningThreadPassesAndOthersDoNot) {
    TestRuntime rt;
    EXPECT_TRUE(MainThread::IsOwner(&rt.Get()));
    EXPECT_TRUE(MainThread::IsCurrent());
    // Both start as true so that the checks fail unless the worker really stored false.
    bool ownerOff = true, currentOff = true;
    std::thread worker([&] {
        ownerOff = MainThread::IsOwner(&rt.Get());
        currentOff = MainThread::IsCurrent();
    });
    worker.join();
    EXPECT_FALSE(ownerOff);
    EXPECT_FALSE(currentOff);
}

#ifndef NDEBUG
class MainThreadDeath : public ::testing::Test {
protected:
    // This style runs the test program afresh for each death check, which suits statements that
    // start threads.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    // Runs f on a worker thread against a fresh runtime of this thread.
    template <class F>
    static void OffThread(F f) {
        // Built inside the statement under test, so the runtime and its owning thread belong to
        // the child process that is to die.
        TestRuntime rt;
        Node* node = Node::Create("n");
        std::thread worker([&] { f(rt.Get(), node); });
        worker.join();
    }
};

TEST_F(MainThreadDeath, StepAndNodeMutatorsAbortOffTheMainThread) {
    EXPECT_DEATH(OffThread([](Runtime& rt, Node*) { rt.Step(0); }),
                 "Runtime::Step was called off the main thread");
    EXPECT_DEATH(OffThread([](Runtime&, Node* n) { n->SetActive(false); }),
                 "Node::SetActive was called off the main thread");
    EXPECT_DEATH(OffThread([](Runtime&, Node* n) { n->SetParent(nullptr); }),
                 "Node::SetParent was called off the main thread");
    EXPECT_DEATH(OffThread([](Runtime&, Node* n) { n->AddComponent<Lifecycle>(); }),
                 "Node::AddComponent was called off the main thread");
    EXPECT_DEATH(OffThread([](Runtime&, Node* n) { Destroy(n); }),
                 "Destroy was called off the main thread");
    // The macro is also tried directly, showing that its argument becomes the start of the
    // message.
    EXPECT_DEATH(OffThread([](Runtime&, Node*) { ENGINE_ASSERT_MAIN_THREAD("a table row"); }),
                 "a table row was called off the main thread");
}
#endif

}  // namespace
