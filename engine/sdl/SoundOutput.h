// The runtime's real sound: mixes every playing audio source through its mixer groups into an
// SDL audio device. Without a device the mixer still runs, rendered on demand (tests).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/runtime/Runtime.h"
#include "engine/sdl/SoundMixer.h"

namespace engine {

class AudioClip;

class SoundOutput {
public:
    static constexpr int kRate = 48000;

    static constexpr FrameStep kFrameSteps[] = {FrameStep::SoundOutput};
    explicit SoundOutput(Runtime& runtime);
    void OnFrameStep(FrameStep step);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens the default output device; false, with one logged error, when there is none (the
    // sources then keep time in silence).
    bool OpenDevice();
    bool DeviceOpen() const { return device_ != 0; }
    SoundMixer& Mixer() { return mixer_; }

    // Hands the runtime's sources to the mixer; the render step calls it every frame.
    void Sync();
    // A clip's samples, decoded once; null (logged once) when it has none or they do not decode.
    std::shared_ptr<const PcmData> Samples(const std::shared_ptr<AudioClip>& clip);

private:
    struct Cached {
        std::weak_ptr<AudioClip> clip;
        std::shared_ptr<const PcmData> pcm;
    };
    Runtime& runtime_;
    SoundMixer mixer_{kRate};
    std::uint32_t device_ = 0;
    std::unordered_map<const AudioClip*, Cached> cache_;
};

}  // namespace engine
