/*
 * Makes sound clips and reads WAV files by walking their chunks. LoadWav takes the format from the
 * "fmt " chunk and the length from the size of the "data" chunk, then attaches the complete file
 * for later decoding. No samples are decoded here.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine {

// A negative, infinite or NaN length becomes 0, and a frequency of 0 or less becomes 44100, so
// Samples() works with finite, non-negative factors.
AudioClip::AudioClip(std::string name, float lengthSeconds, int channels, int frequency)
    : name_(std::move(name)),
      length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0.0f),
      channels_(channels),
      frequency_(frequency > 0 ? frequency : 44100) {}

// Loading and unloading just switch the state; the encoded bytes stay with the clip.
bool AudioClip::LoadAudioData() {
    loadState_ = AudioDataLoadState::Loaded;
    return true;
}

bool AudioClip::UnloadAudioData() {
    loadState_ = AudioDataLoadState::Unloaded;
    return true;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open sound '" + path + "'");
    // Reads a little-endian number. A short read leaves zeros in the buffer and sets the stream's
    // fail state, which the callers test afterwards.
    auto u32 = [&] {
        unsigned char b[4] = {};
        in.read(reinterpret_cast<char*>(b), 4);
        return static_cast<std::uint32_t>(b[0] | b[1] << 8 | b[2] << 16 |
                                          static_cast<std::uint32_t>(b[3]) << 24);
    };
    char tag[4];
    in.read(tag, 4);
    u32();
    char wave[4];
    in.read(wave, 4);
    if (!in || std::memcmp(tag, "RIFF", 4) != 0 || std::memcmp(wave, "WAVE", 4) != 0)
        throw std::runtime_error("'" + path + "' is not a WAV file");
    int channels = 0, rate = 0, bytesPerFrame = 0;
    // The walk gives up after 64 chunks or at the end of the file, and then reports a missing data
    // chunk.
    for (int guard = 0; guard < 64 && in; ++guard) {
        char id[4];
        in.read(id, 4);
        std::uint32_t size = u32();
        if (!in) break;
        if (std::memcmp(id, "fmt ", 4) == 0 && size >= 16) {
            unsigned char f[16];
            in.read(reinterpret_cast<char*>(f), 16);
            channels = f[2] | f[3] << 8;
            rate = static_cast<int>(f[4] | f[5] << 8 | f[6] << 16 |
                                    static_cast<std::uint32_t>(f[7]) << 24);
            bytesPerFrame = f[12] | f[13] << 8;
            // Skips the rest of a longer format chunk plus the pad byte that follows an odd size:
            // 18 skips 2, 17 skips 1 + 1.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(id, "data", 4) == 0) {
            // The length needs the format, so "fmt " has to come before "data".
            if (rate <= 0 || bytesPerFrame <= 0)
                throw std::runtime_error("'" + path + "' has no usable format chunk");
            // With 176400 bytes, 4 per frame and a rate of 44100 this gives 44100 frames, or 1
            // second.
            float length =
                static_cast<float>(size / static_cast<std::uint32_t>(bytesPerFrame)) / rate;
            auto clip = Create(std::filesystem::path(path).stem().string(), length, channels, rate);
            // The first stream already stands past the headers, so the file is opened afresh to
            // keep them in the encoded data.
            std::ifstream whole(path, std::ios::binary);
            auto bytes = std::make_shared<std::vector<std::uint8_t>>(
                std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>());
            clip->SetEncodedData(".wav", std::move(bytes));
            return clip;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    throw std::runtime_error("'" + path + "' has no data chunk");
}

}  // namespace engine
