/*
 * Fills sound master rows from JSON and manages the clip a row caches. The field table maps JSON
 * keys to members for FillFromMaster; the clip arrives later through SetAudioClip or
 * LoadFromResource. Neither replaces a held clip, so UnloadAudioClip has to come before a change
 * of clip.
 */
#include "game/sound/SoundData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Tarvik {

const engine::FieldTable<SoundData>& SoundData::Fields() {
    static const engine::FieldTable<SoundData> table{
        ENGINE_FIELD(SoundData, id),          ENGINE_FIELD(SoundData, clipName),
        ENGINE_FIELD(SoundData, type),        ENGINE_FIELD(SoundData, category),
        ENGINE_FIELD(SoundData, volume),      ENGINE_FIELD(SoundData, isLoop),
        ENGINE_FIELD(SoundData, pitch),       ENGINE_FIELD(SoundData, fadeInTime),
        ENGINE_FIELD(SoundData, fadeOutTime), ENGINE_FIELD(SoundData, audioMixerGroupName),
        ENGINE_FIELD(SoundData, soundType),   ENGINE_FIELD(SoundData, isResource)};
    return table;
}

void SoundData::FillFromMaster(const engine::JsonDict& values, std::size_t rowIndex) {
    for (auto& [key, value] : values) {
        auto* field = Fields().Find(key);
        // Keys without a field are skipped, so the master may carry extra columns.
        if (!field) continue;
        // The try wraps a single value, so a bad volume does not cost the row its other keys.
        try {
            field->read(*this, value);
        } catch (const engine::JsonConvertError& e) {
            engine::Log::Warning("sound master row " + std::to_string(rowIndex) + ", key \"" + key +
                                 "\": " + e.what() + "; the default is kept");
        }
    }
}

void SoundData::SetAudioClip(std::shared_ptr<engine::AudioClip> clip) {
    if (!audioClip) audioClip = std::move(clip);
}

void SoundData::LoadFromResource() {
    if (audioClip || clipName.empty()) return;
    try {
        audioClip = engine::Resources::Load<engine::AudioClip>("Sound/" + clipName);
    } catch (const std::exception& e) {
        engine::Log::Warning("sound clip \"" + clipName + "\" could not be read: " + e.what());
    }
}

bool SoundData::UnloadAudioClip() {
    if (!audioClip) return true;
    bool unloaded = audioClip->UnloadAudioData();
    // This drops only the row's share of the clip; an audio source may still hold it.
    audioClip.reset();
    return unloaded;
}

}  // namespace Tarvik
