// A sound source: plays a clip (and one-shots) through a mixer group; headless, its playback
// follows the runtime's clock and ends after the clip's length.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);

    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    // Changing the clip stops what the source was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    void Play();
    // Plays the clip once over whatever plays; the assigned clip does not change.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    bool IsPlaying() const;
    float Time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);

    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // 0..1
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);  // -3..3
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return output_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    // Advances playback by real seconds; the runtime's audio step calls it every frame.
    void Advance(float seconds);

    // What a sound output reads to mix the source.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double time;
        float volumeScale;
        std::uint64_t id;  // unique within the source
    };
    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    bool IsPaused() const { return paused_; }
    // The assigned clip is playing (or paused mid-way), one-shots aside.
    bool ClipPlaying() const { return playing_; }
    // Changes whenever the clip starts over (play, stop, a new clip, a jump in time).
    std::uint64_t PlayGeneration() const { return generation_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<AudioClip> clip_;
    std::vector<OneShot> oneShots_;
    std::shared_ptr<AudioMixerGroup> output_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float volume_ = 1;
    float pitch_ = 1;
    std::uint64_t generation_ = 0;
    std::uint64_t nextShot_ = 0;
};

// The listener's volume and pause of the current runtime, read and assigned like plain values
// (`AudioListener::volume = 0.5f`); without a runtime they read as full volume, not paused.
struct AudioListenerVolume {
    operator float() const;
    const AudioListenerVolume& operator=(float value) const;
};
struct AudioListenerPause {
    operator bool() const;
    const AudioListenerPause& operator=(bool value) const;
};

// The listener of the scene; its volume scales every source.
class AudioListener : public Component {
    ENGINE_COMPONENT(AudioListener)
public:
    static constexpr AudioListenerVolume volume{};
    static constexpr AudioListenerPause pause{};
};

// Advances every audio source of a runtime once per frame with the real frame step: sound plays
// in real time, the game's time scale does not slow it.
class AudioSystem {
public:
    static constexpr FrameStep kFrameSteps[] = {FrameStep::Audio};
    explicit AudioSystem(Runtime& runtime) : runtime_(runtime) {}
    void Add(AudioSource* source);
    void Step();
    void OnFrameStep(FrameStep) { Step(); }

private:
    Runtime& runtime_;
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
