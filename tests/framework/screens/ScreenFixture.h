// Shared fixture of the screen-stack tests: a recording presenter, a fade driver and a
// started stack on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/IFade.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/PresenterBase.h"
#include "tests/support/TestRuntime.h"

namespace screens_test {

struct Entry {
    std::string text;  // "label.Step"
    // Frame count at the moment of writing, so differences between entries measure how long a step
    // took.
    std::int64_t frame;
    // Whether the event system was active when the step ran.
    bool inputOn;
};

struct Journal {
    std::vector<Entry> entries;
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.text);
        return out;
    }
    // Entries whose label is the given one, without the label.
    std::vector<std::string> Of(const std::string& label) const {
        // The dot belongs to the prefix, and rfind from position 0 matches only at the start.
        // Of("Pop") turns "Pop.ViewDidLoad" into "ViewDidLoad" and passes over "Pop2.ViewDidLoad".
        std::vector<std::string> out;
        for (auto& e : entries)
            if (e.text.rfind(label + ".", 0) == 0) out.push_back(e.text.substr(label.size() + 1));
        return out;
    }
    // Gives the first entry with exactly this text, or null. The pointer leads into the vector, so
    // it may dangle after another entry is written or the journal is cleared.
    const Entry* Find(const std::string& text) const {
        for (auto& e : entries)
            if (e.text == text) return &e;
        return nullptr;
    }
    void Clear() { entries.clear(); }
};

// The static inside an inline function is one pointer for the whole program, and returning it by
// reference lets the fixture set and reset it. It does not own the journal. While it is null,
// presenters record nothing.
inline Journal*& CurrentJournal() {
    static Journal* journal = nullptr;
    return journal;
}

// Writes every lifecycle step it receives; a step can be told to wait frames or to throw.
class RecordingPresenter : public Vornex::PresenterBase {
    ENGINE_COMPONENT(RecordingPresenter)
public:
    std::string label = "P";
    std::string waitStep;  // the step that waits
    int waitFrames = 0;
    std::string throwStep;  // the step that throws

    engine::Task ViewDidLoad() override { return Step("ViewDidLoad"); }
    engine::Task ViewWillActive() override { return Step("ViewWillActive"); }
    engine::Task ViewDidActive() override { return Step("ViewDidActive"); }
    engine::Task ViewWillAppear() override { return Step("ViewWillAppear"); }
    engine::Task ViewDidDisplay() override { return Step("ViewDidDisplay"); }
    engine::Task ViewDidInactive() override { return Step("ViewDidInactive"); }
    engine::Task ViewWillDisappear() override { return Step("ViewWillDisappear"); }
    engine::Task ViewWillUnload() override { return Step("ViewWillUnload"); }
    engine::Task RefreshView() override { return Step("RefreshView"); }
    engine::Task ViewDidCreate() override { return Step("ViewDidCreate"); }

    void Write(const std::string& what) {
        if (Journal* j = CurrentJournal())
            j->entries.push_back({label + "." + what, engine::Time::FrameCount(),
                                  Vornex::LevelManager::GetActiveEventSystem()});
    }

private:
    // The entry is written first, so a step that goes on to throw or wait is still in the journal.
    // Throwing is checked before waiting, so a step named in both fields throws. Otherwise the
    // task returned is empty.
    engine::Task Step(std::string name) {
        Write(name);
        if (name == throwStep) return Throw(name);
        if (name == waitStep && waitFrames > 0) return Wait(engine::Ref(this), name, waitFrames);
        return {};
    }
    static engine::Task Throw(std::string name) {
        throw std::runtime_error("presenter failed in " + name);
        // Never reached, but it makes the function a coroutine, so the exception arises in the
        // running task and not as an ordinary throw out of Step.
        co_return;
    }
    // Static with a Ref, because the presenter may be destroyed during the waited frames; the end
    // entry is then skipped. The name is taken by value so that the coroutine keeps its own copy
    // across the waits.
    static engine::Task Wait(engine::Ref<RecordingPresenter> self, std::string name, int frames) {
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
        if (self) self->Write(name + ".end");
    }
};

// A fade driver that only remembers the range.
class TestFade : public engine::Component, public Vornex::IFade {
    ENGINE_COMPONENT(TestFade)
public:
    float range = 0;
    // Holds each value set, in order and with repeats, so tests can check the course of a fade and
    // not just its end.
    std::vector<float> history;
    float CutoutRange() const override { return range; }
    void SetCutoutRange(float r) override {
        range = r;
        history.push_back(r);
    }
};

// A template under the hidden holder with one recording presenter per label: the first
// on the root, the others on children in order.
inline Vornex::LevelConfigPtr MakeConfig(const std::string& name,
                                         std::vector<std::string> labels = {},
                                         const std::string& identificationName = "") {
    // Without labels the single presenter is named after the screen: MakeConfig("Home") records
    // "Home.ViewDidLoad". The root node bears the screen's name even when labels are given.
    if (labels.empty()) labels.push_back(name);
    engine::Node* root = engine::Node::Create(name, Vornex::LevelConfig::TemplateRoot());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::Node* node = i == 0 ? root : engine::Node::Create(labels[i], root);
        node->AddComponent<RecordingPresenter>()->label = labels[i];
    }
    return std::make_shared<Vornex::LevelConfig>(name, root, identificationName);
}

inline RecordingPresenter* Presenter(Vornex::LevelData* level, const std::string& label) {
    // A null level is accepted, and a presenter of another type is passed over by the cast, so the
    // result is null whenever nothing matches.
    if (!level) return nullptr;
    for (auto& p : level->Presenters())
        if (auto* r = dynamic_cast<RecordingPresenter*>(p.Get()); r && r->label == label) return r;
    return nullptr;
}

class ScreenFixture : public ::testing::Test {
protected:
    // The driver is added before the manager on the same node, so it is there for the manager to
    // find. The short fade time keeps stack operations to few frames, and the history is cleared
    // last to drop values set during this setup.
    void SetUp() override {
        CurrentJournal() = &journal;
        engine::Node* fadeNode = engine::Node::Create("Fade");
        fade = fadeNode->AddComponent<TestFade>();
        fadeManager = fadeNode->AddComponent<Vornex::FadeManager>();
        fadeManager->fadeTime = 0.05f;
        fade->history.clear();
    }
    // The journal is declared after the runtime and so destroyed before it. Resetting the pointer
    // here keeps presenters that go down with the runtime from writing into a dead journal.
    void TearDown() override { CurrentJournal() = nullptr; }

    Vornex::LevelManager& Manager() { return Vornex::LevelManager::Get(); }

    // Runs a task on the manager until it ends.
    void RunToEnd(engine::Task task, int maxFrames = 600) {
        // The task may already finish inside StartCoroutine, in which case no frame is stepped. A
        // failed task fails the test here, though the assert leaves just this function and the
        // test body goes on.
        engine::TaskHandle h = Manager().StartCoroutine(std::move(task));
        if (h.IsRunning()) rt.RunUntil([&] { return h.IsDone(); }, maxFrames);
        ASSERT_FALSE(h.Failed()) << engine::Log::Describe(h.Error());
    }
    // Takes an operation that has already been started and leaves judging a failure to the test.
    void RunToEnd(engine::TaskHandle h, int maxFrames = 600) {
        if (h.IsRunning()) rt.RunUntil([&] { return h.IsDone(); }, maxFrames);
    }
    void Start(const std::string& first = "Title") {
        RunToEnd(Vornex::LevelManager::StartManagement(MakeConfig(first)));
        // Drops the first screen's own steps, so a test's journal begins with the operation it is
        // about.
        journal.Clear();
    }

    tarvik_test::TestRuntime rt;
    Journal journal;
    TestFade* fade = nullptr;
    Vornex::FadeManager* fadeManager = nullptr;
};

}  // namespace screens_test
