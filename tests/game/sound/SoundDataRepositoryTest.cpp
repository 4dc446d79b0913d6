/*
 * Covers the path from JSON text to sound rows to a manager ready to play. The repository tests
 * parse text, insert the rows and read them back through the repository's static look-ups,
 * checking defaults, name matching, and how rows take and release clips. The configuration tests
 * go one level up, loading the shipped assets or deliberately bad input through
 * SoundManager::LoadMasterAndInitialize. Each test creates its TestRuntime before touching this
 * static state.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundDataRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "tests/game/sound/SoundTestRows.h"
#include "tests/support/TestRuntime.h"

using namespace Tarvik;

namespace {

// The text must be a JSON array, since its list form is what Insert receives. Nothing is returned:
// the tests read the result through the static table.
void Fill(const std::string& text) {
    SoundDataRepository::Insert(engine::Json::Parse(text).AsList());
}

}  // namespace

TEST(SoundDataRepository, RowsTakeEveryFieldAndKeepDefaultsForMissingKeys) {
    tarvik_test::TestRuntime rt;
    // Four elements: a full row with one unknown key, a row with only a name, a bare number, and a
    // row repeating the second one's name. Their order matters, because the checks below index the
    // table by position.
    Fill(R"([{"id":7,"clipName":"bgm_title_001","type":2,"category":4,"volume":0.5,
              "isLoop":true,"pitch":1.25,"fadeInTime":0.5,"fadeOutTime":1.5,
              "audioMixerGroupName":"BGM","soundType":2,"isResource":true,"unknown":1},
             {"clipName":"se_ok_001"},
             42,
             {"id":9,"clipName":"se_ok_001","type":1}])");
    auto& rows = SoundDataRepository::EntityList();
    ASSERT_EQ(rows.size(), 4u);
    const SoundData& full = *rows[0];
    EXPECT_EQ(full.Id(), 7);
    EXPECT_EQ(full.Type(), SoundType::BGM);
    EXPECT_EQ(full.Category(), 4);
    EXPECT_FLOAT_EQ(full.Volume(), 0.5f);
    EXPECT_TRUE(full.IsLoop());
    EXPECT_FLOAT_EQ(full.Pitch(), 1.25f);
    EXPECT_FLOAT_EQ(full.FadeInTime(), 0.5f);
    EXPECT_FLOAT_EQ(full.FadeOutTime(), 1.5f);
    EXPECT_EQ(full.AudioMixerGroupName(), "BGM");
    EXPECT_TRUE(full.IsResource());
    // Filling a row does not load its clip, even when isResource is true.
    EXPECT_TRUE(full.IsNullAudioClip());

    const SoundData& sparse = *rows[1];
    EXPECT_EQ(sparse.Id(), 0);
    EXPECT_EQ(sparse.Type(), SoundType::None);
    EXPECT_FLOAT_EQ(sparse.Volume(), 0);
    EXPECT_FALSE(sparse.IsResource());
    // An element that is no object still makes a row, of defaults.
    EXPECT_EQ(rows[2]->ClipName(), "");

    // The first row of a name wins; the look-up is exact and case-sensitive.
    EXPECT_EQ(SoundDataRepository::FindByName("se_ok_001"), rows[1]);
    EXPECT_EQ(SoundDataRepository::FindByName("SE_OK_001"), nullptr);
    EXPECT_EQ(SoundDataRepository::FindByName("se_ok_00"), nullptr);
    // The empty name gets no special treatment: it matches the row made from 42, whose clip name
    // defaulted to an empty string.
    EXPECT_EQ(SoundDataRepository::FindByName(""), rows[2]);
}

TEST(SoundDataRepository, AValueItsFieldCannotTakeKeepsTheDefaultWithAWarning) {
    tarvik_test::TestRuntime rt;
    std::vector<std::string> warnings;
    // The log switch and sink are static state, so both are saved here and put back after the
    // fill. The temporary sink writes to a local vector by reference and must not stay installed
    // after the test returns.
    bool wasEnabled = engine::Log::Enabled();
    engine::Log::SetEnabled(true);
    auto sink = engine::Log::SetSink([&warnings](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    // In the second row "type" and "volume" hold strings where numbers belong, while the last key,
    // "pitch", is valid and shows that filling continued.
    Fill(R"([{"clipName":"se_ok_001","type":1},
             {"clipName":"se_cancel_001","type":"SE","volume":"loud","isLoop":1,"pitch":0.5}])");
    engine::Log::SetSink(sink);
    engine::Log::SetEnabled(wasEnabled);
    auto row = SoundDataRepository::FindByName("se_cancel_001");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type(), SoundType::None);
    EXPECT_FLOAT_EQ(row->Volume(), 0);
    EXPECT_FLOAT_EQ(row->Pitch(), 0.5f);  // the keys after a bad one still fill
    // Two is a lower bound, for "type" and "volume". The test leaves open whether the 1 given for
    // isLoop is also reported.
    ASSERT_GE(warnings.size(), 2u);
    // Rows are counted from zero in the message, so the second element is "row 1". Its first bad
    // key, "type", is reported first.
    EXPECT_NE(warnings[0].find("row 1"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("\"type\""), std::string::npos) << warnings[0];
}

TEST(SoundDataRepository, ClipsAreKeptUntilReleased) {
    tarvik_test::TestRuntime rt;
    Fill(R"([{"clipName":"bgm_a","type":2},{"clipName":"se_a","type":1},
             {"clipName":"cv_a","type":3}])");
    // Both clips share a name but are separate objects, so the pointer comparisons below can tell
    // which one the row holds.
    auto clip = engine::AudioClip::Create("se_a", 1);
    auto other = engine::AudioClip::Create("se_a", 2);
    EXPECT_EQ(SoundDataRepository::FindByAudioClip(engine::AudioClip::Create("nope", 1)), nullptr);
    // The look-up matches by clip name and also hands the clip to the row it finds: nothing else
    // has set it before the next check.
    auto row = SoundDataRepository::FindByAudioClip(clip);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->AudioClip(), clip);
    row->SetAudioClip(other);
    EXPECT_EQ(row->AudioClip(), clip);  // the first clip stays

    // Every row now holds a clip, so the BGM release can be seen to empty the type 2 row and leave
    // the SE row alone.
    for (auto& r : SoundDataRepository::EntityList())
        r->SetAudioClip(engine::AudioClip::Create(r->ClipName(), 1));
    SoundDataRepository::UnloadAllBGMAudioClip();
    EXPECT_TRUE(SoundDataRepository::FindByName("bgm_a")->IsNullAudioClip());
    EXPECT_FALSE(SoundDataRepository::FindByName("se_a")->IsNullAudioClip());
    SoundDataRepository::UnloadAllAudioClip();
    for (auto& r : SoundDataRepository::EntityList()) EXPECT_TRUE(r->IsNullAudioClip());
    EXPECT_TRUE(row->UnloadAudioClip());  // nothing held: true, nothing changes
}

TEST(SoundConfig, TheShippedConfigurationLoadsWholeWithARowForEverySoundName) {
    tarvik_test::TestRuntime rt;
    tarvik_test::ClientAssetsRoot assets;
    auto config = SoundConfig::LoadFromResources();
    ASSERT_TRUE(config);
    ASSERT_TRUE(config->MasterAudioMixier());
    EXPECT_EQ(config->VoiceChannelCount(), 3);
    EXPECT_EQ(config->SeChannelCount(), 8);
    float db = 1;
    for (const char* name : {"Master", "BGM", "SE", "Voice"})
        EXPECT_TRUE(config->MasterAudioMixier()->GetFloat(name, db)) << name;
    ASSERT_TRUE(SoundManager::LoadMasterAndInitialize(config));
    EXPECT_TRUE(SoundManager::Instance()->IsInitialized());
    // Walks the enum by number, which relies on its values running from 0 to kSoundNameCount - 1
    // without gaps.
    for (int value = 0; value < kSoundNameCount; ++value) {
        auto clip = SoundNameEnumExtensions::ClipName(static_cast<SoundNameEnum>(value));
        auto row = SoundDataRepository::FindByName(clip);
        ASSERT_TRUE(row) << clip;
        // The expected type follows from the enum's order: 116 is the last SE, 117 the first BGM,
        // 145 the last BGM and 146 the first voice. Adding a name inside a range moves these
        // limits.
        SoundType expected = value <= 116   ? SoundType::SE
                             : value <= 145 ? SoundType::BGM
                                            : SoundType::Voice;
        EXPECT_EQ(row->Type(), expected) << clip;
        if (row->IsResource()) {  // the built-in clips ship in the resources
            row->LoadFromResource();
            EXPECT_FALSE(row->IsNullAudioClip()) << clip;
        }
    }
    for (const char* builtIn :
         {"se_ok_001", "se_cancel_001", "se_open_001", "se_close_001", "bgm_title_001"})
        EXPECT_TRUE(SoundDataRepository::FindByName(builtIn)->IsResource()) << builtIn;
    EXPECT_FALSE(SoundDataRepository::FindByName("cv_100111_001_fe1")->IsResource());
}

TEST(SoundConfig, BadConfigurationsLeaveTheManagerUnsetWithOneLogLine) {
    struct Case {
        const char* what;
        bool mixer;
        std::optional<std::string> text;
    };
    // Each case breaks one thing. The mixer case has valid text, so only the missing mixer can
    // fail it, and an absent text is kept apart from an empty one.
    const Case cases[] = {
        {"no mixer", false, "[]"},
        {"no text", true, std::nullopt},
        {"empty text", true, ""},
        {"text not JSON", true, "[{"},
        {"text an object", true, R"({"clipName":"se_ok_001"})"},
    };
    for (const Case& c : cases) {
        tarvik_test::TestRuntime rt;
        std::vector<std::string> errors;
        auto sink = engine::Log::SetSink([&errors](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        // Counted after this case's runtime exists, so the later comparison sees only what the
        // failed load did.
        const std::size_t rowsBefore = SoundDataRepository::EntityList().size();
        auto mixer = c.mixer ? std::make_shared<engine::AudioMixer>("M") : nullptr;
        auto config = std::make_shared<SoundConfig>(mixer, 3, 8, c.text);
        EXPECT_FALSE(SoundManager::LoadMasterAndInitialize(config)) << c.what;
        engine::Log::SetSink(sink);
        // Exactly one error is allowed, so a failure must not be reported again by a second layer.
        EXPECT_EQ(errors.size(), 1u) << c.what;
        EXPECT_FALSE(SoundManager::Instance()->IsInitialized()) << c.what;
        // A text that fails leaves the table as it was.
        EXPECT_EQ(SoundDataRepository::EntityList().size(), rowsBefore) << c.what;
        // Every later request does nothing and never throws.
        EXPECT_NO_THROW({
            SoundManager::Play("se_ok_001");
            SoundManager::PlayNotRewind("se_ok_001");
            SoundManager::PlayVoiceAndDownBGM("cv_a");
            SoundManager::PlayMultipleVoice("cv_a", "");
            SoundManager::StopAllAudioSouce();
            SoundManager::SetVolume("BGM", 0.5f);
            SoundManager::SetDefaultVolume("BGM", 0.5f);
            SoundManager::UnloadAndStopAllSound();
            rt.Step();
        }) << c.what;
    }
}
