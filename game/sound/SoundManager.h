// Plays the game's music, sound effects and voices by clip name over one mixer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/task/Task.h"
#include "framework/component/Singleton.h"
#include "game/sound/SoundBundleSource.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundData.h"

namespace Tarvik {

class SoundManager : public Vornex::Singleton<SoundManager> {
    ENGINE_COMPONENT(SoundManager)
public:
    using Row = std::shared_ptr<SoundData>;
    static constexpr float minDecibel = -80;
    static constexpr float maxDecibel = 0;

    SoundManager() = default;
    SoundManager(const SoundManager&) = delete;

    // Fills the sound master table from the configuration's text, then sets the manager up.
    // A configuration without mixer or text, or a text that is no JSON array, logs one line
    // and leaves both unset; false then.
    static bool LoadMasterAndInitialize(
        const std::shared_ptr<SoundConfig>& soundConfig,
        engine::AudioMixerUpdateMode updateMode = engine::AudioMixerUpdateMode::UnscaledTime);
    // Set-up with the sub paths of every sound type, in value order.
    static void Initialize(const std::shared_ptr<SoundConfig>& soundConfig,
                           engine::AudioMixerUpdateMode updateMode);
    static void Initialize(const std::shared_ptr<SoundConfig>& soundConfig,
                           const std::vector<std::string>& subPaths,
                           engine::AudioMixerUpdateMode updateMode);
    bool IsInitialized() const { return soundConfig != nullptr; }

    // Clips of rows that are not built in come from here; without one they cannot load.
    static void SetBundleSource(std::shared_ptr<SoundBundleSource> source);
    // Whether clips that are no built-in resource can be fetched from bundles.
    bool HasBundleSource() const { return bundles_ != nullptr; }

    static void Play(std::string_view audioClipName);
    static void Play(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayNotRewind(std::string_view audioClipName);
    static void PlaySE(const Row& row, bool isForcePlay);
    static void PlaySE(const std::shared_ptr<engine::AudioClip>& clip, bool isForcePlay);
    static void PlayVoice(const Row& row);
    static void PlayVoice(const std::shared_ptr<engine::AudioClip>& clip);
    static void PlayVoiceAndDownBGM(std::string_view audioClipName);
    static void PlayMultipleVoice(std::string_view audioClipName,
                                  std::string_view excludeSameCategoryName);
    static void StopBGM();
    static void StopAllSE();
    static void StopAllVoice();
    static void StopAllAudioSouce();
    // Releases the sound bundles and every row's clip; the sources keep playing.
    static void UnloadAndStopAllSound();
    static void SetVolume(std::string_view exporsedName, float volume);
    static void SetDefaultVolume(std::string_view exporsedName, float volume);
    static float GetBGMVolume();
    static engine::AudioSource* GetBGMAudioSource();

    // Views for tests and tools.
    bool IsPlayingSE() const;
    const std::vector<engine::Ref<engine::AudioSource>>& SeAudioSources() const {
        return seAudioSourceList;
    }
    const std::vector<engine::Ref<engine::AudioSource>>& VoiceAudioSources() const {
        return voiceAudioSourceList;
    }
    float CurrentBgmVolume() const { return currentBgmVolume; }
    float PlayTime() const { return playTime; }

    // Each clip name as a source starts playing it.
    engine::rx::Observable<std::string> OnPlayAsObservable() const {
        return played_->AsObservable();
    }
    // One unit for each StopAllSE.
    engine::rx::Observable<engine::rx::Unit> OnStopAllSEAsObservable() const {
        return stopped_->AsObservable();
    }

private:
    void InitializeInternal(const std::shared_ptr<SoundConfig>& config,
                            const std::vector<std::string>& subPaths,
                            engine::AudioMixerUpdateMode updateMode);
    void LoadClip(SoundData& row, std::string_view category);
    void FetchFromBundle(SoundData& row, std::string_view category);
    void PlayBGMInternal(const Row& row);
    void PlaySEInternal(const Row& row, bool isForcePlay);
    void PlayVoiceInternal(const Row& row);
    // The no-rewind play: only the pool's first source, which keeps a playing same clip.
    void PlayNotRewindOn(const std::vector<engine::Ref<engine::AudioSource>>& pool,
                         std::string_view exporsedName, const Row& row);
    // Plays a row by its type; a clip looked up by name is loaded first.
    void PlayRow(const Row& row, bool load, bool notRewind);
    void PlayMultipleVoiceInternal(const Row& row, std::string_view excludeSameCategoryName);
    // Starts a row on a source with its loop, volume and pitch.
    void StartOnSource(engine::AudioSource& source, const SoundData& row);
    void FadeOutAudioSource(engine::AudioSource& source, float fadeOutTime);
    void SetOutputAudioMixerGroup(engine::AudioSource& source, const std::string& groupName);
    static void UnloadAudioData(engine::AudioSource& source);
    static bool ValidateSoundData(const Row& row) { return row && !row->IsNullAudioClip(); }
    bool IsMuted(std::string_view exporsedName) const;
    void SetVolumeInternal(std::string_view exporsedName, float volume);
    engine::AudioSource* CreateSource();
    static engine::Task Loop(engine::Ref<SoundManager> self);
    // One ducking run: lowers or restores the music when the state changes.
    void LoopStep();

    std::vector<std::shared_ptr<engine::AudioMixerGroup>> audioMixierGroupList;
    std::vector<engine::Ref<engine::AudioSource>> seAudioSourceList;
    std::vector<engine::Ref<engine::AudioSource>> voiceAudioSourceList;
    engine::Ref<engine::AudioSource> bgmAudioSource;
    engine::Ref<engine::AudioListener> audioListener;
    std::shared_ptr<SoundConfig> soundConfig;
    // The player's music level; full until the saved volumes are applied.
    float currentBgmVolume = 1;
    float playTime = 0;
    bool wasDucked_ = false;
    std::shared_ptr<SoundBundleSource> bundles_;
    std::shared_ptr<engine::rx::Subject<std::string>> played_ =
        std::make_shared<engine::rx::Subject<std::string>>();
    std::shared_ptr<engine::rx::Subject<engine::rx::Unit>> stopped_ =
        std::make_shared<engine::rx::Subject<engine::rx::Unit>>();
};

}  // namespace Tarvik
