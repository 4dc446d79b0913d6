// One row of the sound master table: what kind of sound a clip name is and how it plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"
#include "game/sound/SoundType.h"

namespace Tarvik {

class SoundData : public Vornex::EntityBase<SoundData> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }

    const std::string& ClipName() const { return clipName; }
    // The raw value: rows may hold a number outside the enumeration, which never plays by type.
    SoundType Type() const { return static_cast<SoundType>(type); }
    int Category() const { return category; }
    float Volume() const { return volume; }
    bool IsLoop() const { return isLoop; }
    float Pitch() const { return pitch; }
    float FadeInTime() const { return fadeInTime; }
    float FadeOutTime() const { return fadeOutTime; }
    const std::string& AudioMixerGroupName() const { return audioMixerGroupName; }
    bool IsResource() const { return isResource; }
    const std::shared_ptr<engine::AudioClip>& AudioClip() const { return audioClip; }
    bool IsNullAudioClip() const { return !audioClip; }

    // Keeps the first clip: a row that holds one ignores the new one.
    void SetAudioClip(std::shared_ptr<engine::AudioClip> clip);
    // The built-in clip "Sound/<clipName>", while the row holds none; nothing if it is missing.
    void LoadFromResource();
    // True when the row held nothing; otherwise the result of unloading the clip's data.
    bool UnloadAudioClip();

    // Fills the row from one master element; a value its field cannot take keeps the field's
    // default and is reported with the row's position and the key.
    void FillFromMaster(const engine::JsonDict& values, std::size_t rowIndex);

    static const engine::FieldTable<SoundData>& Fields();

private:
    std::int64_t id = 0;
    std::string clipName;
    std::int32_t type = 0;
    std::int32_t category = 0;
    float volume = 0;
    bool isLoop = false;
    float pitch = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    std::string audioMixerGroupName;
    SoundType soundType = SoundType::None;
    bool isResource = false;
    std::shared_ptr<engine::AudioClip> audioClip;
};

}  // namespace Tarvik
