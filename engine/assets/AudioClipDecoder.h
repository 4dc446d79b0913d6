// Reads a sound clip's length, channels and rate from WAV or Ogg Vorbis bytes (resources, bundles).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipDecoder {
public:
    // extension is ".wav" or ".ogg"; throws std::runtime_error for bytes that are no such sound.
    static std::shared_ptr<AudioClip> Decode(const std::string& name, const std::string& extension,
                                             const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<AudioClip> DecodeWav(const std::string& name,
                                                const std::vector<std::uint8_t>& bytes);
    static std::shared_ptr<AudioClip> DecodeOgg(const std::string& name,
                                                const std::vector<std::uint8_t>& bytes);
};

}  // namespace engine
