/*
 * Checks the sound that comes out of the mixer by building clips in memory, playing them through
 * audio sources and measuring the rendered samples. A test changes a source or a mixer group,
 * steps the runtime so that the change reaches the mixer, then pulls a block of output itself; the
 * order matters, since a render taken before the step would not yet reflect the change. The
 * reverse playback test skips the sources and hands a voice straight to a mixer of its own. Levels
 * are judged by RMS for sines and by single samples for constant clips and ramps.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/assets/AudioClipDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/sdl/SoundOutput.h"
#include "tests/support/TestRuntime.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::SoundOutput;

namespace {

constexpr double kPi = 3.14159265358979323846;

// A 16-bit PCM WAV of mono samples at a rate.
std::vector<std::uint8_t> Wav(const std::vector<float>& samples, int rate) {
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian; shifting out the low byte first gives that order on any host.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Copies exactly four characters, so a tag must have at least four; "fmt " needs its trailing
    // space.
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    tag("RIFF");
    u32(static_cast<std::uint32_t>(36 + samples.size() * 2));
    tag("WAVE");
    tag("fmt ");
    u32(16);
    // Format 1 is plain PCM, followed by one channel. This field starts at byte 20 of the file,
    // which the undecodable sound test overwrites.
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(static_cast<std::uint32_t>(samples.size() * 2));
    // Clamping comes before the conversion because a sample beyond full scale would not fit in 16
    // bits. A level of 0.5 becomes 16384.
    for (float s : samples)
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    return b;
}

// A 440 Hz tone with a peak of 0.5, so its RMS is 0.5 / sqrt(2), about 0.354. At 48 kHz, blocks of
// 2400 and 4800 frames hold 22 and 44 whole cycles, which keeps the RMS the same wherever in the
// tone a block starts.
std::shared_ptr<AudioClip> SineClip(const char* name, float seconds, int rate = 48000) {
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = 0.5f * static_cast<float>(std::sin(2 * kPi * 440 * i / rate));
    return engine::AudioClipDecoder::Decode(name, ".wav", Wav(s, rate));
}

// A flat level lets a test read loudness from a single sample, whatever the position in the clip.
std::shared_ptr<AudioClip> ConstantClip(const char* name, float seconds, float level,
                                        int rate = 48000) {
    return engine::AudioClipDecoder::Decode(
        name, ".wav",
        Wav(std::vector<float>(static_cast<std::size_t>(seconds * rate), level), rate));
}

double Rms(const std::vector<float>& v) {
    double sum = 0;
    for (float x : v) sum += static_cast<double>(x) * x;
    return v.empty() ? 0 : std::sqrt(sum / static_cast<double>(v.size()));
}

class SoundOutputTest : public ::testing::Test {
protected:
    // Play on awake is turned off so that a source sounds only once the test calls Play.
    AudioSource* Source(std::shared_ptr<AudioClip> clip) {
        auto* s = engine::Node::Create("Source")->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->SetClip(std::move(clip));
        return s;
    }
    // The next frames of output, stereo interleaved.
    std::vector<float> Render(int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        output.Mixer().Render(out.data(), frames);
        return out;
    }

    // Declared before the runtime, the log capture is built first and destroyed last. The output
    // reference must stay below the runtime it is taken from.
    tarvik_test::LogCapture log;
    tarvik_test::TestRuntime rt;
    SoundOutput& output = rt->Service<SoundOutput>();
};

TEST_F(SoundOutputTest, GroupDecibelsScaleTheLevel) {
    engine::AudioMixer mixer("Mixer");
    auto se = mixer.AddGroup("Master/SE");
    auto voice = mixer.AddGroup("Master/SE/Voice");
    mixer.ExposeVolumeParameter("SEVolume", "Master/SE");
    mixer.ExposeVolumeParameter("MasterVolume", "Master");
    auto clip = SineClip("sine", 1);
    AudioSource* s = Source(clip);
    s->Play();
    rt.Step();
    // The reference level is taken before a group is assigned; the rows compare against it as
    // ratios.
    const double full = Rms(Render(4800));
    EXPECT_NEAR(full, 0.5 / std::sqrt(2.0), 0.01);
    struct Row {
        const char* name;
        std::shared_ptr<engine::AudioMixerGroup> group;
        float seDb, masterDb;
        double ratio;
    };
    // A ratio is 10^(dB/20), and decibels add up along the path: -14 on the group and -6 on the
    // master make -20, or 0.1. The voice group has no parameter of its own, so its row shows the
    // parent's level reaching it. For -80 dB the factor would be 0.0001, well within the tolerance
    // around zero.
    const Row rows[] = {
        {"-20 dB on the group", se, -20, 0, 0.1},
        {"-20 dB above the group", voice, -20, 0, 0.1},
        {"group and master add", voice, -14, -6, 0.1},
        {"-6 dB", se, -6, 0, 0.501},
        {"-80 dB is silence", se, -80, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(mixer.SetFloat("SEVolume", row.seDb));
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", row.masterDb));
        s->SetOutputAudioMixerGroup(row.group);
        rt.Step();
        EXPECT_NEAR(Rms(Render(4800)) / full, row.ratio, 0.003);
    }
    mixer.ClearFloat("SEVolume");
    mixer.ClearFloat("MasterVolume");
    rt.Step();
    EXPECT_NEAR(Rms(Render(4800)) / full, 1.0, 0.003);
}

TEST_F(SoundOutputTest, MuteVolumePauseAndStopSilence) {
    AudioSource* s = Source(SineClip("sine", 1));
    s->Play();
    s->mute = true;
    rt.Step();
    EXPECT_EQ(Rms(Render(2400)), 0);
    s->mute = false;
    s->SetVolume(0.25f);
    rt.Step();
    EXPECT_NEAR(Rms(Render(2400)), 0.25 * 0.5 / std::sqrt(2.0), 0.005);
    s->Pause();
    rt.Step();
    EXPECT_EQ(Rms(Render(2400)), 0);
    s->UnPause();
    rt.Step();
    EXPECT_GT(Rms(Render(2400)), 0.05);
    s->Stop();
    rt.Step();
    EXPECT_EQ(Rms(Render(2400)), 0);
    // Stopping removes the voice from the mixer, which silence alone would not prove.
    EXPECT_EQ(output.Mixer().VoiceCount(), 0u);
}

TEST_F(SoundOutputTest, OneShotPlaysOverTheAssignedClip) {
    AudioSource* s = Source(ConstantClip("bed", 1, 0.25f));
    s->loop = true;
    s->Play();
    s->PlayOneShot(ConstantClip("hit", 0.05f, 0.5f), 0.5f);
    rt.Step();
    std::vector<float> both = Render(1200);  // 25 ms: the shot still sounds
    // The bed gives 0.25 and the shot 0.5 at a volume scale of 0.5, another 0.25.
    EXPECT_NEAR(both[0], 0.25f + 0.25f, 0.002);
    // The right channel of the last frame, index 2 * 1199 + 1 in the interleaved block.
    EXPECT_NEAR(both[2 * 1199 + 1], 0.5f, 0.002);
    std::vector<float> after = Render(2400);  // past the 50 ms shot
    EXPECT_NEAR(after.back(), 0.25f, 0.002);
    EXPECT_EQ(s->Clip()->Name(), "bed");
}

TEST_F(SoundOutputTest, PitchResamplesAndLoopsWrap) {
    // 0.1 s of sound at 24 kHz: the rate is matched, then pitch 2 halves the time it takes.
    AudioSource* s = Source(ConstantClip("short", 0.1f, 0.5f, 24000));
    s->SetPitch(2);
    s->Play();
    rt.Step();
    std::vector<float> out = Render(4800);  // 0.1 s of output
    // Both channels are counted, hence the halving below.
    auto sounding = std::count_if(out.begin(), out.end(), [](float x) { return x > 0.25f; });
    // The voice starts where the source's clock is after the frame: two frames' worth in.
    const double left = (0.1 - 2 * tarvik_test::TestRuntime::kFrame) / 2 * 48000;
    // At 24 kHz and pitch 2 the voice moves one clip sample per output frame.
    EXPECT_NEAR(static_cast<double>(sounding) / 2, left, 4);
    s->SetPitch(1);
    s->loop = true;
    s->Play();
    rt.Step();
    out = Render(9600 + 4800);  // 0.3 s: a looping 0.1 s clip sounds throughout
    // The minimum over the whole block would catch even a single dropped sample where the loop
    // wraps.
    EXPECT_GT(*std::min_element(out.begin(), out.end()), 0.45f);
}

TEST(SoundMixerTest, NegativePitchPlaysBackwardsFromTheEnd) {
    // A rising ramp of 100 frames at the output rate: played backwards it falls.
    auto ramp = std::make_shared<engine::PcmData>();
    ramp->rate = 48000;
    ramp->channels = 1;
    for (int i = 0; i < 100; ++i) ramp->samples.push_back(i / 100.0f);
    struct Row {
        const char* name;
        float pitch;
        bool loop;
        // Time already played, counted from the end when the pitch is negative: 20 frames in, the
        // next sample is number 79, or 0.79.
        double startSeconds;
        float first;     // the first sample out
        float afterEnd;  // the sample 10 frames past where the clip runs out
    };
    const Row rows[] = {
        {"reverse from the end", -1, false, 0, 0.99f, 0},
        {"reverse, part played", -1, false, 20 / 48000.0, 0.79f, 0},
        {"reverse, looping wraps to the end", -1, true, 0, 0.99f, 0.89f},
        {"reverse at double speed", -2, false, 0, 0.99f, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        engine::SoundMixer mixer(48000);
        engine::VoiceState v;
        v.key.source = 1;
        v.pcm = ramp;
        v.pitch = row.pitch;
        v.loop = row.loop;
        v.startSeconds = row.startSeconds;
        mixer.Sync({v});
        std::vector<float> out(2 * 400);
        mixer.Render(out.data(), 400);
        EXPECT_NEAR(out[0], row.first, 0.011);
        EXPECT_LT(out[2 * 2], out[0]);  // falling
        // Frames until the clip runs out: from 0.99 that is 100 at pitch -1 and 50 at -2. The
        // looping row is back at 0.99 on frame 100 and has fallen to 0.89 by frame 110.
        const int framesToEnd =
            static_cast<int>((row.first * 100 + 1) / std::fabs(row.pitch) + 0.5);
        EXPECT_NEAR(out[2 * (framesToEnd + 10)], row.afterEnd, 0.03);
    }
}

TEST_F(SoundOutputTest, OggFixtureDecodesToItsLengthAndRate) {
    std::ifstream in(std::string(TARVIK_TEST_ASSETS) + "/sdl/tone_440hz_half_second.ogg",
                     std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty());
    auto clip = engine::AudioClipDecoder::Decode("tone", ".ogg", bytes);
    auto pcm = output.Samples(clip);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->rate, 22050);
    EXPECT_EQ(pcm->channels, 1);
    EXPECT_EQ(pcm->Frames(), 11025u);
    EXPECT_NEAR(pcm->Seconds(), clip->Length(), 1e-3);
    // The tone's level survives the round trip; and the clip is decoded once.
    EXPECT_NEAR(Rms(pcm->samples), 0.5 / std::sqrt(2.0), 0.03);
    // Compares the pointers, so a second decode with equal samples would fail.
    EXPECT_EQ(output.Samples(clip), pcm);
}

TEST_F(SoundOutputTest, UndecodableSoundPlaysSilenceAndIsLoggedOnce) {
    std::vector<std::uint8_t> wav = Wav(std::vector<float>(4800, 0.5f), 48000);
    // Replaces the low byte of the format field and leaves the rest of the header intact.
    wav[20] = 99;  // an encoding nobody knows
    auto clip = engine::AudioClipDecoder::Decode("odd", ".wav", wav);
    AudioSource* s = Source(clip);
    s->Play();
    // Several frames are stepped so that an error repeated every frame would show in the count.
    rt.StepFrames(3);
    EXPECT_EQ(Rms(Render(2400)), 0);
    EXPECT_TRUE(s->IsPlaying());  // the clock goes on
    int errors = 0;
    for (const auto& e : log.Errors()) errors += e.find("odd") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // A clip made without encoded data is simply silent.
    Source(AudioClip::Create("bare", 1))->Play();
    rt.Step();
    EXPECT_EQ(Rms(Render(2400)), 0);
}

TEST_F(SoundOutputTest, RendersOnAnotherThreadWhileTheMainThreadSyncs) {
    AudioSource* s = Source(SineClip("sine", 0.2f));
    s->loop = true;
    s->Play();
    std::atomic<bool> stop{false};
    std::thread audio([&] {
        std::vector<float> buffer(512 * 2);
        while (!stop) output.Mixer().Render(buffer.data(), 512);
    });
    // Volume changes and new one-shots alter the voices while the other thread is rendering them.
    for (int i = 0; i < 200; ++i) {
        s->SetVolume(static_cast<float>(i % 10) / 10);
        if (i % 50 == 0) s->PlayOneShot(SineClip("shot", 0.01f));
        rt.Step();
    }
    // The flag must be set before the join, or the audio loop would not end.
    stop = true;
    audio.join();
    // The looping source is still playing, so at least its voice must remain.
    EXPECT_GE(output.Mixer().VoiceCount(), 1u);
}

}  // namespace
