/*
 * Plays music, effects and voices through one mixer, by the rows of the sound master. Set-up
 * stores the rows, creates a pool of audio sources for voices and one for effects plus a single
 * music source, and starts a per-frame loop. A play call finds its row, loads the clip if needed
 * and picks a source by the row's type. The loop counts playTime down and keeps the music lowered
 * meanwhile. Set-up must come first, as the mixer is read through the stored configuration.
 */
#include "game/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Observable.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/ExMath.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundType.h"

namespace Tarvik {

namespace {

// These names serve both as mixer parameters for volume and muting and as bundle categories for
// loading, so a change here affects both uses.
constexpr std::string_view kSE = "SE";
constexpr std::string_view kBGM = "BGM";
constexpr std::string_view kVoice = "Voice";
// The music while a voice plays over it: one eighth of the player's level.
constexpr float kDuckFactor = 0.125f;

bool Playing(const engine::AudioSource& source) {
    return source.IsPlaying();
}

}  // namespace

// Checks everything that can fail before touching any state: on false, neither the rows nor the
// manager has changed. A later successful call replaces the rows but keeps the first mixer and
// channels, because InitializeInternal returns early once set up.
bool SoundManager::LoadMasterAndInitialize(const std::shared_ptr<SoundConfig>& config,
                                           engine::AudioMixerUpdateMode updateMode) {
    if (!config || !config->MasterAudioMixier() || !config->HasAudioMasterData()) {
        engine::Log::Error("sound: the configuration has no mixer or no master text; sound is off");
        return false;
    }
    engine::JsonValue master;
    try {
        master = engine::Json::Parse(config->AudioMasterData());
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("sound: the master text is not JSON (") + e.what() +
                           "); sound is off");
        return false;
    }
    if (!master.IsList()) {
        engine::Log::Error("sound: the master text is not a JSON array; sound is off");
        return false;
    }
    SoundDataRepository::Insert(master.AsList());
    Initialize(config, updateMode);
    return true;
}

void SoundManager::Initialize(const std::shared_ptr<SoundConfig>& config,
                              engine::AudioMixerUpdateMode updateMode) {
    // The names of the sound types double as the search paths for mixer groups.
    Initialize(config, Vornex::ExEnum::ToNameList<SoundType>(), updateMode);
}

void SoundManager::Initialize(const std::shared_ptr<SoundConfig>& config,
                              const std::vector<std::string>& subPaths,
                              engine::AudioMixerUpdateMode updateMode) {
    Instance()->InitializeInternal(config, subPaths, updateMode);
}

void SoundManager::InitializeInternal(const std::shared_ptr<SoundConfig>& config,
                                      const std::vector<std::string>& subPaths,
                                      engine::AudioMixerUpdateMode updateMode) {
    if (!config || !config->MasterAudioMixier() || !config->HasAudioMasterData()) return;
    // Running the rest twice would add a second set of sources and a second loop, which would
    // count playTime down twice per frame.
    if (soundConfig) return;  // set up once
    soundConfig = config;
    // An existing listener on the node is reused, so set-up adds one only where there is none.
    auto* listener = GetNode()->GetComponent<engine::AudioListener>();
    if (!listener) listener = GetNode()->AddComponent<engine::AudioListener>();
    audioListener = engine::Ref<engine::AudioListener>(listener);
    auto& mixer = *config->MasterAudioMixier();
    // Groups are collected up front because SetOutputAudioMixerGroup looks only in this list; a
    // group that no sub-path matches cannot be chosen by a row.
    for (auto& subPath : subPaths)
        for (auto& group : mixer.FindMatchingGroups(subPath)) audioMixierGroupList.push_back(group);
    mixer.SetUpdateMode(updateMode);
    for (int i = 0; i < config->VoiceChannelCount(); ++i)
        voiceAudioSourceList.emplace_back(CreateSource());
    for (int i = 0; i < config->SeChannelCount(); ++i)
        seAudioSourceList.emplace_back(CreateSource());
    bgmAudioSource = engine::Ref<engine::AudioSource>(CreateSource());
    // The coroutine gets a Ref instead of a raw pointer, so it can notice that the manager is
    // gone.
    StartCoroutine(Loop(engine::Ref<SoundManager>(this)));
}

engine::AudioSource* SoundManager::CreateSource() {
    auto* source = GetNode()->AddComponent<engine::AudioSource>();
    // Sources start only through an explicit play call, after clip, volume and pitch have been
    // set.
    source->playOnAwake = false;
    return source;
}

void SoundManager::SetBundleSource(std::shared_ptr<SoundBundleSource> source) {
    Instance()->bundles_ = std::move(source);
}

// ---- play ----

void SoundManager::FetchFromBundle(SoundData& row, std::string_view category) {
    // Without a bundle source the row keeps whatever clip it has, and the play methods validate
    // the row afterwards.
    if (!bundles_) return;
    row.SetAudioClip(bundles_->GetAssetWithMD5(row.ClipName(), category));
}

void SoundManager::LoadClip(SoundData& row, std::string_view category) {
    if (row.IsResource())
        row.LoadFromResource();
    else
        FetchFromBundle(row, category);
}

// load is false when the caller brought the clip, which FindByAudioClip has already offered to the
// row. Music ignores both flags: PlayBGMInternal loads for itself and leaves a piece alone that is
// already playing.
void SoundManager::PlayRow(const Row& row, bool load, bool notRewind) {
    switch (row->Type()) {
        case SoundType::SE:
            if (load) LoadClip(*row, kSE);
            if (notRewind)
                PlayNotRewindOn(seAudioSourceList, kSE, row);
            else
                PlaySEInternal(row, false);
            break;
        case SoundType::Voice:
            if (load) LoadClip(*row, kVoice);
            if (notRewind)
                PlayNotRewindOn(voiceAudioSourceList, kVoice, row);
            else
                PlayVoiceInternal(row);
            break;
        case SoundType::BGM:
            PlayBGMInternal(row);
            break;
        default:  // None, or a number outside the enumeration
            break;
    }
}

void SoundManager::Play(std::string_view audioClipName) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    if (auto row = SoundDataRepository::FindByName(audioClipName)) self.PlayRow(row, true, false);
}

void SoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    if (auto row = SoundDataRepository::FindByAudioClip(clip)) self.PlayRow(row, false, false);
}

void SoundManager::PlayNotRewind(std::string_view audioClipName) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    if (auto row = SoundDataRepository::FindByName(audioClipName)) self.PlayRow(row, true, true);
}

void SoundManager::PlaySE(const Row& row, bool isForcePlay) {
    auto& self = *Instance();
    if (self.IsInitialized()) self.PlaySEInternal(row, isForcePlay);
}

void SoundManager::PlaySE(const std::shared_ptr<engine::AudioClip>& clip, bool isForcePlay) {
    if (!clip) return;
    PlaySE(SoundDataRepository::FindByAudioClip(clip), isForcePlay);
}

void SoundManager::PlayVoice(const Row& row) {
    auto& self = *Instance();
    if (self.IsInitialized()) self.PlayVoiceInternal(row);
}

void SoundManager::PlayVoice(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    PlayVoice(SoundDataRepository::FindByAudioClip(clip));
}

void SoundManager::PlayVoiceAndDownBGM(std::string_view audioClipName) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    auto row = SoundDataRepository::FindByName(audioClipName);
    // Only voice rows may lower the music; any other type is ignored before anything is fetched.
    if (!row || row->Type() != SoundType::Voice) return;
    self.FetchFromBundle(*row, kVoice);
    if (row->IsNullAudioClip()) return;
    self.PlayVoiceInternal(row);
    // This starts the ducking: LoopStep lowers the music on its next run and restores it once the
    // clip's length has been counted down.
    self.playTime = row->AudioClip()->Length();
}

void SoundManager::PlayMultipleVoice(std::string_view audioClipName,
                                     std::string_view excludeSameCategoryName) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    auto row = SoundDataRepository::FindByName(audioClipName);
    if (!row) return;
    self.FetchFromBundle(*row, kVoice);
    self.PlayMultipleVoiceInternal(row, excludeSameCategoryName);
}

// ---- tasks ----

bool SoundManager::IsMuted(std::string_view exporsedName) const {
    float value = 0;
    if (!soundConfig->MasterAudioMixier()->GetFloat(exporsedName, value)) value = 0;
    return value <= minDecibel;
}

// Every property is set anew because the source still carries those of its previous sound. The
// clip name is published after Play, so subscribers hear of a sound once it has been started.
void SoundManager::StartOnSource(engine::AudioSource& source, const SoundData& row) {
    SetOutputAudioMixerGroup(source, row.AudioMixerGroupName());
    source.SetClip(row.AudioClip());
    source.loop = row.IsLoop();
    source.SetVolume(row.Volume());
    source.SetPitch(row.Pitch());
    source.Play();
    played_->OnNext(row.ClipName());
}

void SoundManager::PlayBGMInternal(const Row& row) {
    auto* bgm = bgmAudioSource.Get();
    if (!bgm) return;
    if (bgm->Clip() && Playing(*bgm)) {
        // Asking for the piece that is already playing leaves it running instead of starting it
        // over.
        if (bgm->Clip()->Name() == row->ClipName()) return;
        FadeOutAudioSource(*bgm, row->FadeOutTime());
    }
    if (row->IsResource()) {
        row->LoadFromResource();
    } else {
        // At most one bundle-based piece of music stays loaded.
        if (bundles_) bundles_->UnloadAllByCategoryAssetBundle(kBGM, true);
        // The rows must let go of their clips before the fetch: SetAudioClip keeps a held clip, so
        // a row would otherwise hold on to one from an unloaded bundle and ignore the new one.
        SoundDataRepository::UnloadAllBGMAudioClip();
        FetchFromBundle(*row, kBGM);
    }
    // The old music was stopped above, so a row that fails here leaves silence.
    if (!ValidateSoundData(row)) return;
    UnloadAudioData(*bgm);
    StartOnSource(*bgm, *row);
}

// Takes the first free source of the pool. If all are busy the effect is dropped: with 8 channels,
// a ninth effect is not heard while eight are playing.
void SoundManager::PlaySEInternal(const Row& row, bool isForcePlay) {
    if (IsMuted(kSE) || !ValidateSoundData(row)) return;
    for (auto& ref : seAudioSourceList) {
        auto* source = ref.Get();
        if (!source) continue;
        // Stopping the source frees it for the check below, so a forced effect cuts off the first
        // live source rather than looking for an idle one.
        if (isForcePlay) source->Stop();
        if (Playing(*source)) continue;
        SetOutputAudioMixerGroup(*source, row->AudioMixerGroupName());
        source->SetVolume(row->Volume());
        source->SetPitch(row->Pitch());
        // The pool is shared with PlayNotRewindOn, which may have left this source looping.
        source->loop = false;
        source->PlayOneShot(row->AudioClip());
        played_->OnNext(row->ClipName());
        return;
    }
}

// Uses only the first source of the pool, so repeated calls with one name let the running clip
// finish. A different clip there is stopped and replaced; the other sources are neither checked
// nor used.
void SoundManager::PlayNotRewindOn(const std::vector<engine::Ref<engine::AudioSource>>& pool,
                                   std::string_view exporsedName, const Row& row) {
    if (IsMuted(exporsedName) || !ValidateSoundData(row) || pool.empty()) return;
    auto* first = pool.front().Get();
    if (!first) return;
    if (first->Clip() && Playing(*first)) {
        if (first->Clip()->Name() == row->ClipName()) return;
        FadeOutAudioSource(*first, row->FadeOutTime());
    }
    StartOnSource(*first, *row);
}

void SoundManager::PlayVoiceInternal(const Row& row) {
    if (IsMuted(kVoice) || !ValidateSoundData(row) || voiceAudioSourceList.empty()) return;
    auto* first = voiceAudioSourceList.front().Get();
    if (!first) return;
    // A new voice replaces the one on the first source; voices that PlayMultipleVoiceInternal put
    // on later sources go on playing.
    if (Playing(*first)) FadeOutAudioSource(*first, row->FadeOutTime());
    StartOnSource(*first, *row);
}

void SoundManager::PlayMultipleVoiceInternal(const Row& row,
                                             std::string_view excludeSameCategoryName) {
    if (IsMuted(kVoice) || !ValidateSoundData(row)) return;
    // An empty text has to be skipped, since it would be found in every clip name. Otherwise one
    // match is enough to refuse the voice: "hero" is blocked by a source holding "hero_attack_01".
    if (!excludeSameCategoryName.empty()) {
        for (auto& ref : voiceAudioSourceList) {
            auto* source = ref.Get();
            if (source && source->Clip() &&
                source->Clip()->Name().find(excludeSameCategoryName) != std::string::npos)
                return;
        }
    }
    // Unlike PlayVoiceInternal, this looks for an idle source and never stops a playing one; with
    // none idle, the voice is dropped.
    for (auto& ref : voiceAudioSourceList) {
        auto* source = ref.Get();
        if (!source || Playing(*source)) continue;
        StartOnSource(*source, *row);
        return;
    }
}

void SoundManager::FadeOutAudioSource(engine::AudioSource& source, float fadeOutTime) {
    // The silenced level does not stick to later sounds, because the play methods set the volume
    // again before they start the source.
    if (fadeOutTime <= 0) source.SetVolume(0);
    source.Stop();
}

// Matches by the group's own name, not its path. If no collected group has the name, the source
// keeps its current output.
void SoundManager::SetOutputAudioMixerGroup(engine::AudioSource& source,
                                            const std::string& groupName) {
    if (auto& current = source.OutputAudioMixerGroup(); current && current->Name() == groupName)
        return;
    auto it = std::find_if(audioMixierGroupList.begin(), audioMixierGroupList.end(),
                           [&](const auto& g) { return g->Name() == groupName; });
    if (it != audioMixierGroupList.end()) source.SetOutputAudioMixerGroup(*it);
}

// The local copy keeps the clip alive after the source lets go of it, so its data can be unloaded
// last, when the source no longer uses it.
void SoundManager::UnloadAudioData(engine::AudioSource& source) {
    auto clip = source.Clip();
    if (!clip) return;
    source.Stop();
    source.SetClip(nullptr);
    clip->UnloadAudioData();
}

// ---- stop and release ----

void SoundManager::StopBGM() {
    auto& self = *Instance();
    auto* bgm = self.bgmAudioSource.Get();
    if (!bgm || !bgm->Clip()) return;
    // The music source knows only its clip, so the fade time is looked up by the clip's name; a
    // clip without a row counts as 0.
    auto row = SoundDataRepository::FindByAudioClip(bgm->Clip());
    self.FadeOutAudioSource(*bgm, row ? row->FadeOutTime() : 0);
}

void SoundManager::StopAllSE() {
    auto& self = *Instance();
    for (auto& ref : self.seAudioSourceList)
        if (auto* source = ref.Get()) source->Stop();
    // Subscribers are told even if no effect was playing.
    self.stopped_->OnNext(engine::rx::Unit{});
}

void SoundManager::StopAllVoice() {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    // Ending the countdown and restoring the music here avoids waiting for the next frame.
    // LoopStep then finds wasDucked_ still set, writes the same level once more and clears it.
    self.playTime = 0;
    self.SetVolumeInternal(kBGM, self.currentBgmVolume);
    for (auto& ref : self.voiceAudioSourceList)
        if (auto* source = ref.Get()) source->Stop();
}

void SoundManager::StopAllAudioSouce() {
    StopBGM();
    StopAllSE();
    StopAllVoice();
}

void SoundManager::UnloadAndStopAllSound() {
    auto& self = *Instance();
    if (self.bundles_)
        for (auto category : {kBGM, kSE, kVoice})
            self.bundles_->UnloadAllByCategoryAssetBundle(category, true);
    // This also releases built-in clips, which belong to no bundle, and empties the rows so that
    // the next play by name loads afresh.
    SoundDataRepository::UnloadAllAudioClip();
}

// ---- volume ----

void SoundManager::SetVolumeInternal(std::string_view exporsedName, float volume) {
    if (!soundConfig) return;
    float linear = std::clamp(volume, 0.0f, 1.0f);
    float db = std::clamp(Vornex::ExMath::ToDecibel(linear), minDecibel, maxDecibel);
    soundConfig->MasterAudioMixier()->SetFloat(exporsedName, db);
}

void SoundManager::SetVolume(std::string_view exporsedName, float volume) {
    Instance()->SetVolumeInternal(exporsedName, volume);
}

void SoundManager::SetDefaultVolume(std::string_view exporsedName, float volume) {
    auto& self = *Instance();
    if (!self.IsInitialized()) return;
    self.SetVolumeInternal(exporsedName, volume);
    // Only this method changes the level that ducking starts from and returns to. With a default
    // of 0.8, a later SetVolume of 0.3 on the music lasts until the next duck, which sets 0.1 and
    // then restores 0.8.
    if (exporsedName == kBGM) self.currentBgmVolume = volume;
}

float SoundManager::GetBGMVolume() {
    auto* bgm = Instance()->bgmAudioSource.Get();
    return bgm ? bgm->Volume() : 0;
}

engine::AudioSource* SoundManager::GetBGMAudioSource() {
    return Instance()->bgmAudioSource.Get();
}

bool SoundManager::IsPlayingSE() const {
    for (auto& ref : seAudioSourceList)
        if (auto* source = ref.Get(); source && source->IsPlaying()) return true;
    return false;
}

// ---- ducking ----

void SoundManager::LoopStep() {
    bool ducked = false;
    if (playTime > 0) {
        playTime -= engine::Time::DeltaTime();
        ducked = true;
    } else {
        // The last subtraction can go below zero, so the rest is cleared here.
        playTime = 0;
    }
    // The mixer is written only when the state flips, which leaves volumes set in between
    // untouched.
    if (ducked != wasDucked_) {
        SetVolumeInternal(kBGM, ducked ? currentBgmVolume * kDuckFactor : currentBgmVolume);
        wasDucked_ = ducked;
    }
}

engine::Task SoundManager::Loop(engine::Ref<SoundManager> self) {
    // The Ref is asked again after every wait, because the manager can disappear between frames;
    // the loop then ends by itself.
    while (auto* manager = self.Get()) {
        manager->LoopStep();
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
