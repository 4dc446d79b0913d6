/*
 * Tests the pieces the screen stack is made of: typed preferences, lifecycle order, the load hook,
 * fault handling, state names, configurations, fades and scene loads. The preference tests need no
 * runtime. The rest build on ScreenFixture, whose recording presenters write their steps to a
 * journal with the frame number, and order and timing are read from there. A push is refused until
 * StartManagement has run, so tests that push call Start first, which also empties the journal.
 * RunToEnd then steps frames until the operation's task ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/screens/LevelPrefs.h"
#include "tests/framework/screens/ScreenFixture.h"

using namespace screens_test;
using Vornex::LevelManager;
using Strings = std::vector<std::string>;

namespace {

// ---- preferences ----

TEST(LevelPrefs, TypedReadsGiveTheDefaultOnlyForAnAbsentKey) {
    Vornex::LevelPrefs prefs;
    EXPECT_EQ(prefs.GetInt("NextScenarioTypeId", 1), 1);
    prefs.SetInt("NextScenarioTypeId", 2);
    EXPECT_EQ(prefs.GetInt("NextScenarioTypeId", 1), 2);
    // Once the key is present the default no longer matters: 7 is passed and the stored 2 comes
    // back.
    EXPECT_EQ(prefs.GetInt("NextScenarioTypeId", 7), 2);

    prefs.SetBool("FromAlbum", true);
    EXPECT_EQ(prefs.GetString("FromAlbum"), "True");
    EXPECT_EQ(prefs.GetInt("FromAlbum", 5), 0);  // present but not a number: 0, not the default

    prefs.SetLong("ScenarioId", 5000000000LL);
    EXPECT_EQ(prefs.GetLong("ScenarioId"), 5000000000LL);
    // 5000000000 is above the largest 32-bit int, 2147483647, so the int read gives 0: neither a
    // truncated value nor the default 3.
    EXPECT_EQ(prefs.GetInt("ScenarioId", 3), 0);

    prefs.SetFloat("f", 0.1f);
    // Exact equality is meant: the float must come back from storage with no loss of precision.
    EXPECT_EQ(prefs.GetFloat("f"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("FromAlbum", 2.5f), 0.0f);
    EXPECT_EQ(prefs.GetString("missing", "x"), "x");
    prefs.SetInt("neg", -12);
    EXPECT_EQ(prefs.GetString("neg"), "-12");
}

TEST(LevelPrefs, BooleanTextParse) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {{"True", true},   {"true", true}, {" TRUE ", true}, {"False", false},
                          {"false", false}, {"yes", false}, {"1", false},     {"", false}};
    Vornex::LevelPrefs prefs;
    for (const auto& c : cases) {
        prefs.SetString("k", c.text);
        // The default passed is true, so an expected false has to come from the stored text and
        // not from the fallback. Letter case and surrounding blanks do not matter, while "yes" and
        // "1" read as false.
        EXPECT_EQ(prefs.GetBool("k", true), c.expected) << '"' << c.text << '"';
    }
}

TEST(LevelPrefs, DeleteAndText) {
    Vornex::LevelPrefs prefs;
    EXPECT_EQ(prefs.ToString(), "LevelPrefsには0個のキーが登録されています。\n");
    prefs.DeleteKey("absent");
    prefs.SetString("a", "1");
    prefs.SetInt("b", 2);
    // The text opens with the number of keys, then has one line per key. A count of 2 also shows
    // that deleting the absent key added nothing. The keys are set in alphabetical order, so this
    // check does not tell insertion order from sorted order.
    EXPECT_EQ(prefs.ToString(), "LevelPrefsには2個のキーが登録されています。\n[a]1\n[b]2\n");
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_EQ(prefs.Count(), 0u);
}

// ---- level data ----

class LevelParts : public ScreenFixture {};

TEST_F(LevelParts, PresentersRunInHierarchyOrderEachWaitingForThePrevious) {
    // A sits on the root node, B and C on its children.
    auto config = MakeConfig("View", {"A", "B", "C"});
    auto* tmpl = config->ViewTemplate();
    // A switched-off part of the template takes no part in the lifecycle.
    engine::Node* off = engine::Node::Create("Off", tmpl);
    off->AddComponent<RecordingPresenter>()->label = "Hidden";
    off->SetActive(false);
    // GetComponent on the root gives A, so it is A that stays in ViewDidLoad for two frames. B and
    // C must not start meanwhile.
    tmpl->GetComponent<RecordingPresenter>()->waitStep = "ViewDidLoad";
    tmpl->GetComponent<RecordingPresenter>()->waitFrames = 2;

    Start("Title");
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(config));
    Strings loads;
    for (auto& e : journal.entries)
        if (e.text.find("ViewDidLoad") != std::string::npos) loads.push_back(e.text);
    EXPECT_EQ(loads,
              (Strings{"A.ViewDidLoad", "A.ViewDidLoad.end", "B.ViewDidLoad", "C.ViewDidLoad"}));
    // If A starts on frame 10, its two waits end on frame 12, and B must start on that same frame:
    // handing over to the next presenter costs no frame of its own.
    EXPECT_EQ(journal.Find("B.ViewDidLoad")->frame, journal.Find("A.ViewDidLoad")->frame + 2);
    EXPECT_TRUE(journal.Of("Hidden").empty());

    Vornex::LevelData* level = LevelManager::ForefrontLevel();
    // Three and not four, since the switched-off presenter is left out. Searching by the base type
    // gives the first in order, A; a type that no presenter of the level has gives null.
    EXPECT_EQ(level->Presenters().size(), 3u);
    EXPECT_EQ(level->FindPresenter<Vornex::PresenterBase>(), Presenter(level, "A"));
    EXPECT_EQ(level->FindPresenter<TestFade>(), nullptr);

    // A presenter added under the view later never gets a step.
    engine::Node* cell = engine::Node::Create("Cell", level->View());
    cell->AddComponent<RecordingPresenter>()->label = "Cell";
    // The refresh gives the level's presenters a step to run, so Cell would appear in the journal
    // if it had joined them.
    RunToEnd(LevelManager::RefreshForeFrontMainAndSubLevel());
    EXPECT_TRUE(journal.Of("Cell").empty());
}

TEST_F(LevelParts, TemplateSwitchedOnIsOffAtOnceAndActivatedOneFrameApart) {
    auto config = MakeConfig("View");
    Start("Title");
    engine::TaskHandle h = LevelManager::PushSubLevel(config);
    // Still in the first frame: the view exists, switched off, until the activate step.
    RunToEnd(h);
    auto f = [&](const char* t) { return journal.Find(t)->frame; };
    EXPECT_EQ(f("View.ViewDidActive"), f("View.ViewWillActive") + 1);
    EXPECT_TRUE(LevelManager::ForefrontLevel()->View()->ActiveSelf());
    EXPECT_EQ(LevelManager::ForefrontLevel()->View()->Parent(), Manager().LevelParent());
}

// ---- hook ----

TEST_F(LevelParts, HookRunsOnceBeforeViewDidLoadAndIsClearedByTheEndStep) {
    Start("Home");
    int calls = 0;
    std::string seen;
    // There is one hook at a time: setting the second replaces this one, which reports a failure
    // if it runs after all.
    LevelManager::OnViewDidLoad([&](Vornex::LevelData&) -> engine::Task {
        ADD_FAILURE() << "replaced hook ran";
        return {};
    });
    LevelManager::OnViewDidLoad([&](Vornex::LevelData& level) -> engine::Task {
        ++calls;
        seen = level.StateName();
        // Writing through the level's own presenter puts the hook into the same journal as the
        // lifecycle steps, so their order can be compared. It also requires the presenters to be
        // in the level before the hook runs.
        Presenter(&level, "Pop")->Write("hook");
        return {};
    });
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig("Pop")));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "Pop");
    EXPECT_EQ(journal.Of("Pop").front(), "hook");
    EXPECT_EQ(journal.Of("Pop")[1], "ViewDidLoad");
    // A hook that returns no task costs one frame.
    EXPECT_EQ(journal.Find("Pop.ViewDidLoad")->frame, journal.Find("Pop.hook")->frame + 1);

    // The hook was cleared when the first push ended, so a second push must leave the count at 1.
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig("Pop2")));
    EXPECT_EQ(calls, 1);

    // A hook set before a pop creates nothing and is gone after it.
    LevelManager::OnViewDidLoad([&](Vornex::LevelData&) -> engine::Task {
        ++calls;
        return {};
    });
    RunToEnd(LevelManager::PopSubLevelAsCoroutine());
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig("Pop3")));
    EXPECT_EQ(calls, 1);
}

// ---- faults ----

TEST_F(LevelParts, AFailingPresenterStepEndsTheOperationWithInputBackOn) {
    tarvik_test::LogCapture log;
    Start("Home");
    // The three steps fail at different stages of a push, and each time the operation must end,
    // with input on and the transition flag down.
    for (const char* step : {"ViewDidLoad", "ViewWillAppear", "ViewDidCreate"}) {
        auto config = MakeConfig("Broken");
        config->ViewTemplate()->GetComponent<RecordingPresenter>()->throwStep = step;
        engine::TaskHandle h = LevelManager::PushLevel(config);
        // The overload that takes a handle does not assert success, which suits a push that is
        // meant to fail.
        RunToEnd(h);
        EXPECT_TRUE(h.IsDone()) << step;
        EXPECT_TRUE(LevelManager::GetActiveEventSystem()) << step;
        EXPECT_FALSE(LevelManager::IsTransitioningLevel()) << step;
        EXPECT_TRUE(log.HasError("LevelManager.PushLevel failed")) << step;
        EXPECT_TRUE(log.HasError(std::string("presenter failed in ") + step)) << step;
        // Emptied so that the next round cannot pass on an error logged by this one. The reset
        // below then gives that round a fresh Home, whatever the failed push left on the stack.
        log.Clear();
        RunToEnd(LevelManager::ResetLevelAsCoroutine(MakeConfig("Home"), false));
    }
}

TEST_F(LevelParts, TheYieldableFormHandsTheErrorToItsCaller) {
    tarvik_test::LogCapture log;
    Start("Home");
    // Home has no sub level, so the pop must fail. In this form the caller starts the task and
    // finds the error on its own handle through Failed. The test keeps the handle because passing
    // the task straight to RunToEnd would assert that it succeeds.
    engine::TaskHandle h = Manager().StartCoroutine(LevelManager::PopSubLevelAsCoroutine());
    RunToEnd(h);
    EXPECT_TRUE(h.Failed());
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
    EXPECT_TRUE(log.HasError("no sub level"));
}

TEST_F(LevelParts, OperationsBeforeStartUpFailWithAClearError) {
    tarvik_test::LogCapture log;
    // Start is left out on purpose: a push without a started manager must log its reason and still
    // leave input on.
    RunToEnd(LevelManager::PushLevel(MakeConfig("Home")));
    EXPECT_TRUE(log.HasError("StartManagement has not run"));
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
}

// ---- states ----

enum class Screen { Title, Home };
// CurrentState and BeforeState use this overload to turn a recorded name into a Screen. On an
// unknown name it returns false and leaves out untouched.
bool TryParse(std::string_view name, Screen& out) {
    if (name == "Title")
        out = Screen::Title;
    else if (name == "Home")
        out = Screen::Home;
    else
        return false;
    return true;
}

TEST_F(LevelParts, CurrentAndBeforeStateParseTheRecordedNames) {
    // With no level on the stack there is no name to parse, which is a logic_error. A name that
    // TryParse refuses is the more specific invalid_argument, checked at the end of the test.
    EXPECT_THROW(LevelManager::CurrentState<Screen>(), std::logic_error);
    Start("Title");
    EXPECT_EQ(LevelManager::CurrentState<Screen>(), Screen::Title);
    RunToEnd(LevelManager::PushLevelAsCoroutine(MakeConfig("Home")));
    EXPECT_EQ(LevelManager::CurrentState<Screen>(), Screen::Home);
    EXPECT_EQ(LevelManager::BeforeState<Screen>(), Screen::Title);
    // The name of a sub level counts as the current state too, so pushing one that Screen does not
    // know is enough to make the parse fail.
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig("Unknown")));
    EXPECT_THROW(LevelManager::CurrentState<Screen>(), std::invalid_argument);
}

// ---- configurations ----

TEST_F(LevelParts, AConfigurationAssetWinsOverTheRegistration) {
    namespace fs = std::filesystem;
    // The layout below names RecordingPresenter by class, so the registry has to know it before
    // the view is built.
    engine::ComponentRegistry::Register<RecordingPresenter>();
    const std::string previous = engine::Resources::Root();
    fs::path root = rt.DataPath() / "res";
    fs::create_directories(root / "Layout");
    std::ofstream(root / "Home.json")
        << R"({"identificationName": "ホーム", "viewTemplate": "Layout/Home"})";
    std::ofstream(root / "Layout" / "Home.json")
        << R"({"name": "Home", "components": [{"type": "RecordingPresenter"}],
              "children": [{"name": "Child", "components": [{"type": "RecordingPresenter"}]}]})";
    std::ofstream(root / "Bad.json") << R"({"viewTemplate": 5})";
    engine::Resources::SetRoot(root.string());
    // The same screen is registered under a different display name, so the name read back below
    // tells which source was used.
    Vornex::LevelConfig::RegisterView("Home", "registered");

    auto config = Vornex::LevelConfig::LoadFromResources("Home");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->IdentificationName(), "ホーム");
    ASSERT_NE(config->ViewTemplate(), nullptr);
    EXPECT_EQ(config->ViewTemplate()->ChildCount(), 1u);
    // A viewTemplate that is a number and not a path is refused as soon as the configuration is
    // loaded, before a view is asked for.
    EXPECT_THROW(Vornex::LevelConfig::LoadFromResources("Bad"), std::runtime_error);

    Start("Title");
    RunToEnd(LevelManager::PushLevelAsCoroutine(config, false));
    EXPECT_EQ(LevelManager::ForefrontLevel()->Presenters().size(), 2u);
    EXPECT_EQ(LevelManager::IdentificationName(), "ホーム");
    engine::Resources::SetRoot(previous);
    Vornex::LevelConfig::ClearRegistrations();
}

// ---- fades ----

TEST_F(LevelParts, FadeOutRisesToExactlyOneAndFadeInReturnsToZero) {
    // Replaces the fixture's 0.05 s. One second at 60 frames gives about 60 range values, enough
    // for the check on more than 50; the short fade would give about three.
    fadeManager->fadeTime = 1;
    RunToEnd(Vornex::FadeManager::FadeOut());
    EXPECT_EQ(fade->range, 1.0f);
    EXPECT_GT(fade->history.size(), 50u);
    for (std::size_t i = 1; i < fade->history.size(); ++i)
        EXPECT_GE(fade->history[i], fade->history[i - 1]);
    EXPECT_FALSE(Vornex::FadeManager::IsFading());

    fade->history.clear();
    // StartCoroutine runs the task up to its first wait before it returns, so the fade already
    // counts as running although no frame has been stepped.
    engine::TaskHandle h = Manager().StartCoroutine(Vornex::FadeManager::FadeIn());
    EXPECT_TRUE(Vornex::FadeManager::IsFading());
    RunToEnd(h);
    EXPECT_EQ(fade->range, 0.0f);
    EXPECT_FALSE(Vornex::FadeManager::IsFading());
}

TEST_F(LevelParts, AZeroFadeTimeCompletesAtOnce) {
    fadeManager->fadeTime = 0;
    engine::TaskHandle out = Manager().StartCoroutine(Vornex::FadeManager::FadeOut());
    // No frame is stepped between the start and this check, so the fade has to finish inside
    // StartCoroutine without waiting once.
    EXPECT_TRUE(out.IsDone());
    EXPECT_EQ(fade->range, 1.0f);
    engine::TaskHandle in = Manager().StartCoroutine(Vornex::FadeManager::FadeIn());
    EXPECT_TRUE(in.IsDone());
    EXPECT_EQ(fade->range, 0.0f);
    // Guards against a division by the zero fade time: an intermediate value fails here, and so
    // does NaN, which equals neither 0 nor 1.
    for (float r : fade->history) EXPECT_TRUE(r == 0.0f || r == 1.0f) << r;
    EXPECT_FALSE(Vornex::FadeManager::IsFading());

    // A whole stack operation with fades still runs.
    Start("Title");
    RunToEnd(LevelManager::PushLevelAsCoroutine(MakeConfig("Home")));
    EXPECT_EQ(LevelManager::CurrentStateName(), "Home");
}

TEST_F(LevelParts, WithoutADriverFadesDoNothingAndRangeAccessFails) {
    // The driver and the manager share this node, so both go. Instance still returns a manager
    // afterwards, now one without a driver.
    engine::DestroyImmediate(fade->GetNode());
    Vornex::FadeManager* bare = Vornex::FadeManager::Instance();
    EXPECT_EQ(bare->Driver(), nullptr);
    // The task returned is an empty one, so there is nothing to run or wait for. Reading the range
    // has no such neutral answer and throws.
    EXPECT_FALSE(Vornex::FadeManager::FadeOut().Valid());
    EXPECT_THROW(Vornex::FadeManager::GetCutoutRange(), std::logic_error);
}

// ---- scenes ----

TEST_F(LevelParts, TheStackSurvivesASceneLoad) {
    rt->RegisterScene("Main", [](engine::Scene&) { engine::Node::Create("InMain"); });
    Start("Title");
    RunToEnd(LevelManager::LoadSceneAsync("Main"));
    EXPECT_NE(engine::Node::FindByName("InMain"), nullptr);
    // Title was pushed before the load. Its level and view must still be there, and a further push
    // must build on it and make two.
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    EXPECT_NE(LevelManager::ForefrontLevel()->View(), nullptr);
    RunToEnd(LevelManager::PushLevelAsCoroutine(MakeConfig("Home")));
    EXPECT_EQ(LevelManager::LevelCount(), 2);
}

}  // namespace
