// Every screen a game folder registers opens headless over Home on the fixture world, after a
// login against the fake game and content servers.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/runtime/Application.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/screens/LevelManager.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/ScreenEntrance.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;

FeatureRegistry RecordedRegistrations() {
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registry);
    return registry;
}

// A screen or an API client registered by two folders (or twice by one) throws here, naming
// both; every screen says how it opens, over screens that are registered.
TEST(EveryScreen, EachScreenAndApiClientIsRegisteredOnceAndDeclaredWhole) {
    tarvik_test::ClientHarness client;  // applies the registrations the configurations need
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    ASSERT_NO_THROW(Tarvik::RegisterAllFeatures(registry));
    EXPECT_FALSE(registry.Screens().empty());
    EXPECT_FALSE(registry.ApiClients().empty());
    EXPECT_EQ(registry.DeclarationProblems(), std::vector<std::string>());
    for (const FeatureRegistry::ScreenEntry& entry : registry.Screens()) {
        EXPECT_FALSE(entry.folder.empty()) << Tarvik::ToString(entry.state);
        EXPECT_NE(Tarvik::LevelConfigFor(entry.state), nullptr) << Tarvik::ToString(entry.state);
    }
}

class QuietPresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(QuietPresenter)
};

// The declarations' own check: a screen that does not say how it opens, a pop-up over a
// screen nobody registers, and pop-ups over each other in a ring are each named.
TEST(EveryScreen, AnUndeclaredScreenIsNamed) {
    FeatureRegistry planted(FeatureRegistry::Mode::Record);
    planted.BeginFolder("planted");
    planted.Screen<QuietPresenter>(LevelState::Home);
    planted.Screen<QuietPresenter>(LevelState::Shop).Main();
    planted.Screen<QuietPresenter>(LevelState::CommonGem).Popup(LevelState::Quest);
    planted.Screen<QuietPresenter>(LevelState::UnitSort).Popup(LevelState::UnitFilter);
    planted.Screen<QuietPresenter>(LevelState::UnitFilter).Popup(LevelState::UnitSort);
    planted.Screen<QuietPresenter>(LevelState::Notice).Popup(LevelState::Shop);
    const std::vector<std::string> problems = planted.DeclarationProblems();
    ASSERT_EQ(problems.size(), 4u) << ::testing::PrintToString(problems);
    EXPECT_NE(problems[0].find("Home of game/planted does not say how it opens"),
              std::string::npos);
    EXPECT_NE(problems[1].find("CommonGem"), std::string::npos);
    EXPECT_NE(problems[1].find("Quest, which no folder registers"), std::string::npos);
    EXPECT_NE(problems[2].find("UnitSort"), std::string::npos);
    EXPECT_NE(problems[2].find("ring"), std::string::npos);
    EXPECT_NE(problems[3].find("UnitFilter"), std::string::npos);
    EXPECT_EQ(planted.StackUnder(LevelState::Notice), std::vector<LevelState>{LevelState::Shop});
    EXPECT_TRUE(planted.StackUnder(LevelState::Shop).empty());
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
    // Pushes one screen as its registration declares, with its entrance argument. Samples and
    // open steps fill pictures; here each screen opens on the tables the login left.
    std::string Push(const FeatureRegistry::ScreenEntry& entry, bool overMain) {
        const std::string name(Tarvik::ToString(entry.state));
        Vornex::LevelConfigPtr config = Tarvik::LevelConfigFor(entry.state);
        if (!config) return "no configuration for " + name + "; ";
        if (entry.entranceArgument)
            if (Tarvik::ScreenEntrance::Open open = Tarvik::ScreenEntrance::Find(entry.state)) {
                const std::int64_t value = *entry.entranceArgument;
                Vornex::LevelManager::OnViewDidLoad(
                    [open, value](Vornex::LevelData& level) { return open(level, value); });
            }
        const bool popup = entry.opening == FeatureRegistry::Opening::Popup;
        engine::TaskHandle push = popup ? Vornex::LevelManager::PushSubLevel(config, overMain)
                                        : Vornex::LevelManager::PushLevel(config, false);
        if (!client->RunUntil([&] { return push.IsDone(); }, kPatientFrames))
            return "the push of " + name + " never ended; ";
        if (client->CurrentScreen() != name)
            return "the stack stands on \"" + client->CurrentScreen() + "\" for " + name + "; ";
        return "";
    }
    // Opens the screen as the game does: over the screens its declaration stands it on (Home
    // where one of those cannot be opened over Home).
    std::string OpenAsDeclared(const FeatureRegistry& registry,
                               const FeatureRegistry::ScreenEntry& entry) {
        std::vector<const FeatureRegistry::ScreenEntry*> stack;
        for (LevelState under : registry.StackUnder(entry.state)) {
            const FeatureRegistry::ScreenEntry* below = registry.Find(under);
            if (!below || !below->notOpenedOverHome.empty() || below->open ||
                under == LevelState::Home)
                continue;
            stack.push_back(below);
        }
        stack.push_back(&entry);
        bool overMain = true;
        for (const FeatureRegistry::ScreenEntry* screen : stack) {
            if (std::string problem = Push(*screen, overMain); !problem.empty()) return problem;
            overMain = screen->opening != FeatureRegistry::Opening::Popup;
        }
        return "";
    }
    std::string OpenOverHome(const FeatureRegistry& registry, LevelState state) {
        client->log.Clear();
        const FeatureRegistry::ScreenEntry* entry = registry.Find(state);
        if (!entry) return "not registered";
        std::string problem = OpenAsDeclared(registry, *entry);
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
            if (!entry.notOpenedOverHome.empty()) continue;
            const std::string problem = OpenOverHome(registry, entry.state);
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
    // A state no folder registers, so the planted screen clashes with none.
    const FeatureRegistry registered = RecordedRegistrations();
    std::optional<LevelState> free;
    for (std::size_t i = 0; i < Tarvik::kLevelStateCount && !free; ++i)
        if (!registered.Find(static_cast<LevelState>(i))) free = static_cast<LevelState>(i);
    if (!free) GTEST_SKIP() << "every screen state is registered";
    // Its layout is a test's own (the planted screen's), found after every shipped one.
    const std::filesystem::path root =
        std::filesystem::path(engine::Application::PersistentDataPath()) / "planted";
    std::filesystem::create_directories(root / "Layouts");
    std::filesystem::copy_file(std::string(TARVIK_TEST_ASSETS) + "/screens/Layouts/Debug.json",
                               root / "Layouts" / (std::string(Tarvik::ToString(*free)) + ".json"),
                               std::filesystem::copy_options::overwrite_existing);
    auto roots = engine::Resources::Roots();
    roots.push_back(root.string());
    engine::Resources::SetRoots(roots);
    FeatureRegistry planted;
    planted.BeginFolder("planted");
    planted.Screen<ThrowingPresenter>(*free).Main();
    const std::string problem = OpenOverHome(planted, *free);
    EXPECT_NE(problem.find("planted failure"), std::string::npos) << problem;
    EXPECT_EQ(problem.find("never"), std::string::npos) << problem;
    EXPECT_EQ(OpenOverHome(registered, LevelState::Other), "");
}

}  // namespace
