// The shared UI scene with a sound manager that records what it plays.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound/SoundManager.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/UiScene.h"

namespace shell_test {

class ShellUiFixture : public ::testing::Test, public tarvik_test::UiScene {
protected:
    ShellUiFixture() {
        sound = tarvik_test::UseSoundRows({"se_ok_001", "se_open_001", "se_close_001"});
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& clip) { sounds.push_back(clip); });
    }
    ~ShellUiFixture() override { played.Dispose(); }

    Tarvik::SoundManager* sound = nullptr;
    std::vector<std::string> sounds;
    engine::rx::Disposable played;
};

}  // namespace shell_test
