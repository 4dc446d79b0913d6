// Mixes the playing voices into interleaved stereo float frames; safe to render on the audio
// thread while the main thread syncs the voices.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/sdl/PcmDecoder.h"

namespace engine {

// One sound as the main thread sees it this frame.
struct VoiceState {
    // A source, its play generation and the one-shot (0 for the assigned clip).
    struct Key {
        std::uint64_t source = 0;
        std::uint64_t generation = 0;
        std::uint64_t shot = 0;
        bool operator==(const Key&) const = default;
    };
    Key key;
    std::shared_ptr<const PcmData> pcm;
    double startSeconds = 0;  // where a voice new to the mixer starts
    float gain = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
};

class SoundMixer {
public:
    static constexpr int kChannels = 2;
    explicit SoundMixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 48000) {}
    int Rate() const { return rate_; }

    // Replaces the voice list: known voices keep their position, new ones start at their
    // start time, voices missing from the list stop.
    void Sync(const std::vector<VoiceState>& voices);
    // Writes frames * 2 samples, advancing every unpaused voice.
    void Render(float* out, int frames);
    std::size_t VoiceCount() const;

private:
    struct Voice {
        VoiceState state;
        double position = 0;  // in source frames
        bool ended = false;
    };
    const int rate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
};

}  // namespace engine
