/*
 * Boots the client and checks what the boot scene leaves behind. A listener notes the screen shown
 * at the moment of each scene load, so the order of title and main scene can be checked
 * afterwards. The same run then reads the settings in force, from the attribution SDK and time-out
 * to dialogs and sound.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/sdk/Sdk.h"
#include "framework/screens/AlertDialogManager.h"
#include "game/api/ApiManager.h"
#include "game/shell/levels/boot/FrameUtility.h"
#include "game/shell/levels/boot/TarvikBoot.h"
#include "game/sound/SoundManager.h"
#include "tests/game/shell/levels/title/TitleFixture.h"

namespace title_test {
namespace {

// A copy of the state inside the load callback; by the time the test reads it, the live values may
// have moved on.
struct SceneLoad {
    std::string scene;
    std::string screen;
    bool transitioning;
};

class Boot : public TitleFixture {};

TEST_F(Boot, ConfiguresOnceAndLoadsTheMainSceneOnlyOnceTheTitleIsOpen) {
    std::vector<SceneLoad> loads;
    client->Runtime().AddSceneLoadedListener([&](engine::Scene& scene, engine::LoadSceneMode) {
        // The first scene can load before a level manager exists or has started, so both are asked
        // before the current screen is read. Until then the screen is noted as empty.
        bool started =
            Vornex::LevelManager::ExistingInstance() && Vornex::LevelManager::Get().IsStarted();
        loads.push_back({scene.Name(), started ? Vornex::LevelManager::CurrentStateName() : "",
                         started && Vornex::LevelManager::IsTransitioningLevel()});
    });
    // Within this test the bare name Boot means the test class, so the fixture's method needs its
    // full name.
    TitleFixture::Boot();
    // Boot returns once the title is ready, which can be before the main scene loads; loads[1]
    // exists only after this wait.
    ASSERT_TRUE(client->RunUntil([&] { return loads.size() >= 2; }, kPatientFrames));
    EXPECT_EQ(loads[0].scene, "TarvikBoot");
    EXPECT_EQ(loads[1].scene, "TarvikMain");
    EXPECT_EQ(loads[1].screen, "Title");  // the title was fully open before the main scene
    EXPECT_FALSE(loads[1].transitioning);
    EXPECT_EQ(client->CurrentScreen(), "Title");  // and is still shown after it

    auto& attribution = dynamic_cast<engine::RecordingAttributionSdk&>(engine::Sdk::Attribution());
    ASSERT_TRUE(attribution.started.has_value());
    EXPECT_EQ(attribution.started->environment, engine::AttributionEnvironment::Production);
    EXPECT_EQ(attribution.started->logLevel, engine::AttributionLogLevel::Suppress);
    EXPECT_TRUE(attribution.started->sendInBackground);
    EXPECT_FLOAT_EQ(Tarvik::ApiManager::TimeOut(), 60.0f);
    EXPECT_EQ(Tarvik::FrameUtility::GetFrameType(), 2);
    // The log switch is shared by the whole process; the fixture's destructor turns it on again
    // for later tests.
    EXPECT_FALSE(engine::Log::Enabled());  // a product build does not log
    auto* dialogs = Vornex::AlertDialogManager::Instance();
    EXPECT_FLOAT_EQ(dialogs->BlockerImageColor().a, 0.6f);
    EXPECT_FLOAT_EQ(dialogs->BlockerImageShowAnimationSeconds(), 0.25f);
    EXPECT_NE(engine::Node::FindByName("AndroidBackButtonHandler"), nullptr);
    EXPECT_TRUE(Tarvik::SoundManager::Instance()->IsInitialized());
    EXPECT_TRUE(Tarvik::SoundManager::Instance()->HasBundleSource());
    EXPECT_TRUE(engine::FindObjectsOfType<Tarvik::TarvikBoot>(true).empty());  // gone
}

}  // namespace
}  // namespace title_test
