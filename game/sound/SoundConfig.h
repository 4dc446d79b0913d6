// The sound configuration: the mixer all sounds play through, the channel counts and the
// sound master text. Built in as "SoundConfig" (assets/SoundConfig.json):
//
//   {"mixer": {"name": "MasterAudioMixer",
//              "groups": ["Master/BGM", "Master/SE", "Master/Voice"],   // paths below Master
//              "exposed": {"Master": "Master", "BGM": "Master/BGM", ...}}, // name: group path
//    "voiceChannelCount": 3, "seChannelCount": 8,
//    "audioMasterData": "[{\"id\":1,\"clipName\":\"se_ok_001\",...}]"}     // JSON array text
//
// Exposed parameters start at 0 dB.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/json/JsonValue.h"

namespace Tarvik {

class SoundConfig {
public:
    SoundConfig() = default;
    SoundConfig(std::shared_ptr<engine::AudioMixer> mixer, int voiceChannels, int seChannels,
                std::optional<std::string> masterText)
        : masterAudioMixier(std::move(mixer)),
          voiceChannelCount(voiceChannels),
          seChannelCount(seChannels),
          audioMasterData(std::move(masterText)) {}

    // The built-in "SoundConfig"; null when it is missing. Throws for a malformed one.
    static std::shared_ptr<SoundConfig> LoadFromResources(const std::string& path = "SoundConfig");
    // Throws std::runtime_error naming what is wrong; a missing mixer or text stays empty.
    static std::shared_ptr<SoundConfig> FromJson(const engine::JsonValue& value);

    const std::shared_ptr<engine::AudioMixer>& MasterAudioMixier() const {
        return masterAudioMixier;
    }
    int VoiceChannelCount() const { return voiceChannelCount; }
    int SeChannelCount() const { return seChannelCount; }
    // Empty when the configuration holds no text.
    const std::string& AudioMasterData() const;
    bool HasAudioMasterData() const { return audioMasterData && !audioMasterData->empty(); }

private:
    std::shared_ptr<engine::AudioMixer> masterAudioMixier;
    int voiceChannelCount = 3;
    int seChannelCount = 8;
    std::optional<std::string> audioMasterData;
};

}  // namespace Tarvik
