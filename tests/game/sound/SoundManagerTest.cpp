#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ext/ExEnum.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

TEST(SoundNameEnum, ValuesAndClipNames) {
    struct Row {
        int value;
        const char* name;
        const char* clip;
    };
    const Row rows[] = {
        {0, "SeStart001", "se_start_001"},     {1, "SeOk001", "se_ok_001"},
        {2, "SeCancel001", "se_cancel_001"},   {3, "SeOpen001", "se_open_001"},
        {4, "SeClose001", "se_close_001"},     {102, "SeSales005", "se_sales_005"},
        {119, "BgmTitle001", "bgm_title_001"},
    };
    for (const Row& r : rows) {
        auto sound = static_cast<SoundNameEnum>(r.value);
        EXPECT_EQ(Vornex::ExEnum::NameOf(sound), r.name);
        EXPECT_EQ(SoundNameEnumExtensions::ClipName(sound), r.clip) << r.name;
    }
    EXPECT_EQ(SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(5)), "");
}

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
