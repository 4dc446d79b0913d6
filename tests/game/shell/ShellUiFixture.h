// The shared UI scene with a sound manager that records what it plays.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/sound/SoundManager.h"
#include "tests/support/UiScene.h"

namespace shell_test {

class ShellUiFixture : public ::testing::Test, public tarvik_test::UiScene {
protected:
    ShellUiFixture() {
        sound = engine::Node::Create("Sound")->AddComponent<Tarvik::SoundManager>();
        for (const char* clip : {"se_ok_001", "se_open_001", "se_close_001"})
            sound->RegisterClip(std::make_shared<engine::AudioClip>(clip, 0.2f));
        played = sound->OnPlayAsObservable().Subscribe(
            [this](const std::string& clip) { sounds.push_back(clip); });
    }
    ~ShellUiFixture() override { played.Dispose(); }

    Tarvik::SoundManager* sound = nullptr;
    std::vector<std::string> sounds;
    engine::rx::Disposable played;
};

}  // namespace shell_test
