/*
 * Turns the runtime's audio sources into mixer voices and plays the mix through an SDL device. At
 * each frame step Sync gathers the voices, taking their decoded samples from Samples, and hands
 * the full list to mixer_. SDL runs MixCallback on its own audio thread, and that call pulls the
 * next frames from the same mixer_.
 */
#include "engine/sdl/SoundOutput.h"

#include <SDL.h>

#include <exception>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
void MixCallback(void* mixer, Uint8* stream, int bytes) {
    static_cast<SoundMixer*>(mixer)->Render(
        reinterpret_cast<float*>(stream),
        bytes / static_cast<int>(sizeof(float)) / SoundMixer::kChannels);
}
}  // namespace

SoundOutput::SoundOutput(Runtime& runtime) : runtime_(runtime) {}

void SoundOutput::OnFrameStep(FrameStep) {
    Sync();
}

// The device closes first, which ends the callbacks while mixer_ still exists: members are
// destroyed only after this body.
SoundOutput::~SoundOutput() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SoundOutput::OpenDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("sound: no audio output, playing silently (") + SDL_GetError() +
                   ")");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = SoundMixer::kChannels;
    want.samples = 1024;
    want.callback = &MixCallback;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // Allowing no changes makes SDL convert to the device's own format, so the callback can rely
    // on stereo floats at kRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Error(std::string("sound: no audio device, playing silently (") + SDL_GetError() +
                   ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused; without this call the callback would not run.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::shared_ptr<const PcmData> SoundOutput::Samples(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return nullptr;
    if (auto it = cache_.find(clip.get()); it != cache_.end()) {
        // The map key is a bare address, so the weak pointer confirms that the entry still belongs
        // to this clip.
        if (it->second.clip.lock() == clip) return it->second.pcm;
        cache_.erase(it);  // an address reused by a later clip
    }
    // Only entries whose clip is gone are dropped, so the cache can grow past 256 while the clips
    // live.
    if (cache_.size() > 256)
        std::erase_if(cache_, [](const auto& kv) { return kv.second.clip.expired(); });
    std::shared_ptr<const PcmData> pcm;
    if (const auto& bytes = clip->EncodedData()) {
        try {
            pcm = PcmDecoder::Decode(clip->EncodedExtension(), *bytes);
        } catch (const std::exception& e) {
            Log::Error("sound " + clip->Name() + ": " + e.what() + "; it plays as silence");
        }
    }
    // A null result is stored too, so a clip that fails to decode is not tried and logged again
    // every frame.
    cache_[clip.get()] = {clip, pcm};
    return pcm;
}

void SoundOutput::Sync() {
    std::vector<VoiceState> voices;
    const bool listenerPaused = AudioListener::pause;
    const float listener = AudioListener::volume;
    for (AudioSource* s : runtime_.FindObjectsOfType<AudioSource>()) {
        if (!s->ClipPlaying() && s->OneShots().empty()) continue;
        // A muted source stays listed with zero gain, so the mixer keeps its voice and position.
        float gain = s->mute ? 0.0f : s->Volume() * listener;
        if (const auto& group = s->OutputAudioMixerGroup()) gain *= group->Gain();
        VoiceState base;
        base.key.source = s->InstanceId();
        base.key.generation = s->PlayGeneration();
        base.gain = gain;
        base.pitch = s->Pitch();
        base.paused = s->IsPaused() || listenerPaused;
        if (s->ClipPlaying() && s->Clip()) {
            VoiceState v = base;
            v.pcm = Samples(s->Clip());
            v.startSeconds = s->Time();
            v.loop = s->loop;
            voices.push_back(std::move(v));
        }
        for (const auto& shot : s->OneShots()) {
            VoiceState v = base;
            // One-shots leave out the generation, so starting the source's clip again does not
            // restart them. The 1 added to the id keeps a shot with id 0 apart from the clip's own
            // shot value of 0.
            v.key.generation = 0;
            v.key.shot = shot.id + 1;
            v.pcm = Samples(shot.clip);
            v.startSeconds = shot.time;
            v.gain *= shot.volumeScale;
            voices.push_back(std::move(v));
        }
    }
    mixer_.Sync(voices);
}

}  // namespace engine
