// Decodes WAV and Ogg Vorbis bytes into float samples for the sound mixer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Interleaved float samples in -1..1.
struct PcmData {
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return rate > 0 ? static_cast<double>(Frames()) / rate : 0; }
};

class PcmDecoder {
public:
    // extension is ".wav" or ".ogg"; throws std::runtime_error when the bytes do not decode.
    static std::shared_ptr<const PcmData> Decode(const std::string& extension,
                                                 const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<const PcmData> DecodeWav(const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<const PcmData> DecodeOgg(const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
