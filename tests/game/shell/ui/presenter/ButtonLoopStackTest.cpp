/*
 * Runs two small screens on the real level stack and follows a pop-up being opened, closed and
 * opened again by taps alone. A tap ends the wait inside a button-loop handler, which plays a
 * sound, writes to a journal and then pushes or pops a level. The journal is one static list
 * shared by the screens and the test, so the order of its entries shows how handlers, loading and
 * stack steps interleave. The views have to be registered by name before the stack is started,
 * because it builds them through those registrations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/ScriptedInput.h"
#include "engine/rx/Observable.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/screens/FadeManager.h"
#include "framework/screens/IFade.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/sound/SoundManager.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/TestRuntime.h"

namespace {

using Strings = std::vector<std::string>;
using Vornex::LevelManager;

// Keeps the input state of the moment of writing, since it may have changed again by the time a
// test looks.
struct Entry {
    std::string text;
    bool inputOn;
};

// Static because the stack builds the screens and they hold no link to the fixture. It outlives a
// test, so SetUp has to clear it.
std::vector<Entry>& Journal() {
    static std::vector<Entry> entries;
    return entries;
}

void Write(const std::string& text) {
    Journal().push_back({text, LevelManager::GetActiveEventSystem()});
}

Strings Texts() {
    Strings out;
    for (auto& e : Journal()) out.push_back(e.text);
    return out;
}

engine::Button* ButtonOf(const engine::Component& presenter, const char* name) {
    engine::Node* node = presenter.GetNode()->Find(name);
    return node ? node->GetComponent<engine::Button>() : nullptr;
}

// Home opens the pop-up by name from its button loop, the way every screen does.
class StackHome : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(StackHome)
public:
    engine::Task ViewDidLoad() override {
        SubscribeButtonLoop(&StackHome::OnClickOpenButton);
        return {};
    }
    // Not a coroutine itself: it hands a Ref to a static one, whose frame keeps its own copy. A
    // member coroutine would hold only a raw `this` across its waits, and the screen may be
    // destroyed meanwhile.
    engine::Task OnClickOpenButton() { return Open(engine::Ref(this)); }

private:
    static engine::Task Open(engine::Ref<StackHome> self) {
        co_await self->OnAnimationClickAsCoroutine(ButtonOf(*self, "OpenButton"));
        Tarvik::SoundManager::Instance()->Play("se_open_001");
        Write("home.open");
        // Finishes only after the pop-up has loaded and been created, so "home.opened" comes last.
        // Until then this handler is still running, and the loop does not start a new wait.
        co_await self->PushSubLevelAsCoroutine("StackPopup", true);
        Write("home.opened");
    }
};

// The pop-up loads for a few frames (as a server call would) and closes itself by its button.
class StackPopup : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(StackPopup)
public:
    engine::Task ViewDidLoad() override {
        Write("popup.load");
        SubscribeButtonLoop(&StackPopup::OnClickCloseButton);
        // The loop is subscribed before the load is handed back, and the stack waits for that task
        // before it calls ViewDidCreate.
        return Load();
    }
    engine::Task ViewDidCreate() override {
        Write("popup.created");
        return {};
    }
    engine::Task OnClickCloseButton() { return Close(engine::Ref(this)); }

private:
    static engine::Task Load() {
        for (int i = 0; i < 5; ++i) co_await engine::NextFrame();
    }
    static engine::Task Close(engine::Ref<StackPopup> self) {
        co_await self->OnAnimationClickAsCoroutine(ButtonOf(*self, "CloseButton"));
        Tarvik::SoundManager::Instance()->Play("se_close_001");
        Write("popup.close");
        // Last on purpose: the pop destroys this very screen, so nothing after it may use `self`.
        co_await LevelManager::PopSubLevelAsCoroutine();
    }
};

// Only stores the range it is given, so the fade manager has a fade to drive without any drawing.
class InstantFade : public engine::Component, public Vornex::IFade {
    ENGINE_COMPONENT(InstantFade)
public:
    float range = 0;
    float CutoutRange() const override { return range; }
    void SetCutoutRange(float r) override { range = r; }
};

// A screen of its own canvas with one button; views are siblings under the stack's root.
template <class P>
engine::Component* BuildScreen(engine::Node& root, const char* buttonName, float x) {
    root.GetOrAddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::GraphicRaycaster>();
    engine::Node* button = engine::Node::Create(buttonName, &root);
    auto* rect = button->GetOrAddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 100});
    // The two screens use -200 and 200 with buttons 100 wide, so the buttons never overlap. A tap
    // that has no effect was therefore stopped by the stack, not by another button lying on top.
    rect->SetAnchoredPosition({x, 0});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>();
    // Added last, so the button already exists when the presenter's hooks look for it by name.
    return root.AddComponent<P>();
}

class ButtonLoopThroughTheStack : public ::testing::Test {
protected:
    void SetUp() override {
        Journal().clear();
        engine::Node* fadeNode = engine::Node::Create("Fade");
        fadeNode->AddComponent<InstantFade>();
        fadeNode->AddComponent<Vornex::FadeManager>()->fadeTime = 0.05f;
        auto* sound = tarvik_test::UseSoundRows({"se_open_001", "se_close_001"});
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& clip) { sounds.push_back(clip); });
        engine::Resources::SetRoot(std::string(TARVIK_TEST_ASSETS) + "/screens");
        Vornex::LevelConfig::RegisterView("StackHome", "ホーム", [](engine::Node& root) {
            return BuildScreen<StackHome>(root, "OpenButton", -200);
        });
        Vornex::LevelConfig::RegisterView("StackPopup", "", [](engine::Node& root) {
            return BuildScreen<StackPopup>(root, "CloseButton", 200);
        });
        Run(LevelManager::StartManagement(std::string("StackHome")));
        Journal().clear();
    }
    // Registrations are static and would otherwise reach the next test.
    void TearDown() override {
        played.Dispose();
        Vornex::LevelConfig::ClearRegistrations();
    }

    void Run(engine::Task task) {
        engine::TaskHandle h = LevelManager::Get().StartCoroutine(std::move(task));
        // A task can finish within StartCoroutine, so frames are stepped only if it is still
        // running.
        if (h.IsRunning()) rt.RunUntil([&] { return h.IsDone(); }, 600);
        ASSERT_FALSE(h.Failed()) << engine::Log::Describe(h.Error());
    }
    void Tap(const char* path) {
        input.TapNode(path);
        while (!input.IsIdle()) rt.Step();
    }
    // Passes over nodes that are marked destroyed but still hang under their parent.
    Strings Popups() const {
        Strings out;
        engine::Node* levels = engine::Node::FindByName("Levels");
        for (std::size_t i = 0; i < levels->ChildCount(); ++i)
            if (!levels->GetChild(i)->IsDestroyed()) out.push_back(levels->GetChild(i)->Name());
        return out;
    }

    // Declared before `input`, which is built from it, and so destroyed after it.
    tarvik_test::TestRuntime rt;
    engine::ScriptedInput input{rt.Get()};
    tarvik_test::LogCapture logs;
    engine::rx::Disposable played;
    Strings sounds;
};

TEST_F(ButtonLoopThroughTheStack, OpenAndCloseAPopupByTheirButtonsAndOpenItAgain) {
    Tap("Levels/StackHome/OpenButton");
    ASSERT_EQ(Texts(), (Strings{"home.open", "popup.load"}));
    EXPECT_FALSE(Journal().back().inputOn);  // the push switched input off at its start

    // While the pop-up loads, another tap on the button is neither seen nor queued.
    Tap("Levels/StackHome/OpenButton");
    rt.RunUntil([] { return !Journal().empty() && Journal().back().text == "home.opened"; }, 60);
    EXPECT_EQ(Texts(), (Strings{"home.open", "popup.load", "popup.created", "home.opened"}));
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
    EXPECT_EQ(LevelManager::ForefrontLevel()->StateName(), "StackPopup");
    // The pop-up is foremost, yet the name is still the one home was registered with.
    EXPECT_EQ(LevelManager::IdentificationName(), "ホーム");

    // The covered screen's loop waits again, but only the pop-up takes taps.
    Tap("Levels/StackHome/OpenButton");
    rt.StepFrames(5);
    EXPECT_EQ(LevelManager::SubLevelCount(), 1);
    // Still the four earlier entries, so the tap on the covered button did not run home's handler.
    EXPECT_EQ(Journal().size(), 4u);

    Journal().clear();
    Tap("Levels/StackPopup/CloseButton");
    rt.StepFrames(3);
    EXPECT_EQ(Texts(), (Strings{"popup.close"}));
    EXPECT_TRUE(Journal().front().inputOn);  // the handler ran before the pop began
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
    // Counts pushed levels only: home is still there, as the next check shows, but is not
    // included.
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
    EXPECT_EQ(Popups(), (Strings{"StackHome"}));  // the pop-up and its loop are gone

    // Home takes taps again and opens a fresh pop-up.
    Journal().clear();
    Tap("Levels/StackHome/OpenButton");
    rt.RunUntil([] { return !Journal().empty() && Journal().back().text == "home.opened"; }, 60);
    EXPECT_EQ(Texts(), (Strings{"home.open", "popup.load", "popup.created", "home.opened"}));
    EXPECT_EQ(LevelManager::SubLevelCount(), 1);
    // Five taps were made and three had an effect; the two on the blocked home button left no
    // sound.
    EXPECT_EQ(sounds, (Strings{"se_open_001", "se_close_001", "se_open_001"}));
    EXPECT_TRUE(logs.Errors().empty()) << logs.Errors().front();
}

}  // namespace
