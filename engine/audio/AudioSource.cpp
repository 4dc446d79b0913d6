/*
 * Tracks where each source is in its clip and one-shots as plain numbers and makes no sound
 * itself. Awake registers a source with the runtime's AudioSystem, whose Step calls Advance on the
 * active ones; that moves the times and retires what has finished. Play, Stop, SetClip to another
 * clip and SetTime raise generation_, so a reader of PlayGeneration can tell a jump from ordinary
 * progress. The listener's volume and pause live in RuntimeSetting, since the listener values hold
 * no data.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSetting.h"

namespace engine {

namespace {
struct ListenerVolumeTag {
    static constexpr const char* kName = "the listener's volume";
    static float Default() { return 1.0f; }
};
struct ListenerPauseTag {
    static constexpr const char* kName = "the listener's pause";
    static bool Default() { return false; }
};
}  // namespace

AudioListenerVolume::operator float() const {
    return RuntimeSetting<ListenerVolumeTag>::Get();
}
const AudioListenerVolume& AudioListenerVolume::operator=(float value) const {
    RuntimeSetting<ListenerVolumeTag>::Set(value);
    return *this;
}
AudioListenerPause::operator bool() const {
    return RuntimeSetting<ListenerPauseTag>::Get();
}
const AudioListenerPause& AudioListenerPause::operator=(bool value) const {
    RuntimeSetting<ListenerPauseTag>::Set(value);
    return *this;
}

// Copies the settings but no playback state: time, pause, one-shots and generation keep their
// defaults, so a copy of a playing source starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute),
      clip_(other.clip_),
      output_(other.output_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

void AudioSource::Awake() {
    GetNode()->GetRuntime().Service<AudioSystem>().Add(this);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Assigning the same clip again leaves playback untouched. One-shots survive a real change.
    if (clip == clip_) return;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    ++generation_;
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    ++generation_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // The pause covers the whole source, so a one-shot also lets a clip paused mid-way run on.
    paused_ = false;
    float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 0.0f;
    oneShots_.push_back({std::move(clip), 0.0, scale, nextShot_++});
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    ++generation_;
    oneShots_.clear();
}

void AudioSource::Pause() {
    paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    double length = clip_ ? clip_->Length() : 0;
    // Non-finite input is replaced first because clamp would let NaN through. With a 3 s clip, 5
    // becomes 3; without a clip the result is 0.
    time_ = std::clamp(static_cast<double>(std::isfinite(seconds) ? seconds : 0.0f), 0.0, length);
    ++generation_;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::Advance(float seconds) {
    if (paused_ || AudioListener::pause) return;
    // Only the size of the pitch counts: 0.5 s at pitch -2 moves the time forward by 1 s, and
    // pitch 0 holds it still.
    const double step = static_cast<double>(seconds) * std::fabs(pitch_);
    if (playing_ && clip_) {
        const double length = clip_->Length();
        time_ += step;
        if (time_ >= length) {
            if (loop && length > 0) {
                // Keeps the overshoot: 2.5 s in a 1 s clip continues at 0.5. The length check
                // above keeps a zero length out of fmod, which would give NaN.
                time_ = std::fmod(time_, length);
            } else {
                playing_ = false;
                time_ = 0;
            }
        }
    }
    for (auto& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->Length(); });
}

// ---- AudioSystem ----

void AudioSystem::Add(AudioSource* source) {
    sources_.emplace_back(source);
}

void AudioSystem::Step() {
    const float dt = runtime_.GetClock().unscaledDeltaTime;
    // Destroyed sources must go first, as the loop dereferences every remaining Ref.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    for (auto& s : sources_)
        if (s->IsActiveAndEnabled()) s->Advance(dt);
}

}  // namespace engine
