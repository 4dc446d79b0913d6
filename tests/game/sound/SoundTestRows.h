// Test helper: sets the sound manager up over a small mixer with sound-effect rows whose
// clips are already cached, so tests play named sounds without any files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"

namespace tarvik_test {

// Points the built-in resources at the client's assets/ for its lifetime.
class ClientAssetsRoot {
public:
    ClientAssetsRoot() : previous_(engine::Resources::Root()) {
        engine::Resources::SetRoot(TARVIK_CLIENT_ASSETS);
    }
    ~ClientAssetsRoot() { engine::Resources::SetRoot(previous_); }
    ClientAssetsRoot(const ClientAssetsRoot&) = delete;
    ClientAssetsRoot& operator=(const ClientAssetsRoot&) = delete;

private:
    std::string previous_;
};

// Groups Master/BGM, Master/SE, Master/Voice, each exposed under its name, and "Master".
inline std::shared_ptr<engine::AudioMixer> TestSoundMixer() {
    auto mixer = std::make_shared<engine::AudioMixer>("TestMixer");
    mixer->ExposeVolumeParameter("Master", "Master");
    for (const char* group : {"BGM", "SE", "Voice"}) {
        mixer->AddGroup(std::string("Master/") + group);
        mixer->ExposeVolumeParameter(group, std::string("Master/") + group);
    }
    return mixer;
}

// One SE row per clip name (built-in, routed to "SE"), each holding a clip of the length.
inline Tarvik::SoundManager* UseSoundRows(const std::vector<std::string>& seClips,
                                          float lengthSeconds = 0.2f) {
    std::string text = "[";
    for (std::size_t i = 0; i < seClips.size(); ++i) {
        if (i) text += ",";
        text += "{\"id\":" + std::to_string(i + 1) + ",\"clipName\":\"" + seClips[i] +
                "\",\"type\":1,\"volume\":1,\"pitch\":1,\"audioMixerGroupName\":\"SE\","
                "\"isResource\":true}";
    }
    text += "]";
    auto config = std::make_shared<Tarvik::SoundConfig>(TestSoundMixer(), 3, 8, text);
    Tarvik::SoundManager::LoadMasterAndInitialize(config);
    for (const std::string& clip : seClips)
        if (auto row = Tarvik::SoundDataRepository::FindByName(clip))
            row->SetAudioClip(engine::AudioClip::Create(clip, lengthSeconds));
    return Tarvik::SoundManager::Instance();
}

}  // namespace tarvik_test
