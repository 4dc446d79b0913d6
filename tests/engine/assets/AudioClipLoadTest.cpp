/*
 * Checks that WAV and Ogg Vorbis bytes decode into clips with the right length, channel count and
 * rate, and that damaged sounds raise an error naming the sound. The helpers assemble minimal
 * files byte by byte, with just the fields these tests need. The same bytes are then loaded
 * through a resource folder and a bundle, to show that both routes reach the decoder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClipDecoder.h"
#include "engine/assets/Resources.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low n bytes of v, lowest first: 44100 is 0xAC44, so n = 4 gives 44 AC 00 00.
void PutLe(Bytes& b, std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutTag(Bytes& b, const char* tag) {
    b.insert(b.end(), tag, tag + std::strlen(tag));
}

// 16-bit PCM; an odd-sized chunk before "fmt " checks the pad byte rule.
Bytes Wav(int channels, int rate, std::uint32_t frames) {
    Bytes b;
    PutTag(b, "RIFF");
    // The overall RIFF size stays 0, so decoding must rely on the sizes of the chunks.
    PutLe(b, 0, 4);
    PutTag(b, "WAVE");
    PutTag(b, "LIST");
    // The stated size of 3 leaves out the pad byte that follows "abc". A reader that does not
    // round up to an even offset would look for "fmt " one byte too early.
    PutLe(b, 3, 4);
    PutTag(b, "abc");
    b.push_back(0);
    PutTag(b, "fmt ");
    PutLe(b, 16, 4);
    // Format 1 is plain PCM. Rate, byte rate and frame size follow, with 2 bytes per sample.
    PutLe(b, 1, 2);
    PutLe(b, static_cast<std::uint64_t>(channels), 2);
    PutLe(b, static_cast<std::uint64_t>(rate), 4);
    PutLe(b, static_cast<std::uint64_t>(rate * channels * 2), 4);
    PutLe(b, static_cast<std::uint64_t>(channels * 2), 2);
    PutLe(b, 16, 2);
    PutTag(b, "data");
    PutLe(b, frames * static_cast<std::uint32_t>(channels) * 2, 4);
    // The new samples are zero, which is silence. For 22050 stereo frames this adds 88200 bytes,
    // and at 176400 bytes per second that is 0.5 s.
    b.resize(b.size() + frames * static_cast<std::size_t>(channels) * 2);
    return b;
}

Bytes OggPage(std::uint64_t granule, std::uint32_t serial, const Bytes& packet) {
    Bytes b;
    PutTag(b, "OggS");
    b.push_back(0);
    b.push_back(0);
    PutLe(b, granule, 8);
    PutLe(b, serial, 4);
    // Page number and checksum are both left at 0, so these pages decode just as long as the
    // checksum is not enforced.
    PutLe(b, 0, 4);
    PutLe(b, 0, 4);
    b.push_back(1);
    // The packet is a single segment whose length has to stay below 255, because 255 would mean
    // that the packet continues.
    b.push_back(static_cast<std::uint8_t>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
    return b;
}

Bytes Ogg(int channels, int rate, std::uint64_t samples) {
    // Braces give one byte of value 1, the packet type of the identification header. The
    // parentheses in Bytes(20, 0x55) below give twenty equal bytes instead.
    Bytes id{1};
    PutTag(id, "vorbis");
    PutLe(id, 0, 4);
    id.push_back(static_cast<std::uint8_t>(channels));
    PutLe(id, static_cast<std::uint64_t>(rate), 4);
    id.resize(id.size() + 12, 0);  // bitrates
    id.push_back(1);
    Bytes b = OggPage(0, 7, id);
    // The granule position counts samples up to the end of the page, so the length is the stream's
    // last valid position divided by the rate: 96000 / 48000 = 2 s. Serial 7 ties this page to the
    // header page.
    Bytes audio = OggPage(samples, 7, Bytes(20, 0x55));
    Bytes other = OggPage(999999999, 8, Bytes(4, 0));         // another stream's page is not ours
    Bytes open = OggPage(~std::uint64_t{0}, 7, Bytes(4, 0));  // no packet ends here
    b.insert(b.end(), audio.begin(), audio.end());
    b.insert(b.end(), other.begin(), other.end());
    b.insert(b.end(), open.begin(), open.end());
    return b;
}

TEST(AudioClipDecoderTest, ReadsLengthChannelsAndRate) {
    struct Case {
        const char* ext;
        Bytes bytes;
        float length;
        int channels;
        int rate;
    };
    Case cases[] = {
        {".wav", Wav(2, 44100, 22050), 0.5f, 2, 44100},
        {".wav", Wav(1, 8000, 24000), 3.0f, 1, 8000},
        {".ogg", Ogg(2, 48000, 96000), 2.0f, 2, 48000},
        {".ogg", Ogg(1, 22050, 0), 0.0f, 1, 22050},
    };
    for (auto& c : cases) {
        auto clip = AudioClipDecoder::Decode("se", c.ext, c.bytes);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "se");
        EXPECT_FLOAT_EQ(clip->Length(), c.length) << c.ext;
        EXPECT_EQ(clip->Channels(), c.channels) << c.ext;
        EXPECT_EQ(clip->Frequency(), c.rate) << c.ext;
    }
}

TEST(AudioClipDecoderTest, DamagedSoundsAreClearErrors) {
    Bytes wav = Wav(2, 44100, 100);
    Bytes noFormat = wav;
    std::memcpy(noFormat.data() + 24, "junk", 4);  // the "fmt " chunk renamed
    Bytes ogg = Ogg(2, 44100, 100);
    Bytes noVorbis = ogg;
    // The fixed part of a page is 27 bytes plus one segment length, so the first packet starts at
    // byte 28 and its type byte is overwritten here.
    noVorbis[28] = 'X';
    struct Case {
        const char* ext;
        Bytes bytes;
    };
    // The extension selects the format, so sound bytes under the wrong one are refused just like
    // truncated ones. The 30-byte cut ends inside the size field of "fmt ".
    Case cases[] = {
        {".wav", {}},
        {".wav", Bytes(wav.begin(), wav.begin() + 30)},
        {".wav", noFormat},
        {".wav", ogg},
        {".ogg", Bytes(ogg.begin(), ogg.begin() + 20)},
        {".ogg", noVorbis},
        {".ogg", wav},
        {".mp3", wav},
    };
    for (auto& c : cases) {
        try {
            AudioClipDecoder::Decode("bgm", c.ext, c.bytes);
            ADD_FAILURE() << c.ext << " of " << c.bytes.size() << " bytes must be refused";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("sound bgm"), std::string::npos) << e.what();
        }
    }
}

TEST(AudioClipDecoderTest, ClipsLoadFromResourcesAndBundles) {
    tarvik_test::TestRuntime rt;
    auto root = rt.DataPath() / "res";
    std::filesystem::create_directories(root / "Sound");
    {
        Bytes w = Wav(2, 44100, 44100);
        std::ofstream(root / "Sound" / "SeOpen.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(w.data()), static_cast<std::streamsize>(w.size()));
    }
    std::string previous = Resources::Root();
    Resources::SetRoot(root.string());
    auto clip = Resources::Load<AudioClip>("Sound/SeOpen");
    // The root is static state, so it is put back before the ASSERT, which would leave the test
    // early on failure.
    Resources::SetRoot(previous);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "SeOpen");
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);

    AssetBundleWriter writer("sounds");
    // 441000 samples at 44100 per second make the 10 s expected below.
    writer.Add("BgmHome", ".ogg", Ogg(2, 44100, 441000));
    auto bundle = AssetBundle::LoadFromMemory(writer.Build());
    ASSERT_NE(bundle, nullptr);
    auto bgm = bundle->LoadAsset<AudioClip>("BgmHome");
    ASSERT_NE(bgm, nullptr);
    EXPECT_FLOAT_EQ(bgm->Length(), 10.0f);
    EXPECT_EQ(bundle->LoadAsset<AudioClip>("BgmHome"), bgm);
    bundle->Unload(true);
    EXPECT_FLOAT_EQ(bgm->Length(), 10.0f);  // a holder keeps its clip
}

}  // namespace
