/*
 * Drives SoundManager through its static calls and inspects the audio sources, mixer levels and
 * play events that result. The fixture loads twelve rows, three voice sources and four SE sources,
 * then swaps in a fake bundle store that records requests and releases. A play request goes from
 * name to row to clip to source, and the name is published when it really plays, so the list of
 * played names tells a started sound from a dropped one. Timed behaviour such as ducking moves on
 * only when a test steps the runtime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

namespace {

// The bundle store as the manager sees it: clips by name, with a record of what was asked.
class FakeBundles : public SoundBundleSource {
public:
    // The request is recorded before the look-up, so failed loads are counted too. A name without
    // a length gives null, which is how a test makes a clip unloadable; otherwise each call
    // creates a new clip.
    std::shared_ptr<engine::AudioClip> GetAssetWithMD5(std::string_view clipName,
                                                       std::string_view category) override {
        requests.push_back(std::string(category) + ":" + std::string(clipName));
        auto it = lengths.find(std::string(clipName));
        if (it == lengths.end()) return nullptr;
        return engine::AudioClip::Create(std::string(clipName), it->second);
    }
    // Only records the call. The "+assets" suffix shows that the caller also asked for the loaded
    // assets to go, as in "BGM+assets".
    void UnloadAllByCategoryAssetBundle(std::string_view category, bool all) override {
        unloads.push_back(std::string(category) + (all ? "+assets" : ""));
    }
    std::map<std::string, float> lengths;
    std::vector<std::string> requests;
    std::vector<std::string> unloads;
};

// Rows: built-in SE and BGM with cached clips, bundle BGM and voices.
constexpr const char* kRows = R"([
  {"id":1,"clipName":"se_ok_001","type":1,"volume":0.8,"pitch":1.1,"audioMixerGroupName":"SE","isResource":true,"isLoop":true},
  {"id":2,"clipName":"se_cancel_001","type":1,"volume":1,"pitch":1,"audioMixerGroupName":"SE","isResource":true,"fadeOutTime":1},
  {"id":3,"clipName":"bgm_title_001","type":2,"volume":0.6,"pitch":1,"isLoop":true,"audioMixerGroupName":"BGM","isResource":true},
  {"id":4,"clipName":"bgm_home_001","type":2,"volume":0.7,"pitch":1,"isLoop":true,"audioMixerGroupName":"BGM"},
  {"id":5,"clipName":"bgm_battle_001","type":2,"volume":0.9,"pitch":1,"isLoop":false,"audioMixerGroupName":"BGM","fadeOutTime":2},
  {"id":6,"clipName":"cv_100111_001_fe1","type":3,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":7,"clipName":"cv_100111_002_fe2","type":3,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":8,"clipName":"cv_100161_001_fe1","type":3,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":9,"clipName":"cv_100211_001_fe1","type":3,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":10,"clipName":"odd_none","type":0,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":11,"clipName":"odd_seven","type":7,"volume":1,"pitch":1,"audioMixerGroupName":"Voice"},
  {"id":12,"clipName":"se_nowhere_001","type":1,"volume":1,"pitch":1,"audioMixerGroupName":"NoSuchGroup","isResource":true}
])";

// Gives each test an initialized manager with known rows and clips. The runtime is the first
// member, so it is built before the manager is loaded and destroyed after the other members.
class SoundManagerFixture : public ::testing::Test {
protected:
    SoundManagerFixture() {
        mixer = tarvik_test::TestSoundMixer();
        auto config = std::make_shared<SoundConfig>(mixer, 3, 4, kRows);
        // A constructor cannot use the ASSERT macros, which return from the function, so a failed
        // load is reported here and the set-up goes on.
        EXPECT_TRUE(SoundManager::LoadMasterAndInitialize(config));
        bundles = std::make_shared<FakeBundles>();
        bundles->lengths = {{"bgm_home_001", 30},
                            {"bgm_battle_001", 30},
                            {"cv_100111_001_fe1", 1.0f},
                            {"cv_100111_002_fe2", 2.0f},
                            {"cv_100161_001_fe1", 1.5f},
                            {"cv_100211_001_fe1", 1.5f},
                            {"odd_none", 1},
                            {"odd_seven", 1}};
        SoundManager::SetBundleSource(bundles);
        // The built-in SE rows get their clips by hand, so playing them needs no resource files.
        // The title music below is treated the same way.
        for (const char* name : {"se_ok_001", "se_cancel_001", "se_nowhere_001"})
            SoundDataRepository::FindByName(name)->SetAudioClip(
                engine::AudioClip::Create(name, 1.0f));
        SoundDataRepository::FindByName("bgm_title_001")
            ->SetAudioClip(engine::AudioClip::Create("bgm_title_001", 30));
        // The callback writes into a member of this fixture, so the destructor disposes the
        // subscription before the members go away.
        sub = sound()->OnPlayAsObservable().Subscribe(
            [this](const std::string& c) { played.push_back(c); });
    }
    ~SoundManagerFixture() override { sub.Dispose(); }

    static SoundManager* sound() { return SoundManager::Instance(); }
    engine::AudioSource& se(int i) { return *sound()->SeAudioSources()[i].Get(); }
    engine::AudioSource& voice(int i) { return *sound()->VoiceAudioSources()[i].Get(); }
    engine::AudioSource& bgm() { return *SoundManager::GetBGMAudioSource(); }
    // Starts from 1 and also checks that the parameter exists, so a misspelt name fails instead of
    // passing as a level.
    float Db(const char* name) {
        float v = 1;
        EXPECT_TRUE(mixer->GetFloat(name, v));
        return v;
    }
    // A source without a clip gives an empty string, so tests can compare names without a null
    // check.
    static std::string ClipOf(const engine::AudioSource& s) {
        return s.Clip() ? s.Clip()->Name() : "";
    }

    tarvik_test::TestRuntime rt;
    std::shared_ptr<engine::AudioMixer> mixer;
    std::shared_ptr<FakeBundles> bundles;
    std::vector<std::string> played;
    engine::rx::Disposable sub;
};

}  // namespace

TEST_F(SoundManagerFixture, SetUpMakesThePoolsAndCollectsGroupsBySubPath) {
    EXPECT_EQ(sound()->VoiceAudioSources().size(), 3u);
    EXPECT_EQ(sound()->SeAudioSources().size(), 4u);
    ASSERT_NE(SoundManager::GetBGMAudioSource(), nullptr);
    EXPECT_NE(sound()->GetNode()->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(mixer->UpdateMode(), engine::AudioMixerUpdateMode::UnscaledTime);
    EXPECT_FLOAT_EQ(sound()->CurrentBgmVolume(), 1.0f);  // full until the player's level
}

TEST_F(SoundManagerFixture, NamesWithoutARowOrWithoutAPlayableTypeDoNothing) {
    // Covers an empty name, an unknown one, one in the wrong case, and two rows that exist but
    // have types 0 and 7.
    for (const char* name : {"", "se_missing_001", "SE_OK_001", "odd_none", "odd_seven"}) {
        SoundManager::Play(name);
        SoundManager::PlayNotRewind(name);
    }
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(sound()->IsPlayingSE());
    // Only PlayMultipleVoice ignores the type.
    SoundManager::PlayMultipleVoice("odd_seven", "");
    EXPECT_EQ(played, std::vector<std::string>{"odd_seven"});
}

TEST_F(SoundManagerFixture, SoundEffectsTakeTheFirstIdleSourceAsOneShots) {
    SoundManager::Play("se_ok_001");
    EXPECT_TRUE(se(0).IsPlaying());
    EXPECT_EQ(se(0).Clip(), nullptr);  // a one-shot leaves the assigned clip alone
    EXPECT_FALSE(se(0).loop);          // one-shots ignore the row's loop flag
    EXPECT_FLOAT_EQ(se(0).Volume(), 0.8f);
    EXPECT_FLOAT_EQ(se(0).Pitch(), 1.1f);
    EXPECT_EQ(se(0).OutputAudioMixerGroup()->Name(), "SE");
    // Three more plays fill the four sources, since each takes the first idle one.
    for (int i = 0; i < 3; ++i) SoundManager::Play("se_ok_001");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(se(i).IsPlaying()) << i;
    played.clear();
    SoundManager::Play("se_cancel_001");  // every source busy: dropped
    EXPECT_TRUE(played.empty());
    // Forced play always takes the first source, cutting it.
    SoundManager::PlaySE(SoundDataRepository::FindByName("se_cancel_001"), true);
    EXPECT_EQ(played, std::vector<std::string>{"se_cancel_001"});
    EXPECT_TRUE(se(0).IsPlaying());
    SoundManager::StopAllSE();
    EXPECT_FALSE(sound()->IsPlayingSE());
}

TEST_F(SoundManagerFixture, NoRewindKeepsTheSameClipAndUsesOnlyTheFirstSource) {
    SoundManager::PlayNotRewind("se_ok_001");
    // Unlike a one-shot, this path assigns the clip to the source, which leaves something to
    // compare the next request with.
    ASSERT_EQ(ClipOf(se(0)), "se_ok_001");
    EXPECT_TRUE(se(0).loop);  // the no-rewind source plays the row's loop flag
    rt.StepFrames(10);
    float at = se(0).Time();
    // The generation changes with each new start, so an equal value proves the second request did
    // not restart the clip.
    auto generation = se(0).PlayGeneration();
    SoundManager::PlayNotRewind("se_ok_001");
    EXPECT_EQ(se(0).PlayGeneration(), generation);
    EXPECT_FLOAT_EQ(se(0).Time(), at);
    SoundManager::PlayNotRewind("se_cancel_001");  // another clip replaces it, on source 0
    EXPECT_EQ(ClipOf(se(0)), "se_cancel_001");
    EXPECT_FALSE(se(1).IsPlaying());
}

TEST_F(SoundManagerFixture, MuteTestsAtMinus80DecibelsButNoneForMusic) {
    struct Case {
        const char* parameter;
        float volume;
        bool plays;
    };
    // The limit counts as muted: 0.0001 is 20 * log10(0.0001) = -80 dB and does not play, while
    // 0.01 is -40 dB and does.
    const Case cases[] = {{"SE", 0, false},
                          {"SE", 0.0001f, false},
                          {"SE", 0.01f, true},
                          {"Voice", 0, false},
                          {"Voice", 0.5f, true}};
    for (const Case& c : cases) {
        // Each case starts with idle sources and both levels at full, so neither a busy source nor
        // the mute of the previous case can decide the result.
        SoundManager::StopAllAudioSouce();
        SoundManager::SetVolume("SE", 1);
        SoundManager::SetVolume("Voice", 1);
        SoundManager::SetVolume(c.parameter, c.volume);
        played.clear();
        SoundManager::Play(std::string(c.parameter) == "SE" ? "se_ok_001" : "cv_100111_001_fe1");
        EXPECT_EQ(!played.empty(), c.plays) << c.parameter << " " << c.volume;
    }
    // Music starts even at -80 dB, unlike SE and voices.
    SoundManager::SetVolume("BGM", 0);
    SoundManager::Play("bgm_title_001");
    EXPECT_TRUE(bgm().IsPlaying());
}

TEST_F(SoundManagerFixture, SetVolumeClampsAndConvertsToDecibels) {
    struct Case {
        float volume;
        float db;
    };
    // Levels are clamped to 0..1 and become 20 * log10(volume), with a floor of -80 dB. So 1.5
    // gives 0, 0.5 gives -6.02, and 1e-6 gives -80 instead of -120. Zero and below, which have no
    // logarithm, also land on the floor.
    const Case cases[] = {{1, 0},   {1.5f, 0}, {0.5f, -6.0206f}, {0.0625f, -24.0824f},
                          {0, -80}, {-1, -80}, {1e-6f, -80}};
    for (const Case& c : cases) {
        SoundManager::SetVolume("SE", c.volume);
        EXPECT_NEAR(Db("SE"), c.db, 1e-3) << c.volume;
    }
    SoundManager::SetVolume("BGM", 0.5f);
    EXPECT_FLOAT_EQ(sound()->CurrentBgmVolume(), 1.0f);  // SetVolume leaves the remembered level
    // The two values part here: the manager remembers 1.5, while the mixer receives the clamped
    // level of 0 dB.
    SoundManager::SetDefaultVolume("BGM", 1.5f);
    EXPECT_FLOAT_EQ(sound()->CurrentBgmVolume(), 1.5f);  // remembered unclamped
    EXPECT_NEAR(Db("BGM"), 0, 1e-6);
    SoundManager::SetDefaultVolume("bgm", 0.5f);  // only exactly "BGM" is remembered
    EXPECT_FLOAT_EQ(sound()->CurrentBgmVolume(), 1.5f);
}

TEST_F(SoundManagerFixture, MusicSwitchesAtOnceAndTheSamePieceIsNotRestarted) {
    SoundManager::Play("bgm_title_001");
    ASSERT_EQ(ClipOf(bgm()), "bgm_title_001");
    EXPECT_TRUE(bgm().loop);
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.6f);
    rt.StepFrames(30);
    // After 30 frames a restart would show as a new generation; an equal one means the request for
    // the current piece was ignored.
    auto generation = bgm().PlayGeneration();
    SoundManager::Play("bgm_title_001");
    EXPECT_EQ(bgm().PlayGeneration(), generation);

    // A bundle-based piece first releases every BGM bundle and BGM clip.
    SoundManager::Play("bgm_home_001");
    // One entry only: the title piece is built in, so playing it released no bundles.
    EXPECT_EQ(bundles->unloads, std::vector<std::string>{"BGM+assets"});
    EXPECT_TRUE(SoundDataRepository::FindByName("bgm_title_001")->IsNullAudioClip());
    EXPECT_EQ(ClipOf(bgm()), "bgm_home_001");
    EXPECT_TRUE(bgm().IsPlaying());
    EXPECT_FLOAT_EQ(bgm().Time(), 0);
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.7f);

    // StopBGM then another piece in the same step: the new one is unaffected by the stop.
    SoundManager::StopBGM();
    EXPECT_FALSE(bgm().IsPlaying());
    SoundManager::Play("bgm_battle_001");
    EXPECT_TRUE(bgm().IsPlaying());
    EXPECT_FALSE(bgm().loop);
    EXPECT_FLOAT_EQ(SoundManager::GetBGMVolume(), 0.9f);

    // A stopped piece requested again is fetched from its bundle again.
    SoundManager::StopBGM();
    // The earlier play of this piece also left a request, so the list is emptied to show that a
    // new one is made.
    bundles->requests.clear();
    SoundManager::Play("bgm_home_001");
    EXPECT_EQ(bundles->requests, std::vector<std::string>{"BGM:bgm_home_001"});
    EXPECT_TRUE(bgm().IsPlaying());
}

TEST_F(SoundManagerFixture, TheStopStepZeroesTheVolumeOnlyWithoutAFadeTime) {
    SoundManager::Play("bgm_battle_001");  // fade time 2: stopped with its volume
    SoundManager::StopBGM();
    EXPECT_FALSE(bgm().IsPlaying());
    // The row's volume of 0.9 is still on the source, because its fadeOutTime is 2. The home piece
    // below has no such key, so its fade time is 0 and its volume is cleared.
    EXPECT_FLOAT_EQ(bgm().Volume(), 0.9f);
    SoundManager::Play("bgm_home_001");  // fade time 0: zeroed, then stopped
    SoundManager::StopBGM();
    EXPECT_FALSE(bgm().IsPlaying());
    EXPECT_FLOAT_EQ(bgm().Volume(), 0);
}

TEST_F(SoundManagerFixture, AVoiceReplacesTheVoiceOnTheFirstSourceEvenTheSameClip) {
    SoundManager::Play("cv_100111_001_fe1");
    ASSERT_TRUE(voice(0).IsPlaying());
    rt.StepFrames(10);
    auto generation = voice(0).PlayGeneration();
    SoundManager::PlayNotRewind("cv_100111_001_fe1");
    // The no-rewind form leaves the running clip alone, while the plain Play below restarts even
    // the same clip from time 0.
    EXPECT_EQ(voice(0).PlayGeneration(), generation);
    SoundManager::Play("cv_100111_001_fe1");
    EXPECT_NE(voice(0).PlayGeneration(), generation);
    EXPECT_FLOAT_EQ(voice(0).Time(), 0);
    SoundManager::Play("cv_100111_002_fe2");
    EXPECT_EQ(ClipOf(voice(0)), "cv_100111_002_fe2");
    // Play replaces the clip on source 0 and never spreads to the idle ones; only
    // PlayMultipleVoice uses the others.
    EXPECT_FALSE(voice(1).IsPlaying());
}

TEST_F(SoundManagerFixture, MultipleVoicesOverlapAndExcludeByTheHeldClipsName) {
    struct Step {
        const char* clip;
        const char* exclude;
        bool plays;
    };
    // The exclude text is looked for in the names of clips the sources already hold, not in the
    // requested name. That is why the first step plays although its own name contains 100111.
    const Step steps[] = {
        {"cv_100111_001_fe1", "100111", true},   // nothing held yet
        {"cv_100111_002_fe2", "100111", false},  // a source holds a 100111 clip
        {"cv_100161_001_fe1", "100161", true},   // second source
        {"cv_100111_002_fe2", "", true},         // empty never excludes: third source
        {"cv_100211_001_fe1", "", false},        // every source busy: dropped
    };
    for (const Step& s : steps) {
        played.clear();
        SoundManager::PlayMultipleVoice(s.clip, s.exclude);
        EXPECT_EQ(!played.empty(), s.plays) << s.clip << " / " << s.exclude;
    }
    EXPECT_EQ(ClipOf(voice(0)), "cv_100111_001_fe1");
    EXPECT_EQ(ClipOf(voice(1)), "cv_100161_001_fe1");
    EXPECT_EQ(ClipOf(voice(2)), "cv_100111_002_fe2");
    // A finished clip still excludes: the test reads the held clip, not the playing state.
    rt.StepFrames(200);
    EXPECT_FALSE(voice(0).IsPlaying());
    played.clear();
    // Source 0 still holds a 100111 clip, so this is refused. The next call passes because the
    // 100211 request dropped earlier never reached a source.
    SoundManager::PlayMultipleVoice("cv_100211_001_fe1", "100111");
    EXPECT_TRUE(played.empty());
    SoundManager::PlayMultipleVoice("cv_100211_001_fe1", "100211");
    EXPECT_EQ(played, std::vector<std::string>{"cv_100211_001_fe1"});
}

TEST_F(SoundManagerFixture, DuckingLowersTheMusicToAnEighthForTheClipsLengthInScaledTime) {
    SoundManager::SetDefaultVolume("BGM", 0.5f);
    const float level = Db("BGM");
    // Ducking multiplies the remembered level by an eighth: 0.5 * 0.125 = 0.0625, about -24.08 dB,
    // against -6.02 dB for the normal level.
    const float ducked = 20 * std::log10(0.5f * 0.125f);
    SoundManager::PlayVoiceAndDownBGM("cv_100111_001_fe1");  // 1 s
    // The time is set within the call, but the mixer level is read only after a frame step.
    EXPECT_FLOAT_EQ(sound()->PlayTime(), 1.0f);
    rt.Step();
    EXPECT_NEAR(Db("BGM"), ducked, 1e-3);
    // A second voice restarts the time with its own length, staying down in between.
    rt.StepFrames(30);
    SoundManager::PlayVoiceAndDownBGM("cv_100111_002_fe2");  // 2 s
    // The new length replaces what was left of the first second instead of being added to it.
    EXPECT_FLOAT_EQ(sound()->PlayTime(), 2.0f);
    rt.Step();
    EXPECT_NEAR(Db("BGM"), ducked, 1e-3);
    // Scaled time: at half speed the 2 s last about twice as long in frames.
    engine::Time::SetTimeScale(0.5f);
    // At half speed 2 s of scaled time take 4 s of frames. The check comes 10 frames before that
    // and the next one 10 frames after it. The margin also covers the full-speed step above, which
    // already used up as much as two half-speed frames.
    rt.StepFrames(static_cast<int>(2.0f / 0.5f / tarvik_test::TestRuntime::kFrame) - 10);
    EXPECT_NEAR(Db("BGM"), ducked, 1e-3);
    rt.StepFrames(20);
    EXPECT_NEAR(Db("BGM"), level, 1e-3);
    // The time scale is static, so it is put back before the next ducking check.
    engine::Time::SetTimeScale(1);

    // StopAllVoice restores the level within the call.
    SoundManager::PlayVoiceAndDownBGM("cv_100111_002_fe2");
    rt.Step();
    EXPECT_NEAR(Db("BGM"), ducked, 1e-3);
    SoundManager::StopAllVoice();
    // Read without a frame step in between, so the level must be restored inside StopAllVoice
    // itself.
    EXPECT_NEAR(Db("BGM"), level, 1e-3);
    EXPECT_FALSE(voice(0).IsPlaying());
}

TEST_F(SoundManagerFixture, DuckingCases) {
    // With the voice muted nothing plays, but the music still goes down for the clip's length.
    SoundManager::SetVolume("Voice", 0);
    SoundManager::PlayVoiceAndDownBGM("cv_100111_001_fe1");
    EXPECT_TRUE(played.empty());
    rt.Step();
    // The remembered level is still the default 1, so the ducked level is 20 * log10(0.125), about
    // -18.06 dB.
    EXPECT_NEAR(Db("BGM"), 20 * std::log10(0.125f), 1e-3);
    // Ends the ducking and clears its time; otherwise the zero checks below would see what was
    // left of this clip.
    SoundManager::StopAllVoice();
    // A voice whose clip cannot load neither plays nor lowers the music.
    bundles->lengths.erase("cv_100211_001_fe1");
    SoundManager::SetVolume("Voice", 1);
    SoundManager::PlayVoiceAndDownBGM("cv_100211_001_fe1");
    EXPECT_FLOAT_EQ(sound()->PlayTime(), 0);
    // Not a voice row: nothing.
    SoundManager::PlayVoiceAndDownBGM("se_ok_001");
    EXPECT_FLOAT_EQ(sound()->PlayTime(), 0);
    rt.Step();
    EXPECT_NEAR(Db("BGM"), 0, 1e-6);
}

TEST_F(SoundManagerFixture, RoutingGoesToTheFirstGroupOfThatNameOrStaysAsItWas) {
    SoundManager::Play("se_ok_001");
    auto routed = se(0).OutputAudioMixerGroup();
    ASSERT_TRUE(routed);
    // Frees source 0, so the next effect lands on the same source; otherwise it would take source
    // 1 and say nothing about the kept routing.
    SoundManager::StopAllSE();
    SoundManager::Play("se_nowhere_001");  // names no group: the routing stays
    EXPECT_EQ(se(0).OutputAudioMixerGroup(), routed);
    EXPECT_TRUE(se(0).IsPlaying());
}

TEST_F(SoundManagerFixture, UnloadAndStopAllSoundReleasesBundlesAndClipsButKeepsPlaying) {
    SoundManager::Play("bgm_title_001");
    SoundManager::Play("se_ok_001");
    bundles->unloads.clear();
    SoundManager::UnloadAndStopAllSound();
    // The categories are released in this order, each with its loaded assets.
    EXPECT_EQ(bundles->unloads,
              (std::vector<std::string>{"BGM+assets", "SE+assets", "Voice+assets"}));
    for (auto& row : SoundDataRepository::EntityList()) EXPECT_TRUE(row->IsNullAudioClip());
    // Emptying the rows does not touch the sources, so sounds that have already started play on.
    EXPECT_TRUE(bgm().IsPlaying());
    EXPECT_TRUE(se(0).IsPlaying());
}

// Does without the fixture, which would put clips into the rows beforehand. Here the rows start
// empty, so the first play has to load from the resources.
TEST(SoundManager, BuiltInClipsLoadFromTheResourcesOnFirstPlay) {
    tarvik_test::TestRuntime rt;
    tarvik_test::ClientAssetsRoot assets;
    auto config = std::make_shared<SoundConfig>(
        tarvik_test::TestSoundMixer(), 3, 8,
        R"([{"clipName":"se_ok_001","type":1,"volume":1,"pitch":1,"isResource":true},
            {"clipName":"se_absent_001","type":1,"volume":1,"pitch":1,"isResource":true}])");
    ASSERT_TRUE(SoundManager::LoadMasterAndInitialize(config));
    std::vector<std::string> played;
    auto sub = SoundManager::Instance()->OnPlayAsObservable().Subscribe(
        [&played](const std::string& c) { played.push_back(c); });
    SoundManager::Play("se_ok_001");
    // This name does have a row, so the request passes the look-up and ends only when the clip
    // fails to load.
    SoundManager::Play("se_absent_001");  // no such resource: nothing, silently
    EXPECT_EQ(played, std::vector<std::string>{"se_ok_001"});
    // The loaded clip stays in its row after the play.
    EXPECT_FALSE(SoundDataRepository::FindByName("se_ok_001")->IsNullAudioClip());
    sub.Dispose();
}
