/*
 * Checks the registry that ties screen states to presenters and collects API clients, using a
 * probe presenter with no behaviour of its own. The folder opened by BeginFolder applies to the
 * registrations that follow it, so call order decides which folder an entry carries. In the
 * refusal case the thrown error is turned into text and searched, and then the entries made first
 * are confirmed to be still in place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace {

using Tarvik::FeatureRegistry;
using Tarvik::LevelState;

class ProbePresenter : public Tarvik::TarvikPresenter {
    ENGINE_COMPONENT(ProbePresenter)
};

// Gives back the message of a std::logic_error thrown by the step, or an empty string if nothing
// is thrown, so a registration that is wrongly accepted fails the caller's searches. An exception
// of another type passes through and fails the test.
std::string ErrorOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return {};
}

TEST(FeatureRegistry, RecordsEachScreenUnderItsFolder) {
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    registry.BeginFolder("home");
    registry.Screen<ProbePresenter>(LevelState::Home);
    registry.BeginFolder("shop");
    registry.Screen<ProbePresenter>(LevelState::Shop);
    ASSERT_EQ(registry.Screens().size(), 2u);
    const FeatureRegistry::ScreenEntry* shop = registry.Find(LevelState::Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->folder, "shop");
    // The header title is the state's label.
    EXPECT_EQ(shop->identificationName, "ショップ");
    EXPECT_EQ(registry.Find(LevelState::Gacha), nullptr);
}

// A second registration of one screen or one API name would silently replace the first
// folder's; it is refused, naming both folders.
TEST(FeatureRegistry, ASecondRegistrationOfAScreenOrAnApiNameThrowsNamingBothFolders) {
    FeatureRegistry registry(FeatureRegistry::Mode::Record);
    registry.BeginFolder("home");
    registry.Screen<ProbePresenter>(LevelState::Home);
    registry.ApiClient<Tarvik::DrawGachaHttpClient>();
    registry.BeginFolder("quest");
    const std::string screen = ErrorOf([&] { registry.Screen<ProbePresenter>(LevelState::Home); });
    EXPECT_NE(screen.find("Home"), std::string::npos) << screen;
    EXPECT_NE(screen.find("game/home"), std::string::npos) << screen;
    EXPECT_NE(screen.find("game/quest"), std::string::npos) << screen;
    const std::string client = ErrorOf([&] { registry.ApiClient<Tarvik::DrawGachaHttpClient>(); });
    // The expected name is asked of a fresh client object, so the check follows ApiName() if that
    // changes.
    EXPECT_NE(client.find(Tarvik::DrawGachaHttpClient().ApiName()), std::string::npos) << client;
    EXPECT_NE(client.find("game/home"), std::string::npos) << client;
    EXPECT_NE(client.find("game/quest"), std::string::npos) << client;
    // The refused registrations left the first ones as they were.
    EXPECT_EQ(registry.Screens().size(), 1u);
    EXPECT_EQ(registry.ApiClients().size(), 1u);
    EXPECT_EQ(registry.Find(LevelState::Home)->folder, "home");
}

}  // namespace
