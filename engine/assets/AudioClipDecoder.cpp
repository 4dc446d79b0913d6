/*
 * Works out a clip's length, channel count and rate from the container headers alone, without
 * decoding samples. Decode picks the WAV or Ogg reader by extension, then attaches a copy of the
 * encoded bytes to the clip, a step the two readers do not do when called directly. Both readers
 * rely on Tag for bounds-checked marker tests and on Le for little-endian numbers, and report
 * failure by throwing with the sound's name.
 */
#include "engine/assets/AudioClipDecoder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

// The caller must make sure that at + bytes lies within b, as nothing is checked here. It starts
// from the last byte, the highest: 0x44 0xAC reads as 0xAC44, which is 44100.
std::uint64_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool Tag(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    std::size_t n = std::strlen(tag);
    // Comparing against what is left after at, rather than adding n to it, keeps a large offset
    // from wrapping around.
    return at <= b.size() && n <= b.size() - at && std::memcmp(b.data() + at, tag, n) == 0;
}

[[noreturn]] void Fail(const std::string& name, const std::string& why) {
    throw std::runtime_error("sound " + name + ": " + why);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClipDecoder::Decode(const std::string& name,
                                                    const std::string& extension,
                                                    const std::vector<std::uint8_t>& bytes) {
    std::shared_ptr<AudioClip> clip;
    if (extension == ".wav")
        clip = DecodeWav(name, bytes);
    else if (extension == ".ogg")
        clip = DecodeOgg(name, bytes);
    else
        Fail(name, "no decoder for " + extension);
    clip->SetEncodedData(extension, std::make_shared<const std::vector<std::uint8_t>>(bytes));
    return clip;
}

std::shared_ptr<AudioClip> AudioClipDecoder::DecodeWav(const std::string& name,
                                                       const std::vector<std::uint8_t>& b) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) Fail(name, "not a WAV file");
    std::uint64_t channels = 0, rate = 0, bytesPerFrame = 0;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        std::uint64_t size = Le(b, at + 4, 4);
        std::size_t body = at + 8;
        if (Tag(b, at, "fmt ")) {
            if (size < 16 || body + 16 > b.size()) Fail(name, "short format chunk");
            channels = Le(b, body + 2, 2);
            rate = Le(b, body + 4, 4);
            bytesPerFrame = Le(b, body + 12, 2);
        } else if (Tag(b, at, "data")) {
            if (rate == 0 || bytesPerFrame == 0 || channels == 0)
                Fail(name, "no usable format chunk before the data");
            // A truncated file plays what it holds.
            std::uint64_t held = std::min<std::uint64_t>(size, b.size() - body);
            // The integer division drops a partial last frame. With 4 bytes per frame at 44100 Hz,
            // 176402 bytes give 44100 frames, so 1.0 second.
            float length = static_cast<float>(static_cast<double>(held / bytesPerFrame) /
                                              static_cast<double>(rate));
            return AudioClip::Create(name, length, static_cast<int>(channels),
                                     static_cast<int>(rate));
        }
        if (size > b.size() - body) break;
        // Chunks are padded to an even length and the size does not count the pad byte: a body at
        // 20 with size 5 puts the next chunk at 26.
        at = body + static_cast<std::size_t>(size) + (size & 1);
    }
    Fail(name, "WAV without a data chunk");
}

std::shared_ptr<AudioClip> AudioClipDecoder::DecodeOgg(const std::string& name,
                                                       const std::vector<std::uint8_t>& b) {
    // Page header: "OggS", version 0, flags, granule (8), serial (4), sequence, CRC, segments.
    constexpr std::size_t kPageHeader = 27;
    if (!Tag(b, 0, "OggS") || b.size() < kPageHeader || b[4] != 0) Fail(name, "not an Ogg file");
    std::size_t segments = b[26];
    // The packet starts after the segment table, which takes one byte per segment: with one
    // segment it is at 28.
    std::size_t packet = kPageHeader + segments;
    // The Vorbis identification header: type 1, "vorbis", version, channels, rate.
    if (packet + 16 > b.size() || b[packet] != 1 || !Tag(b, packet + 1, "vorbis"))
        Fail(name, "Ogg stream without a Vorbis identification header");
    std::uint64_t channels = b[packet + 11];
    std::uint64_t rate = Le(b, packet + 12, 4);
    if (channels == 0 || rate == 0) Fail(name, "Vorbis header with no channels or rate");
    std::uint64_t serial = Le(b, 14, 4);
    // The last page of the stream holds the total sample count as its granule position.
    for (std::size_t at = b.size() - kPageHeader + 1; at-- > 0;) {
        // Matching the serial skips pages of other streams in the same file.
        if (!Tag(b, at, "OggS") || b[at + 4] != 0 || Le(b, at + 14, 4) != serial) continue;
        std::uint64_t granule = Le(b, at + 6, 8);
        if (granule == ~std::uint64_t{0}) continue;  // a page where no packet ends
        float length = static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
        return AudioClip::Create(name, length, static_cast<int>(channels), static_cast<int>(rate));
    }
    Fail(name, "Ogg stream without a page that gives its length");
}

}  // namespace engine
