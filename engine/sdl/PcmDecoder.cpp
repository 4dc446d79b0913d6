/*
 * Turns WAV or Ogg Vorbis bytes into interleaved floats at the sound's own rate and channel count;
 * nothing is resampled or mixed. Decode picks the path by extension. WAV goes through SDL's loader
 * and format converter, Ogg through vorbisfile, which pulls its input by the Read, Seek and Tell
 * callbacks over a MemoryStream. Failures leave as std::runtime_error, and the unique_ptr guards
 * release what the libraries allocated on that way out too.
 */
#include "engine/sdl/PcmDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace engine {

std::shared_ptr<const PcmData> PcmDecoder::Decode(const std::string& extension,
                                                  const std::vector<std::uint8_t>& bytes) {
    // The match is exact: the dot belongs to it, and ".WAV" in capitals ends in the throw below.
    if (extension == ".wav") return DecodeWav(bytes);
    if (extension == ".ogg") return DecodeOgg(bytes);
    throw std::runtime_error("no sound decoder for '" + extension + "'");
}

std::shared_ptr<const PcmData> PcmDecoder::DecodeWav(const std::vector<std::uint8_t>& bytes) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL reads the caller's bytes in place. The 1 given to SDL_LoadWAV_RW makes it close rw on
    // success and failure alike.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        throw std::runtime_error(std::string("WAV does not decode: ") + SDL_GetError());
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    if (spec.channels == 0 || spec.freq <= 0) throw std::runtime_error("WAV without channels");
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so just the sample format changes. The result
    // is 0 when the samples are already floats.
    int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                                  spec.channels, spec.freq);
    if (built < 0) throw std::runtime_error(std::string("WAV format: ") + SDL_GetError());
    // SDL converts in place, so the buffer needs room for the widest stage: 1000 bytes of 16-bit
    // samples become 2000 bytes of floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) *
                            static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) < 0)
        throw std::runtime_error(std::string("WAV conversion: ") + SDL_GetError());
    int converted = built > 0 ? cvt.len_cvt : static_cast<int>(length);
    auto pcm = std::make_shared<PcmData>();
    pcm->rate = spec.freq;
    pcm->channels = spec.channels;
    pcm->samples.resize(static_cast<std::size_t>(converted) / sizeof(float));
    std::memcpy(pcm->samples.data(), work.data(), pcm->samples.size() * sizeof(float));
    // Keep whole frames only.
    pcm->samples.resize(pcm->Frames() * static_cast<std::size_t>(pcm->channels));
    return pcm;
}

namespace {

// Read and Seek both keep at within 0..size; the unsigned subtraction in Read relies on it.
struct MemoryStream {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Follows fread: whole items, and their count returned. With 10 bytes left and items of 4, it
// copies 8 bytes and returns 2.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
    auto* s = static_cast<MemoryStream*>(source);
    if (size == 0) return 0;
    std::size_t left = s->bytes->size() - s->at;
    std::size_t items = std::min(count, left / size);
    std::memcpy(out, s->bytes->data() + s->at, items * size);
    s->at += items * size;
    return items;
}

// Follows fseek: a target outside the data returns -1 and leaves the position alone. The end
// itself is allowed, as vorbisfile seeks there to learn the length.
int Seek(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at)
                                            : static_cast<ogg_int64_t>(s->bytes->size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(s->bytes->size())) return -1;
    s->at = static_cast<std::size_t>(to);
    return 0;
}

long Tell(void* source) {
    return static_cast<long>(static_cast<MemoryStream*>(source)->at);
}

}  // namespace

std::shared_ptr<const PcmData> PcmDecoder::DecodeOgg(const std::vector<std::uint8_t>& bytes) {
    MemoryStream stream{&bytes};
    OggVorbis_File file;
    ov_callbacks callbacks{&Read, &Seek, nullptr, &Tell};
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("Ogg Vorbis does not decode: not a Vorbis stream");
    // Guarded only once the open succeeded: a failed ov_open_callbacks has already cleaned up
    // after itself.
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&file, &ov_clear);
    vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0)
        throw std::runtime_error("Ogg Vorbis without channels or rate");
    auto pcm = std::make_shared<PcmData>();
    pcm->rate = static_cast<int>(info->rate);
    pcm->channels = info->channels;
    ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total > 0) pcm->samples.reserve(static_cast<std::size_t>(total) * info->channels);
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        // Samples come as one array per channel, in vorbisfile's own memory, so they are copied
        // out before the next call. Stereo is stored as L0 R0 L1 R1.
        long frames = ov_read_float(&file, &channels, 4096, &section);
        if (frames == 0) break;
        if (frames < 0) throw std::runtime_error("Ogg Vorbis stream is damaged");
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < pcm->channels; ++c) pcm->samples.push_back(channels[c][f]);
    }
    return pcm;
}

}  // namespace engine
