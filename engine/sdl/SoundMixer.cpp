/*
 * Keeps a list of voices, each with its own read position, and resamples and sums them into one
 * stereo buffer. Sync rebuilds the list from the caller's snapshot, and Render advances the
 * positions through the samples; mutex_ keeps the two from touching voices_ at once. Each voice
 * shares ownership of its samples, so they outlive the snapshot they came in.
 */
#include "engine/sdl/SoundMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void SoundMixer::Sync(const std::vector<VoiceState>& states) {
    std::vector<Voice> next;
    next.reserve(states.size());
    std::lock_guard lock(mutex_);
    for (const VoiceState& s : states) {
        if (!s.pcm || s.pcm->Frames() == 0) continue;
        auto it = std::find_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.state.key == s.key; });
        // The samples must match as well as the key, so a source given another clip under the same
        // key starts afresh. A voice that has ended stays ended here and does not replay while its
        // state is still listed.
        if (it != voices_.end() && it->state.pcm == s.pcm) {
            Voice v = std::move(*it);
            v.state.gain = s.gain;
            v.state.pitch = s.pitch;
            v.state.loop = s.loop;
            v.state.paused = s.paused;
            next.push_back(std::move(v));
        } else {
            // Reverse playback (negative pitch) runs from the clip's end: the source's time is
            // how much of it has played, whichever way.
            double played = std::max(0.0, s.startSeconds) * s.pcm->rate;
            // For one second of sound at 48000 Hz with pitch -1 and a start of 0.25 s, last is
            // 47999 and the voice starts at frame 35999.
            double last = static_cast<double>(s.pcm->Frames() - 1);
            next.push_back({s, s.pitch < 0 ? std::max(0.0, last - played) : played, false});
        }
    }
    voices_ = std::move(next);
}

std::size_t SoundMixer::VoiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void SoundMixer::Render(float* out, int frames) {
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        if (v.ended || v.state.paused || v.state.gain <= 0) continue;
        const PcmData& pcm = *v.state.pcm;
        const double length = static_cast<double>(pcm.Frames());
        const int ch = pcm.channels;
        // Pitch plays faster or slower by resampling, backwards when negative; the source's
        // rate is matched as well.
        const double step = static_cast<double>(v.state.pitch) * pcm.rate / rate_;
        if (step == 0) continue;
        const float gain = v.state.gain;
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length || v.position < 0) {
                if (!v.state.loop) {
                    v.ended = true;
                    break;
                }
                // fmod keeps the sign: with 100 frames, 100.5 becomes 0.5, while -0.5 needs the
                // added length to become 99.5.
                v.position = std::fmod(v.position, length);
                if (v.position < 0) v.position += length;
            }
            auto i0 = static_cast<std::size_t>(v.position);
            double frac = v.position - static_cast<double>(i0);
            std::size_t i1 = i0 + 1;
            // The last frame blends into the first when looping, else into itself, so no read
            // passes the end.
            if (i1 >= pcm.Frames()) i1 = v.state.loop ? 0 : i0;
            const float* a = &pcm.samples[i0 * ch];
            const float* b = &pcm.samples[i1 * ch];
            float left = static_cast<float>(a[0] + (b[0] - a[0]) * frac);
            float right = ch > 1 ? static_cast<float>(a[1] + (b[1] - a[1]) * frac) : left;
            out[f * kChannels] += left * gain;
            out[f * kChannels + 1] += right * gain;
            v.position += step;
        }
    }
    // Clamping waits for the full sum: 0.8 plus 0.7 gives 1.5, written as 1.
    for (int i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace engine
