// The settings menu's sound, battle display and reminder pops over the fake servers: what is
// heard, what is stored, which events go out and which reminders are scheduled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "engine/ui/RectTransform.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/profile/settings/OtherSettingPops.h"
#include "game/shell/levels/common/CommonHeaderPresenter.h"
#include "game/sound/SoundManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace {

using namespace Tarvik;

// Opens the sound, battle and reminder pops by taps and drags and compares what the player gets
// with the stored settings and the sent events. Each test begins with OpenPop, which goes from
// login through home and the "Other" menu to the pop. It then takes a mark, the size of the sent
// event list, so that Events reports only what came later. The sound pop stores its volumes when
// its close button is tapped, while a battle or reminder switch is stored at the tap itself.
class SettingsPops : public profile_test::ProfileFixture {
protected:
    // A fatal assertion in LogInToHome returns from that helper only, so HasFatalFailure is asked
    // before going on without a home screen. The same holds for the callers of this method, which
    // is why they check the pop pointer before using it.
    void OpenPop(const char* button, const char* pop) {
        LogInToHome();
        if (HasFatalFailure()) return;
        auto* header = Vornex::LevelManager::CommonLevel()->FindPresenter<CommonHeaderPresenter>();
        ASSERT_NE(header, nullptr);
        client->StepFrames(2);
        client->Tap(*header->otherButton->GetNode());
        client->PlayInput();
        ASSERT_TRUE(Settled("Other"));
        TapIn("Other", button);
        ASSERT_TRUE(Settled(pop));
    }
    // The events of one name sent since the mark, as "parameter(s)=value".
    static std::vector<std::string> Events(CustomEventName name, std::size_t from = 0) {
        std::vector<std::string> out;
        const auto& sent = OfferwallHelper::SentEvents();
        // The mark is an index into the whole list, so it stays right only while events are
        // appended and the list is not cleared.
        for (std::size_t i = from; i < sent.size(); ++i) {
            if (sent[i].name != name || sent[i].category != CustomEventType::Other) continue;
            std::string text;
            // Parameters are joined by "/" and the value follows "=": the parameters カメラ演出 and OFF
            // with value 0 become "カメラ演出/OFF=0".
            for (const auto& p : sent[i].parameters) text += (text.empty() ? "" : "/") + p;
            out.push_back(text + "=" + std::to_string(sent[i].value));
        }
        return out;
    }
    // A drag along the slider from one share of its width to another.
    void DragSlider(VolumeSlider& slider, float from, float to) {
        // Corner 0 is the lower left, 1 the upper left and 3 the lower right. The drag runs at
        // half height, and a share is measured from the left edge: with edges at 100 and 500, a
        // share of 0.2 lies at x = 180.
        const auto corners = slider.GetComponent<engine::RectTransform>()->GetWorldCorners();
        const float y = (corners[0].y + corners[1].y) / 2;
        auto at = [&](float share) {
            return engine::Vector2{corners[0].x + (corners[3].x - corners[0].x) * share, y};
        };
        client->input.Drag(at(from), at(to), 20);
        client->PlayInput();
    }
};

TEST_F(SettingsPops, VolumesAreHeardAtOnceAndSavedOnlyOnCloseInTheirOrder) {
    OpenPop("soundButton", "OtherSoundPop");
    auto* pop = Front<OtherSoundPopPresenter>();
    ASSERT_NE(pop, nullptr);
    // Opening changes no volume.
    EXPECT_FLOAT_EQ(pop->bgmSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->CurrentBgmVolume(), 0.5f);
    const std::size_t mark = OfferwallHelper::SentEvents().size();

    // A drag along a slider moves it with the finger; the music follows its slider at once.
    DragSlider(*pop->seSlider, 0.5f, 0.95f);
    client->StepFrames(5);
    // Only a bound is checked, because the exact value a drag ends on is not fixed here. The sound
    // effect volume is therefore read back later instead of being written as a number.
    EXPECT_GT(pop->seSlider->Value(), 0.8f);
    DragSlider(*pop->bgmSlider, 0.5f, 0.2f);
    client->StepFrames(5);
    EXPECT_LT(pop->bgmSlider->Value(), 0.3f);
    // Set to an exact value after the drag, so that the stored volume and the event can be
    // compared with fixed numbers below.
    pop->bgmSlider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->CurrentBgmVolume(), 0.2f);
    pop->voiceSlider->SetValue(0.0f);
    // Nothing stored yet.
    EXPECT_FLOAT_EQ(LocalUserSettingReository::Current().BgmVolume(), 0.5f);
    EXPECT_TRUE(Events(CustomEventName::OtherSoundSetting, mark).empty());

    // Read while the pop is still open; the pointer is not used again after the close.
    const float se = pop->seSlider->Value();
    TapIn("OtherSoundPop", "closeButton");
    ASSERT_TRUE(Settled("Other"));
    const auto setting = LocalUserSettingReository::Current();
    EXPECT_FLOAT_EQ(setting.BgmVolume(), 0.2f);
    EXPECT_FLOAT_EQ(setting.SeVolume(), se);
    EXPECT_FLOAT_EQ(setting.VoiceVolume(), 0.0f);
    const auto events = Events(CustomEventName::OtherSoundSetting, mark);
    // Fatal, because the indexing below would read past the end of a shorter list.
    ASSERT_EQ(events.size(), 3u);
    // The event carries the volume as a percentage: 0.2 is sent as 20. The sound effect event is
    // checked by its prefix alone, since its number depends on where the drag ended.
    EXPECT_EQ(events[0], "BGM=20");
    EXPECT_EQ(events[1].substr(0, 3), "SE=");
    EXPECT_EQ(events[2], "Voice=0");
}

TEST_F(SettingsPops, DefaultIsHeardButNotStoredAndAPopGoneOtherwiseSavesNothing) {
    OpenPop("soundButton", "OtherSoundPop");
    auto* pop = Front<OtherSoundPopPresenter>();
    ASSERT_NE(pop, nullptr);
    pop->bgmSlider->SetValue(0.9f);
    pop->seSlider->SetValue(0.1f);
    TapIn("OtherSoundPop", "defaultButton");
    // The wait watches one slider, so the music slider must have been reset by the same frame for
    // the next check to hold. Exact equality works because 0.5 has an exact float form.
    ASSERT_TRUE(client->RunUntil([&] { return pop->seSlider->Value() == 0.5f; }, 600));
    EXPECT_FLOAT_EQ(pop->bgmSlider->Value(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->CurrentBgmVolume(), 0.5f);

    // Moves the music away from the stored 0.5 again; with equal values the checks below could not
    // tell a saved volume from an unsaved one.
    pop->bgmSlider->SetValue(0.8f);
    const std::size_t mark = OfferwallHelper::SentEvents().size();
    Vornex::LevelManager::PopSubLevel();  // gone without its close button
    ASSERT_TRUE(Settled("Other"));
    EXPECT_FLOAT_EQ(LocalUserSettingReository::Current().BgmVolume(), 0.5f);
    EXPECT_TRUE(Events(CustomEventName::OtherSoundSetting, mark).empty());
    EXPECT_FLOAT_EQ(SoundManager::Instance()->CurrentBgmVolume(), 0.8f);  // still heard
}

TEST_F(SettingsPops, EachBattleSwitchIsStoredPerClickWithItsEvent) {
    OpenPop("battleButton", "OtherBattlePop");
    auto* pop = Front<OtherBattlePopPresenter>();
    ASSERT_NE(pop, nullptr);
    struct Case {
        const char* button;
        const char* label;
        // A pointer to a const getter, so that one loop body can read a different stored switch
        // for each case.
        const bool& (LocalUserSettingEntity::*read)() const;
    };
    for (Case c : {Case{"damageButton", "ダメージ数字エフェクト",
                        &LocalUserSettingEntity::IsEnabledBattleDamage},
                   Case{"cameraButton", "カメラ演出", &LocalUserSettingEntity::IsEnabledZoomCamera},
                   Case{"talkButton", "掛け合い", &LocalUserSettingEntity::IsEnabledBattleTalk}}) {
        SCOPED_TRACE(c.button);
        const std::size_t mark = OfferwallHelper::SentEvents().size();
        // Making one side a std::string compares the characters; two const char* would be compared
        // by address.
        engine::Button* button = c.button == std::string("damageButton")   ? pop->damageButton.Get()
                                 : c.button == std::string("cameraButton") ? pop->cameraButton.Get()
                                                                           : pop->talkButton.Get();
        // Looks the label up at each call, so the waits below see the text change.
        auto text = [&] {
            return button->GetNode()->GetComponentInChildren<engine::Text>()->GetText();
        };
        EXPECT_EQ(text(), "ON");
        TapIn("OtherBattlePop", c.button);
        ASSERT_TRUE(client->RunUntil([&] { return text() == "OFF"; }, 600));
        // The getter is applied to settings fetched anew after the tap. The inner parentheses are
        // needed because a call binds tighter than ".*".
        EXPECT_FALSE((LocalUserSettingReository::Current().*c.read)());
        // The second tap proves the way back and leaves the switch on, as the case found it.
        TapIn("OtherBattlePop", c.button);
        ASSERT_TRUE(client->RunUntil([&] { return text() == "ON"; }, 600));
        EXPECT_TRUE((LocalUserSettingReository::Current().*c.read)());
        EXPECT_EQ(Events(CustomEventName::OtherBattleSetting, mark),
                  (std::vector<std::string>{std::string(c.label) + "/OFF=0",
                                            std::string(c.label) + "/ON=1"}));
    }
}

TEST_F(SettingsPops, ReminderSwitchesRescheduleTheReminders) {
    OpenPop("notificationButton", "OtherNoticcePop");
    // The cast to a reference throws std::bad_cast if another notification SDK is installed, so
    // the test cannot go on without its recorder.
    auto& notifications =
        dynamic_cast<engine::RecordingLocalNotificationSdk&>(engine::Sdk::LocalNotification());
    // Calls made while logging in and opening the pop are counted first, so that only the taps
    // below add to the number.
    const std::size_t cancels = notifications.CallsOf("CancelAll").size();
    const std::size_t mark = OfferwallHelper::SentEvents().size();
    TapIn("OtherNoticcePop", "staminaButton");
    ASSERT_TRUE(client->RunUntil(
        [&] { return !LocalUserSettingReository::Current().IsEnabledStaminaLocalPush(); }, 600));
    // The setting may be stored before the reminders are rebuilt, so two more frames pass before
    // the calls are counted.
    client->StepFrames(2);
    // One tap cancels the reminders exactly once; a second rebuild for the same tap would fail
    // here.
    EXPECT_EQ(notifications.CallsOf("CancelAll").size(), cancels + 1);
    for (const auto& s : notifications.scheduled) EXPECT_NE(s.title, "スタミナ最大");
    TapIn("OtherNoticcePop", "salesButton");
    ASSERT_TRUE(client->RunUntil(
        [&] { return !LocalUserSettingReository::Current().IsEnabledCafeSalesLocalPush(); }, 600));
    client->StepFrames(2);
    EXPECT_EQ(notifications.CallsOf("CancelAll").size(), cancels + 2);
    // Both taps switch off, so both events carry 0, and they stand in the order of the taps.
    EXPECT_EQ(Events(CustomEventName::OtherNotificationSetting, mark),
              (std::vector<std::string>{"スタミナ全回復/OFF=0", "営業完了/OFF=0"}));
    TapIn("OtherNoticcePop", "closeButton");
    ASSERT_TRUE(Settled("Other"));
}

}  // namespace
