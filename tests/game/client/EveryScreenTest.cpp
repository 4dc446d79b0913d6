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
#include "tests/game/client/ScreensOverHome.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace {

using screens_test::EveryScreenOverHome;
using screens_test::RecordedRegistrations;
using Tarvik::FeatureRegistry;
using Tarvik::LevelState;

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
    const std::optional<LevelState> free = PlantLayout("Debug");
    if (!free) GTEST_SKIP() << "every screen state is registered";
    const FeatureRegistry registered = RecordedRegistrations();
    FeatureRegistry planted;
    planted.BeginFolder("planted");
    planted.Screen<ThrowingPresenter>(*free).Main();
    const std::string problem = OpenOverHome(planted, *free);
    EXPECT_NE(problem.find("planted failure"), std::string::npos) << problem;
    EXPECT_EQ(problem.find("never"), std::string::npos) << problem;
    EXPECT_EQ(OpenOverHome(registered, LevelState::Other), "");
}

}  // namespace
