#include <gtest/gtest.h>

#include "engine/ui/BaseRaycaster.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "tests/framework/screens/ScreenFixture.h"

using namespace screens_test;
using Vornex::LevelManager;
using Strings = std::vector<std::string>;

namespace {

const Strings kCreated = {"ViewDidLoad",    "ViewWillActive", "ViewDidActive",
                          "ViewWillAppear", "ViewDidDisplay", "ViewDidCreate"};

Strings Prefixed(const std::string& label, const Strings& steps) {
    Strings out;
    for (auto& s : steps) out.push_back(label + "." + s);
    return out;
}

Strings Concat(std::initializer_list<Strings> parts) {
    Strings out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

class StackOperations : public ScreenFixture {
protected:
    // Every step of the operation ran with input off, and input is on once it ended.
    void ExpectInputOffThroughout() {
        for (auto& e : journal.entries) EXPECT_FALSE(e.inputOn) << e.text;
        EXPECT_TRUE(LevelManager::GetActiveEventSystem());
        EXPECT_FALSE(LevelManager::IsTransitioningLevel());
    }
    void Push(const std::string& name) {
        RunToEnd(LevelManager::PushLevelAsCoroutine(MakeConfig(name)));
    }
    void PushSub(const std::string& name, bool inactivate = true) {
        RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig(name), inactivate));
    }
};

TEST_F(StackOperations, StartUpShowsTheFirstScreenFadingInFromCovered) {
    RunToEnd(LevelManager::StartManagement(MakeConfig("Title")));
    EXPECT_EQ(journal.Texts(), Prefixed("Title", kCreated));
    ASSERT_FALSE(fade->history.empty());
    EXPECT_EQ(fade->history.front(), 1.0f);  // starts covered, the fade-out is skipped
    EXPECT_EQ(fade->range, 0.0f);
    EXPECT_EQ(LevelManager::CurrentStateName(), "Title");
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
    EXPECT_NE(engine::Node::FindByName("Levels"), nullptr);
    EXPECT_NE(engine::Node::FindByName("EventSystem"), nullptr);
}

TEST_F(StackOperations, StartUpWithoutConfigurationOrTemplate) {
    RunToEnd(LevelManager::StartManagement(Vornex::LevelConfigPtr{}));
    EXPECT_EQ(engine::Node::FindByName("Levels"), nullptr);
    EXPECT_EQ(engine::Node::FindByName("EventSystem"), nullptr);
    EXPECT_FALSE(Manager().IsStarted());

    auto empty = std::make_shared<Vornex::LevelConfig>("Empty", nullptr, "");
    RunToEnd(LevelManager::StartManagement(empty));
    EXPECT_TRUE(Manager().IsStarted());
    EXPECT_NE(engine::Node::FindByName("Levels"), nullptr);
    EXPECT_EQ(LevelManager::LevelCount(), 0);
    EXPECT_EQ(LevelManager::ForefrontLevel(), nullptr);
}

TEST_F(StackOperations, PushLevelFrameByFrame) {
    Start("Title");
    Push("Home");
    EXPECT_EQ(journal.Texts(), Concat({Prefixed("Title", {"ViewWillDisappear", "ViewDidInactive"}),
                                       Prefixed("Home", kCreated)}));
    ExpectInputOffThroughout();
    auto f = [&](const char* t) { return journal.Find(t)->frame; };
    EXPECT_EQ(f("Title.ViewWillDisappear"), f("Home.ViewDidLoad"));
    EXPECT_EQ(f("Home.ViewDidLoad"), f("Home.ViewWillActive"));
    EXPECT_EQ(f("Home.ViewDidActive"), f("Home.ViewWillActive") + 1);
    EXPECT_EQ(f("Home.ViewWillAppear"), f("Home.ViewDidActive"));
    EXPECT_GT(f("Home.ViewDidDisplay"), f("Home.ViewWillAppear"));  // after the fade-in
    EXPECT_EQ(f("Home.ViewDidCreate"), f("Home.ViewDidDisplay"));
    EXPECT_EQ(fade->range, 0.0f);
    EXPECT_EQ(LevelManager::LevelCount(), 2);
    EXPECT_FALSE(LevelManager::ForefrontLevel()->View()->ActiveSelf() == false);
    EXPECT_FALSE(Manager().MainLevelDataList()[0]->View()->ActiveSelf());
    EXPECT_EQ(LevelManager::BeforeStateName(), "Title");
    EXPECT_EQ(LevelManager::CurrentStateName(), "Home");
}

TEST_F(StackOperations, PlainFormReturnsAtTheFirstWaitAndSwitchesInputOff) {
    Start("Title");
    engine::TaskHandle h = LevelManager::PushLevel(MakeConfig("Home"));
    EXPECT_TRUE(h.IsRunning());
    EXPECT_FALSE(LevelManager::GetActiveEventSystem());
    RunToEnd(h);
    EXPECT_EQ(journal.Of("Home"), kCreated);
    ExpectInputOffThroughout();
}

TEST_F(StackOperations, SubLevelsPushAndPop) {
    Start("Home");
    PushSub("Pop1");
    EXPECT_EQ(journal.Texts(),
              Concat({Strings{"Home.ViewWillDisappear"}, Prefixed("Pop1", kCreated)}));
    ExpectInputOffThroughout();
    auto f = [&](const char* t) { return journal.Find(t)->frame; };
    EXPECT_EQ(f("Pop1.ViewDidDisplay"), f("Pop1.ViewDidActive"));  // no fade for sub levels
    EXPECT_TRUE(Manager().MainLevelDataList()[0]->View()->ActiveSelf());
    EXPECT_EQ(LevelManager::ForefrontLevel()->StateName(), "Pop1");
    EXPECT_EQ(LevelManager::SubLevelCount(), 1);

    journal.Clear();
    PushSub("Pop2", false);
    EXPECT_EQ(journal.Texts(),
              Concat({Strings{"Pop1.ViewWillDisappear"}, Prefixed("Pop2", kCreated)}));
    Vornex::LevelDataList& subs = Manager().MainLevelDataList()[0]->SubLevelDataList();
    EXPECT_TRUE(subs[0]->View()->ActiveSelf());  // left on under the second pop-up

    journal.Clear();
    RunToEnd(LevelManager::PopSubLevelAsCoroutine());
    EXPECT_EQ(journal.Texts(), (Strings{"Pop2.ViewWillDisappear", "Pop2.ViewDidInactive",
                                        "Pop2.ViewWillUnload", "Pop1.ViewWillAppear"}));
    ExpectInputOffThroughout();

    journal.Clear();
    RunToEnd(LevelManager::PopSubLevelAsCoroutine());
    EXPECT_EQ(journal.Texts(), (Strings{"Pop1.ViewWillDisappear", "Pop1.ViewDidInactive",
                                        "Pop1.ViewWillUnload", "Home.ViewWillAppear"}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::ForefrontLevel()->StateName(), "Home");
    rt.Step();
    EXPECT_EQ(engine::Node::FindByName("Pop1"), nullptr);
}

TEST_F(StackOperations, PushOverMainWithTwoSubLevelsSwitchesOffOnlyTheTopOnes) {
    Start("Home");
    PushSub("Pop1", true);
    PushSub("Pop2", false);
    PushSub("Pop3", false);
    journal.Clear();
    Push("Quest");
    EXPECT_EQ(journal.Texts(), Concat({Strings{"Home.ViewWillDisappear", "Home.ViewDidInactive",
                                               "Pop3.ViewWillDisappear", "Pop3.ViewDidInactive"},
                                       Prefixed("Quest", kCreated)}));
    auto& subs = Manager().MainLevelDataList()[0]->SubLevelDataList();
    EXPECT_TRUE(subs[1]->View()->ActiveSelf());  // Pop2 was left on and stays on
    EXPECT_FALSE(subs[2]->View()->ActiveSelf());
}

TEST_F(StackOperations, PopLevelReactivatesTheMainBelowAndItsTopSubLevel) {
    Start("Home");
    PushSub("Pop1");
    Push("Quest");
    journal.Clear();
    RunToEnd(LevelManager::PopLevelAsCoroutine());
    EXPECT_EQ(journal.Texts(),
              (Strings{"Quest.ViewWillDisappear", "Quest.ViewDidInactive", "Quest.ViewWillUnload",
                       "Home.ViewWillActive", "Home.ViewDidActive", "Pop1.ViewWillActive",
                       "Pop1.ViewDidActive", "Pop1.ViewWillAppear", "Pop1.ViewDidDisplay"}));
    ExpectInputOffThroughout();
    auto f = [&](const char* t) { return journal.Find(t)->frame; };
    EXPECT_EQ(f("Home.ViewDidActive"), f("Home.ViewWillActive") + 1);
    EXPECT_EQ(f("Pop1.ViewDidActive"), f("Pop1.ViewWillActive") + 1);
    EXPECT_EQ(LevelManager::ForefrontLevel()->StateName(), "Pop1");
}

TEST_F(StackOperations, PopLevelWithoutSubLevelsAndOfTheLastLevel) {
    Start("Home");
    Push("Quest");
    journal.Clear();
    RunToEnd(LevelManager::PopLevelAsCoroutine(false));
    EXPECT_EQ(journal.Texts(),
              (Strings{"Quest.ViewWillDisappear", "Quest.ViewDidInactive", "Quest.ViewWillUnload",
                       "Home.ViewWillActive", "Home.ViewDidActive", "Home.ViewWillAppear",
                       "Home.ViewDidDisplay"}));
    journal.Clear();
    RunToEnd(LevelManager::PopLevelAsCoroutine());
    EXPECT_EQ(journal.Texts(),
              (Strings{"Home.ViewWillDisappear", "Home.ViewDidInactive", "Home.ViewWillUnload"}));
    EXPECT_EQ(LevelManager::ForefrontLevel(), nullptr);
    EXPECT_EQ(LevelManager::LevelCount(), 0);
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
}

TEST_F(StackOperations, ReplaceLevelAndSubLevel) {
    Start("Home");
    PushSub("Pop1");
    journal.Clear();
    RunToEnd(LevelManager::ReplaceLevelAsCoroutine(MakeConfig("Quest")));
    EXPECT_EQ(journal.Texts(), Concat({Strings{"Home.ViewWillDisappear", "Home.ViewDidInactive",
                                               "Pop1.ViewWillDisappear", "Pop1.ViewDidInactive",
                                               "Pop1.ViewWillUnload", "Home.ViewWillUnload"},
                                       Prefixed("Quest", kCreated)}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::LevelCount(), 1);

    PushSub("Q1");
    journal.Clear();
    RunToEnd(LevelManager::ReplaceSubLevelAsCoroutine(MakeConfig("Q2")));
    EXPECT_EQ(journal.Texts(),
              Concat({Strings{"Q1.ViewWillDisappear", "Q1.ViewDidInactive", "Q1.ViewWillUnload"},
                      Prefixed("Q2", kCreated)}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::SubLevelCount(), 1);
}

TEST_F(StackOperations, ResetUnloadsEveryLevelTopFirstAndKeepsOrDropsTheCommonLevel) {
    Start("A");
    RunToEnd(LevelManager::CreateCommonLevel(MakeConfig("Common")));
    Push("B");
    PushSub("B1");
    PushSub("B2");
    Push("C");
    PushSub("C1");
    journal.Clear();
    RunToEnd(LevelManager::ResetLevelAsCoroutine(MakeConfig("D")));
    EXPECT_EQ(journal.Texts(),
              Concat({Strings{"C.ViewWillDisappear", "C.ViewDidInactive", "C1.ViewWillDisappear",
                              "C1.ViewDidInactive", "C1.ViewWillUnload", "C.ViewWillUnload",
                              "B2.ViewWillUnload", "B1.ViewWillUnload", "B.ViewWillUnload",
                              "A.ViewWillUnload"},
                      Prefixed("D", kCreated)}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::LevelCount(), 1);
    ASSERT_NE(LevelManager::CommonLevel(), nullptr);

    journal.Clear();
    RunToEnd(LevelManager::ResetCommonLevel(MakeConfig("Title")));
    EXPECT_EQ(journal.Texts(), Concat({Strings{"D.ViewWillDisappear", "D.ViewDidInactive",
                                               "D.ViewWillUnload", "Common.ViewWillDisappear",
                                               "Common.ViewDidInactive", "Common.ViewWillUnload"},
                                       Prefixed("Title", kCreated)}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::CommonLevel(), nullptr);
}

TEST_F(StackOperations, ResetSubLevelTellsTheMainLevelNothing) {
    Start("Home");
    RunToEnd(LevelManager::ResetSubLevelAsCoroutine(MakeConfig("P1")));
    EXPECT_EQ(journal.Texts(), Prefixed("P1", kCreated));
    PushSub("P2");
    journal.Clear();
    RunToEnd(LevelManager::ResetSubLevelAsCoroutine(MakeConfig("P3")));
    EXPECT_EQ(journal.Texts(), Concat({Strings{"P2.ViewWillDisappear", "P2.ViewDidInactive",
                                               "P2.ViewWillUnload", "P1.ViewWillUnload"},
                                       Prefixed("P3", kCreated)}));
}

TEST_F(StackOperations, PopAllSubLevels) {
    Start("Home");
    PushSub("P1");
    PushSub("P2");
    journal.Clear();
    RunToEnd(LevelManager::PopAllSubLevelAsCoroutine());
    EXPECT_EQ(journal.Texts(), (Strings{"P2.ViewWillUnload", "P1.ViewWillUnload",
                                        "Home.ViewWillAppear", "Home.ViewDidDisplay"}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::SubLevelCount(), 0);
}

TEST_F(StackOperations, PopForefrontChoosesSubOrMainAndPopsSeveralOneAfterAnother) {
    Start("Home");
    Push("Quest");
    PushSub("Q1");
    journal.Clear();
    RunToEnd(LevelManager::PopForefrontLevelAsCoroutine(2, true));
    EXPECT_EQ(journal.Texts(),
              (Strings{"Q1.ViewWillDisappear", "Q1.ViewDidInactive", "Q1.ViewWillUnload",
                       "Quest.ViewWillAppear", "Quest.ViewWillDisappear", "Quest.ViewDidInactive",
                       "Quest.ViewWillUnload", "Home.ViewWillActive", "Home.ViewDidActive",
                       "Home.ViewWillAppear", "Home.ViewDidDisplay"}));
    ExpectInputOffThroughout();
    EXPECT_EQ(LevelManager::LevelCount(), 1);

    // More pops than levels stop at the empty stack.
    RunToEnd(LevelManager::PopForefrontLevel(5, false));
    EXPECT_EQ(LevelManager::LevelCount(), 0);
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
}

TEST_F(StackOperations, CommonLevelIsCreatedWithoutTransitionAndIsNeverForefront) {
    Start("Title");
    RunToEnd(LevelManager::CreateCommonLevel(MakeConfig("Common")));
    EXPECT_EQ(journal.Texts(), Prefixed("Common", {"ViewDidLoad", "ViewWillActive", "ViewDidActive",
                                                   "ViewWillAppear"}));
    EXPECT_EQ(LevelManager::CurrentStateName(), "Common");
    EXPECT_EQ(LevelManager::ForefrontLevel()->StateName(), "Title");
    EXPECT_EQ(LevelManager::CommonLevel()->GetLevelType(), Vornex::LevelType::Common);
    RunToEnd(LevelManager::ResetLevelAsCoroutine(MakeConfig("Home")));
    EXPECT_EQ(LevelManager::BeforeStateName(), "Common");
    EXPECT_EQ(LevelManager::CurrentStateName(), "Home");
    EXPECT_NE(LevelManager::CommonLevel(), nullptr);
}

TEST_F(StackOperations, IdentificationNameKeepsTheLastNonEmptyTitle) {
    Start("Title");
    RunToEnd(LevelManager::PushLevelAsCoroutine(MakeConfig("Home", {}, "ホーム")));
    EXPECT_EQ(LevelManager::IdentificationName(), "ホーム");
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(MakeConfig("Pop", {}, "")));
    EXPECT_EQ(LevelManager::IdentificationName(), "ホーム");
    EXPECT_EQ(LevelManager::CurrentStateName(), "Pop");
}

TEST_F(StackOperations, RefreshOperationsNameTheirLevelsInOrder) {
    Start("A");
    RunToEnd(LevelManager::CreateCommonLevel(MakeConfig("Common")));
    PushSub("A1");
    Push("B");
    PushSub("B1");
    struct Case {
        const char* name;
        engine::Task (*op)();
        Strings expected;
    };
    const Case cases[] = {
        {"all", &LevelManager::RefreshAllView, {"A", "A1", "B", "B1"}},
        {"top main", &LevelManager::RefreshForeFrontMainLevel, {"B"}},
        {"top main and subs", &LevelManager::RefreshForeFrontMainAndSubLevel, {"B", "B1"}},
        {"common", &LevelManager::RefreshCommonView, {"Common"}},
        {"all mains", &LevelManager::RefreshAllMainLevel, {"A", "B"}},
        {"all mains but last", &LevelManager::RefreshAllMainLevelButLast, {"A"}},
    };
    for (const auto& c : cases) {
        journal.Clear();
        RunToEnd(c.op());
        Strings got;
        for (auto& t : journal.Texts()) got.push_back(t.substr(0, t.find('.')));
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(StackOperations, RefreshAllMainLevelButLastWithOneLevelRefreshesNothing) {
    Start("A");
    RunToEnd(LevelManager::RefreshAllMainLevelButLast());
    EXPECT_TRUE(journal.entries.empty());
}

TEST_F(StackOperations, FadingWhileAlreadyCoveredSkipsTheFadeOutAndStillFadesIn) {
    Start("Title");
    Vornex::FadeManager::SetCutoutRange(1);
    fade->history.clear();
    Push("Home");
    ASSERT_FALSE(fade->history.empty());
    // No rising ramp: the first write already comes from the fade-in.
    for (float r : fade->history) EXPECT_LE(r, 1.0f);
    EXPECT_EQ(fade->range, 0.0f);
}

}  // namespace

namespace {

using screens_test::MakeConfig;

class Raycasters : public screens_test::ScreenFixture {
protected:
    Vornex::LevelConfigPtr WithRaycaster(const std::string& name) {
        auto config = MakeConfig(name);
        engine::Node::Create("Canvas", config->ViewTemplate())
            ->AddComponent<engine::GraphicRaycaster>();
        return config;
    }
    bool Enabled(Vornex::LevelData& level) {
        return level.View()->GetComponentInChildren<engine::GraphicRaycaster>(true)->Enabled();
    }
};

TEST_F(Raycasters, OnlyTheForefrontLevelReceivesPointerInput) {
    RunToEnd(LevelManager::StartManagement(WithRaycaster("Home")));
    RunToEnd(LevelManager::CreateCommonLevel(WithRaycaster("Common")));
    Vornex::LevelData& common = *LevelManager::CommonLevel();
    common.View()->GetComponentInChildren<engine::GraphicRaycaster>(true)->SetEnabled(false);
    Vornex::LevelData& home = *Manager().MainLevelDataList()[0];
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(WithRaycaster("Pop1")));
    RunToEnd(LevelManager::PushSubLevelAsCoroutine(WithRaycaster("Pop2"), false));
    auto& subs = home.SubLevelDataList();
    EXPECT_FALSE(Enabled(home));
    EXPECT_FALSE(Enabled(*subs[0]));
    EXPECT_TRUE(Enabled(*subs[1]));
    RunToEnd(LevelManager::PopAllSubLevelAsCoroutine(false));
    EXPECT_TRUE(Enabled(home));
    EXPECT_FALSE(Enabled(common));  // never touched
}

}  // namespace

namespace {

class Shortcuts : public screens_test::ScreenFixture {};

TEST_F(Shortcuts, HookChainedWithPushSubLevelRunsOnceAndTheCallerResumesAfterCreate) {
    Start("Home");
    int calls = 0;
    auto& manager = LevelManager::OnViewDidLoad([&](Vornex::LevelData& level) -> engine::Task {
        ++calls;
        EXPECT_EQ(level.StateName(), "Pop");
        return {};
    });
    RunToEnd(
        Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(manager, MakeConfig("Pop")));
    EXPECT_EQ(journal.Of("Pop").back(), "ViewDidCreate");
    EXPECT_TRUE(LevelManager::GetActiveEventSystem());
    RunToEnd(Vornex::LevelManagerExtentions::WithPushSubLevel(Manager(), MakeConfig("Pop2")));
    EXPECT_EQ(calls, 1);
}

}  // namespace
