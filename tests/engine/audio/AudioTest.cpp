/*
 * Steps a test runtime by fixed frames and checks when an AudioSource counts as playing and where
 * it stands in its clip. Clips are mostly made from a name and a length, so no sound files are
 * needed. The mixer test works without a runtime, and the last test writes a small WAV file to
 * check the length read from its header.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "tests/support/TestRuntime.h"

using namespace engine;

namespace {
// One eighth is exact in binary, so sums of steps carry no rounding error and a clip's end falls
// exactly on a frame.
constexpr float kDt = 0.125f;
}

TEST(AudioSource, StopsBeingPlayedAfterTheClipsLengthOnRealTime) {
    tarvik_test::TestRuntime rt;
    Time::SetTimeScale(0);  // paused game: sound still plays on
    auto* source = Node::Create("se")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("se_ok_001", 0.5f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // Three steps reach 3 * 0.125 = 0.375 of 0.5 seconds. The fourth lands exactly on the length,
    // and that must already end the playback.
    rt.StepFrames(3, kDt);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    rt.Step(kDt);
    EXPECT_FALSE(source->IsPlaying());
    Time::SetTimeScale(1);

    // Play starts again from zero. Five steps make 0.625, which wraps round the 0.5 second clip to
    // 0.125.
    source->loop = true;
    source->Play();
    rt.StepFrames(5, kDt);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.125f);
    // At pitch 2 a step of 0.125 moves the clip by 0.25, from 0.125 to 0.375.
    source->SetPitch(2);
    rt.Step(kDt);
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    source->Pause();
    rt.Step(kDt);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.375f);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, OneShotsPlayOverTheClipWithoutReplacingIt) {
    tarvik_test::TestRuntime rt;
    auto* source = Node::Create("se")->AddComponent<AudioSource>();
    auto bgm = AudioClip::Create("bgm", 10);
    source->SetClip(bgm);
    // Play is never called here, so the one-shot alone makes IsPlaying true. Its 0.25 seconds last
    // exactly two steps.
    source->PlayOneShot(AudioClip::Create("hit", 0.25f));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), bgm);
    rt.Step(kDt);
    EXPECT_TRUE(source->IsPlaying());
    rt.Step(kDt);
    EXPECT_FALSE(source->IsPlaying());
    // A null clip is ignored and starts nothing.
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());

    // Volume is held within 0 and 1, and a value outside is moved to the nearer end.
    source->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

TEST(AudioSource, PlayOnAwakeAndDisable) {
    tarvik_test::TestRuntime rt;
    Node* node = Node::Create("bgm");
    // The node stays inactive until the source has its clip, so it is the activation that starts
    // the sound, without a call to Play.
    node->SetActive(false);
    auto* source = node->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Create("bgm", 1));
    node->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioMixer, DecibelParametersReadBackAndGroupsMatchSubPaths) {
    AudioMixer mixer("master");
    for (const char* p : {"Master/BGM", "Master/SE", "Master/SE/UI", "Master/Voice"})
        mixer.AddGroup(p);
    for (const char* n : {"Master", "BGM", "SE", "Voice"}) mixer.ExposeParameter(n);
    const float values[] = {0.0f, -6.0206f, -80.0f, -24.0824f, 12.5f};
    for (float v : values) {
        EXPECT_TRUE(mixer.SetFloat("BGM", v));
        // The start value 1 is not in the table, so a GetFloat that reports success without
        // writing is noticed. The comparison is exact: a value changed by a conversion on the way
        // would fail.
        float out = 1;
        EXPECT_TRUE(mixer.GetFloat("BGM", out));
        EXPECT_EQ(out, v);
    }
    // An unknown parameter must leave the output as it was, hence the recognisable 7.
    float out = 7;
    EXPECT_FALSE(mixer.SetFloat("Missing", 0));
    EXPECT_FALSE(mixer.GetFloat("Missing", out));
    EXPECT_EQ(out, 7);
    EXPECT_FALSE(mixer.SetFloat("SE", std::nanf("")));
    // The loop left BGM at 12.5. Clearing it brings back 0 and keeps the parameter readable.
    EXPECT_TRUE(mixer.ClearFloat("BGM"));
    mixer.GetFloat("BGM", out);
    EXPECT_EQ(out, 0);

    auto names = [](const auto& groups) {
        std::vector<std::string> n;
        for (auto& g : groups) n.push_back(g->Name());
        return n;
    };
    // "SE" also brings in UI, because the text matches part of the path Master/SE/UI. An empty
    // text matches all five groups: the four added above and Master, which exists without a call
    // to AddGroup.
    EXPECT_EQ(names(mixer.FindMatchingGroups("SE")), (std::vector<std::string>{"SE", "UI"}));
    EXPECT_EQ(names(mixer.FindMatchingGroups("Master/BGM")), (std::vector<std::string>{"BGM"}));
    EXPECT_TRUE(mixer.FindMatchingGroups("None").empty());
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 5u);
    // A group needs its parent to exist, so a path under an unknown one is refused.
    EXPECT_THROW(mixer.AddGroup("Nowhere/X"), std::invalid_argument);
}

TEST(AudioClip, WavLengthFromTheHeaderAndBadFilesRejected) {
    tarvik_test::TestRuntime rt;
    auto path = rt.DataPath() / "tone.wav";
    {
        // The enclosing block closes the stream, so the whole file is written before LoadWav opens
        // it.
        std::ofstream out(path, std::ios::binary);
        // WAV numbers are stored lowest byte first. Shifting the bytes out one at a time gives
        // that order on any machine.
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            out.put(static_cast<char>(v));
            out.put(static_cast<char>(v >> 8));
        };
        const std::uint32_t dataBytes = 8000 * 2;  // 1 s of 8 kHz mono 16-bit
        out.write("RIFF", 4);
        // The RIFF size leaves out its own first 8 bytes: a 44 byte header less 8 is 36, plus the
        // samples.
        u32(36 + dataBytes);
        out.write("WAVE", 4);
        out.write("fmt ", 4);
        u32(16);
        u16(1);
        u16(1);
        u32(8000);
        // Bytes per second: 8000 samples of one channel at 2 bytes each. The 16000 data bytes
        // divided by this give the expected length of 1 second.
        u32(16000);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(dataBytes);
        out.write(std::string(dataBytes, '\0').data(), dataBytes);
    }
    auto clip = AudioClip::LoadWav(path.string());
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_EQ(clip->LoadState(), AudioDataLoadState::Unloaded);
    // The temporary stream is destroyed at the end of this statement, so the text is on disk
    // before the next line reads it.
    std::ofstream(rt.DataPath() / "bad.wav") << "not a wav";
    EXPECT_THROW(AudioClip::LoadWav((rt.DataPath() / "bad.wav").string()), std::runtime_error);
    EXPECT_THROW(AudioClip::LoadWav("/no/such.wav"), std::runtime_error);
}
