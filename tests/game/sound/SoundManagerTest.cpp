#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ext/ExEnum.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

TEST(SoundManager, PlaysKnownClipsAndIgnoresUnknownNames) {
    tarvik_test::TestRuntime rt;
    SoundManager* sound = SoundManager::Instance();
    std::vector<std::string> played;
    auto subscription = sound->OnPlayAsObservable().Subscribe(
        [&played](const std::string& c) { played.push_back(c); });
    sound->RegisterClip(engine::AudioClip::Create("se_ok_001", 0.5f));

    sound->Play("se_missing_001");
    sound->Play("");
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(sound->IsPlayingSE());

    sound->Play("se_ok_001");
    EXPECT_EQ(played, (std::vector<std::string>{"se_ok_001"}));
    EXPECT_TRUE(sound->IsPlayingSE());
    sound->StopAllSE();
    EXPECT_FALSE(sound->IsPlayingSE());
    subscription.Dispose();
}
