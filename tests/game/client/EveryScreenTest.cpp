// Every screen a game folder registers opens headless over Home on the fixture world, after a
// login against the fake game and content servers.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/screens/LevelManager.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/presenter/FeatureRegistry.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/shell/presenter/TarvikPresenter.h"
#include "tests/game/shell/title/TitleFixture.h"

namespace {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;

struct Exception {
    LevelState state;
    const char* reason;
};

// Screens not opened over Home here, each for a reason of its own; every other registered
// screen must open.
constexpr Exception kNotOpenedOverHome[] = {
    {LevelState::Title,
     "the first screen: every login here stands on it, and opening it again "
     "starts a new login"},
    {LevelState::Common,
     "the common level under every screen, built by the title's start; it "
     "is never pushed"},
    {LevelState::DonwloadPop,
     "resets the whole stack to ask for a download; the download "
     "tests open it from the title"},
    {LevelState::Download,
     "replaces the stack and downloads the content; the download tests "
     "open it from the title"},
    {LevelState::Story,
     "stands in the scenario scene and plays the scenario its start chose; "
     "the scenario tests open it with one"},
};

const Exception* ExceptionFor(LevelState state) {
    for (const Exception& e : kNotOpenedOverHome)
        if (e.state == state) return &e;
    return nullptr;
}

// Pop-ups open over the screen beneath as a sub level; the rest as a level of their own.
bool OpensAsSubLevel(LevelState state) {
    const std::string_view name = Tarvik::ToString(state);
    return name.find("Pop") != std::string_view::npos || state == LevelState::CommonGem ||
           state == LevelState::OtherWebView;
}

FeatureRegistry RecordedRegistrations() {
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registry);
    return registry;
}

// A screen or an API client registered by two folders (or twice by one) throws here, naming
// both; the exceptions above name only screens some folder registers.
TEST(EveryScreen, EachScreenAndApiClientIsRegisteredOnceAndTheExceptionsAreRegistered) {
    tarvik_test::ClientHarness client;  // applies the registrations the configurations need
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    ASSERT_NO_THROW(Tarvik::RegisterAllFeatures(registry));
    EXPECT_FALSE(registry.Screens().empty());
    EXPECT_FALSE(registry.ApiClients().empty());
    for (const Exception& e : kNotOpenedOverHome)
        EXPECT_NE(registry.Find(e.state), nullptr) << Tarvik::ToString(e.state);
    for (const FeatureRegistry::ScreenEntry& entry : registry.Screens()) {
        EXPECT_FALSE(entry.folder.empty()) << Tarvik::ToString(entry.state);
        EXPECT_NE(Tarvik::LevelConfigFor(entry.state), nullptr) << Tarvik::ToString(entry.state);
    }
}

class EveryScreenOverHome : public title_test::TitleFixture {
protected:
    // With the world's content, the screens have master rows to show; without it, they stand
    // on empty master tables.
    void ReachHome(bool withWorldContent = false) {
        if (withWorldContent)
            LogInToHomeWithWorldContent();
        else
            LogInToHome();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Settled());
    }
    // No level moving and no dialog waiting.
    bool Settled() {
        return client->RunUntil(
            [this] {
                return !Vornex::LevelManager::IsTransitioningLevel() &&
                       client->OpenDialogs().empty() && !client->AnyDialogOnScreen();
            },
            kPatientFrames);
    }
    void CloseDialogs() {
        for (Vornex::AlertDialog* dialog : client->OpenDialogs()) dialog->Dismiss();
    }
    // Opens the screen over Home, lets its presenters start and ask the servers, and goes
    // back to Home alone. What went wrong ("" when it opened cleanly): it never stood, or it
    // threw or logged an error on its way.
    std::string OpenOverHome(LevelState state) {
        const std::string name(Tarvik::ToString(state));
        client->log.Clear();
        Vornex::LevelConfigPtr config = Tarvik::LevelConfigFor(state);
        if (!config) return "no configuration";
        engine::TaskHandle push = OpensAsSubLevel(state)
                                      ? Vornex::LevelManager::PushSubLevel(config)
                                      : Vornex::LevelManager::PushLevel(config, false);
        std::string problem;
        if (!client->RunUntil([&] { return push.IsDone(); }, kPatientFrames))
            problem = "the push never ended; ";
        else if (client->CurrentScreen() != name)
            problem = "the stack stands on \"" + client->CurrentScreen() + "\"; ";
        client->StepFrames(30);
        for (const std::string& error : client->log.Errors()) problem += error + "; ";
        CloseDialogs();
        engine::TaskHandle back =
            Vornex::LevelManager::ResetLevel(Tarvik::LevelConfigFor(LevelState::Home), false);
        if (!client->RunUntil([&] { return back.IsDone(); }, kPatientFrames) ||
            !RunUntilScreen("Home"))
            problem += "Home never came back; ";
        CloseDialogs();
        if (!Settled()) problem += "Home never settled; ";
        return problem;
    }
};

class EveryScreenOnContent : public EveryScreenOverHome,
                             public ::testing::WithParamInterface<bool> {
protected:
    void OpenEveryScreen() {
        const FeatureRegistry registry = RecordedRegistrations();
        for (const FeatureRegistry::ScreenEntry& entry : registry.Screens()) {
            if (ExceptionFor(entry.state)) continue;
            const std::string problem = OpenOverHome(entry.state);
            EXPECT_EQ(problem, "") << Tarvik::ToString(entry.state) << " of game/" << entry.folder;
            if (problem.find("never") != std::string::npos) break;  // the stack is stuck
        }
    }
};

TEST_P(EveryScreenOnContent, EveryRegisteredScreenOpensWithoutAnError) {
    ReachHome(GetParam());
    if (HasFatalFailure()) return;
    OpenEveryScreen();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, EveryScreenOnContent, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("OnTheWorldsContent")
                                               : std::string("OnEmptyMasterTables");
                         });

// The check itself: a screen whose presenter throws as its view loads is reported, and the
// stack goes on to the next screen.
class ThrowingPresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(ThrowingPresenter)
public:
    engine::Task ViewDidLoad() override { throw std::runtime_error("planted failure"); }
};

TEST_F(EveryScreenOverHome, AScreenThatThrowsIsReported) {
    ReachHome();
    if (HasFatalFailure()) return;
    // A state no folder registers yet, so the planted screen clashes with none.
    constexpr LevelState kPlanted = LevelState::Debug;
    ASSERT_EQ(RecordedRegistrations().Find(kPlanted), nullptr);
    // Its layout is a test's own, found after every shipped one.
    auto roots = engine::Resources::Roots();
    roots.push_back(std::string(TARVIK_TEST_ASSETS) + "/screens");
    engine::Resources::SetRoots(roots);
    FeatureRegistry planted;
    planted.BeginFolder("planted");
    planted.Screen<ThrowingPresenter>(kPlanted, "");
    const std::string problem = OpenOverHome(kPlanted);
    EXPECT_NE(problem.find("planted failure"), std::string::npos) << problem;
    EXPECT_EQ(problem.find("never"), std::string::npos) << problem;
    EXPECT_EQ(OpenOverHome(LevelState::Other), "");
}

}  // namespace
