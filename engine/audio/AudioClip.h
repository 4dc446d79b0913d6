// A sound clip: name, length and whether its audio data is loaded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioDataLoadState { Unloaded, Loading, Loaded, Failed };

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, int channels = 2, int frequency = 44100);
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             int channels = 2, int frequency = 44100) {
        return std::make_shared<AudioClip>(std::move(name), lengthSeconds, channels, frequency);
    }
    // Reads the length from a PCM WAV file's header; throws on a file that is not one.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    int Samples() const { return static_cast<int>(length_ * frequency_); }
    AudioDataLoadState LoadState() const { return loadState_; }
    bool LoadAudioData();
    bool UnloadAudioData();

    // The encoded sound the clip was read from (".wav" or ".ogg"); a sound output decodes it
    // when the clip first plays. Empty for clips made without one (they play silence).
    using EncodedBytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    void SetEncodedData(std::string extension, EncodedBytes bytes) {
        encodedExtension_ = std::move(extension);
        encoded_ = std::move(bytes);
    }
    const std::string& EncodedExtension() const { return encodedExtension_; }
    const EncodedBytes& EncodedData() const { return encoded_; }

private:
    std::string name_;
    float length_;
    int channels_;
    int frequency_;
    AudioDataLoadState loadState_ = AudioDataLoadState::Loaded;
    std::string encodedExtension_;
    EncodedBytes encoded_;
};

}  // namespace engine
