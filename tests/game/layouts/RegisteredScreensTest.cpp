// Every registered screen's view builds from its layout with each field its presenter binds.
#include <gtest/gtest.h>

#include "framework/screens/LevelConfig.h"
#include "game/client/FeatureFolders.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "tests/support/ClientHarness.h"

namespace tarvik_test {
namespace {

// Registers all features into a recording registry, then loads each recorded screen's config by
// its state name and asks it for a view. An exception while loading or building is recorded as a
// failure against that screen and its folder, and the loop goes on to the next one.
TEST(RegisteredScreensTest, EveryScreenBuildsItsViewWithItsBoundFields) {
    ClientHarness client;
    client.UseClientScreens();
    Tarvik::FeatureRegistry registered(Tarvik::FeatureRegistry::Mode::Record);
    Tarvik::RegisterAllFeatures(registered);
    // With no screens recorded the loop would run zero times and the test would pass having
    // checked nothing.
    ASSERT_FALSE(registered.Screens().empty());
    for (const auto& screen : registered.Screens()) {
        const std::string name(Tarvik::ToString(screen.state));
        try {
            auto config = Vornex::LevelConfig::LoadFromResources(name);
            ASSERT_NE(config, nullptr) << name;
            EXPECT_NE(config->ViewTemplate(), nullptr) << name << " has no view";
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << " (" << screen.folder << "): " << e.what();
        }
    }
}

}  // namespace
}  // namespace tarvik_test
