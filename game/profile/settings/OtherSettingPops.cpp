/*
 * Runs the three settings pop-ups on top of the stored user settings. Every click follows one
 * path: play the button's animation, check that the pop and button are still there to be used,
 * play a sound, then act. The on/off switches share Toggle, which writes to the store at once and
 * redraws from it. The volume sliders instead change the sound live through listeners, and their
 * values reach the store only when the close button is handled.
 */
#include "game/profile/settings/OtherSettingPops.h"

#include "framework/ext/ExEnum.h"
#include "framework/screens/LevelManager.h"
#include "game/bridges/LocalPushManager.h"
#include "game/data/local/LocalUserSettingReository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/sound/SoundType.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// The mixer channel is addressed by the enumerator's own name as text, so renaming an enumerator
// changes which channel is set.
std::string Channel(AudioMixerExporsedType type) {
    return Vornex::ExEnum::NameOf(type);
}

// One click of a switch: the sound, the stored value turned over, the button drawn anew.
template <class P>
engine::Task Toggle(engine::Ref<P> self, engine::Button* button, bool (*read)(),
                    void (*write)(bool), bool reschedule) {
    // The animation suspends this coroutine, and the pop may be gone when it resumes. self is
    // therefore tested first, and only then is the button looked at.
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !TarvikPresenter::IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeOk001);
    // Reads the store at this moment and not the button's look, so a stored true becomes false and
    // the next click makes it true again.
    write(!read());
    // Reads again after the write, so the button shows what the store now holds and not what was
    // asked for.
    self->UpdateButtonColorAndText(button, read(), "ON", "OFF");
    // Must follow the write, so that the reminders are scheduled from the new setting. The battle
    // switches pass false, having no reminders to schedule.
    if (reschedule) LocalPushManager::UpdateLocalPush();
}

// Closing saves nothing, since Toggle has already stored each change. The sound pop has its own
// Close because its values are still unsaved at that point.
template <class P>
engine::Task CloseOnClick(engine::Ref<P> self, engine::Button* button) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !TarvikPresenter::IsTapTarget(button)) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

// These five readers fetch the current settings on each call and keep no copy. They are plain
// functions so that Toggle can take them as function pointers.
bool Damage() {
    return LocalUserSettingReository::Current().IsEnabledBattleDamage();
}
bool Camera() {
    return LocalUserSettingReository::Current().IsEnabledZoomCamera();
}
bool Talk() {
    return LocalUserSettingReository::Current().IsEnabledBattleTalk();
}
bool Stamina() {
    return LocalUserSettingReository::Current().IsEnabledStaminaLocalPush();
}
bool Sales() {
    return LocalUserSettingReository::Current().IsEnabledCafeSalesLocalPush();
}

}  // namespace

// ---- Sound ----

engine::Task OtherSoundPopPresenter::ViewDidLoad() {
    // Binds the fields to the scene's nodes, so it has to come before any slider or button is
    // used. A slider the layout lacks is skipped by the checks below.
    SetFieldsFromSceneNodes();
    // A copy taken once: all three sliders start from the same set of stored values.
    const LocalUserSettingEntity setting = LocalUserSettingReository::Current();
    if (bgmSlider) {
        // The stored value is set silently and before the listener is added, so opening the pop
        // does not count as a change by the player.
        bgmSlider->SetValueWithoutNotify(setting.BgmVolume());
        // The music follows the slider from its current value on.
        SoundManager::SetDefaultVolume(Channel(AudioMixerExporsedType::BGM), bgmSlider->Value());
        // The lambda captures nothing, and the listener is registered with this as its owner. It
        // changes the volume heard but not the stored setting.
        bgmSlider->OnValueChanged().AddListener(this, [](float value) {
            SoundManager::SetDefaultVolume(Channel(AudioMixerExporsedType::BGM), value);
        });
    }
    // The effect and voice sliders sound only when moved: opening the pop plays nothing.
    if (seSlider) {
        seSlider->SetValueWithoutNotify(setting.SeVolume());
        // The channel's volume is set before the check sound starts, so the sample is heard at the
        // level just chosen.
        seSlider->OnValueChanged().AddListener(this, [](float value) {
            SoundManager::SetDefaultVolume(Channel(AudioMixerExporsedType::SE), value);
            PlayCheckSE();
        });
    }
    // Same order as for the effects, with a voice line as the sample.
    if (voiceSlider) {
        voiceSlider->SetValueWithoutNotify(setting.VoiceVolume());
        voiceSlider->OnValueChanged().AddListener(this, [](float value) {
            SoundManager::SetDefaultVolume(Channel(AudioMixerExporsedType::Voice), value);
            PlayCheckVoice();
        });
    }
    SubscribeButtonLoop(&OtherSoundPopPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&OtherSoundPopPresenter::OnClickDefaultButton);
    return {};
}

// A drag fires the listener many times in a row. PlayNotRewind keeps those calls from starting the
// sample over at each step.
void OtherSoundPopPresenter::PlayCheckSE() {
    SoundManager::PlayNotRewind(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeSwipe001));
}

void OtherSoundPopPresenter::PlayCheckVoice() {
    SoundManager::PlayNotRewind(SoundNameEnumExtensions::ClipName(SoundNameEnum::Cv100901023Sal));
}

engine::Task OtherSoundPopPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

engine::Task OtherSoundPopPresenter::OnClickDefaultButton() {
    return Default(Self(this));
}

// Static and given a Ref instead of using this: the coroutine outlives the call that started it,
// and self can be tested after each wait.
engine::Task OtherSoundPopPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    // A slider missing from the layout counts as kDefaultVolume, so 0.5 is what gets saved for its
    // channel.
    auto value = [](const engine::Ref<VolumeSlider>& slider) {
        return slider ? slider->Value() : kDefaultVolume;
    };
    // The three saves come before the pop of the level, while the sliders can still be read.
    LocalUserSettingReository::UpdateBgmVolumeAndSave(value(self->bgmSlider));
    LocalUserSettingReository::UpdateSeVolumeAndSave(value(self->seSlider));
    LocalUserSettingReository::UpdateVoiceVolumeAndSave(value(self->voiceSlider));
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

engine::Task OtherSoundPopPresenter::Default(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->defaultButton.Get());
    if (!self || !IsTapTarget(self->defaultButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    struct Slot {
        VolumeSlider* slider;
        AudioMixerExporsedType channel;
    };
    // The braced list holds plain pointers, used only within this loop. Nothing in it waits, so
    // the sliders cannot go away between the Ref's Get and their use.
    for (Slot slot : {Slot{self->bgmSlider.Get(), AudioMixerExporsedType::BGM},
                      Slot{self->seSlider.Get(), AudioMixerExporsedType::SE},
                      Slot{self->voiceSlider.Get(), AudioMixerExporsedType::Voice}}) {
        if (!slot.slider) continue;
        // Notifies the listeners only if the value really changes. From 0.8 it goes to 0.5 and an
        // effect or voice sample plays; from 0.5 nothing fires.
        slot.slider->SetValue(kDefaultVolume);
        // Sets the channel even when SetValue found nothing to change and no listener ran, so the
        // channel and the slider agree in both cases. The stored volumes stay as they were until
        // Close.
        SoundManager::SetDefaultVolume(Channel(slot.channel), slot.slider->Value());
    }
}

// ---- Battle display ----

engine::Task OtherBattlePopPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // Draws the stored states before the buttons are subscribed, so the first click turns over a
    // state the player has already seen.
    Redraw();
    SubscribeButtonLoop(&OtherBattlePopPresenter::OnClickDamageButton);
    SubscribeButtonLoop(&OtherBattlePopPresenter::OnClickCameraButton);
    SubscribeButtonLoop(&OtherBattlePopPresenter::OnClickBattleTalkButton);
    SubscribeButtonLoop(&OtherBattlePopPresenter::OnClickCloseButton);
    return {};
}

// Each button is checked on its own, so a layout without one of them still draws the others.
void OtherBattlePopPresenter::Redraw() {
    if (damageButton) UpdateButtonColorAndText(damageButton.Get(), Damage(), "ON", "OFF");
    if (cameraButton) UpdateButtonColorAndText(cameraButton.Get(), Camera(), "ON", "OFF");
    if (talkButton) UpdateButtonColorAndText(talkButton.Get(), Talk(), "ON", "OFF");
}

engine::Task OtherBattlePopPresenter::OnClickDamageButton() {
    // The reader and the writer must belong to the same setting: Toggle negates what the first
    // returns and hands it to the second.
    return Toggle(engine::Ref(this), damageButton.Get(), &Damage,
                  &LocalUserSettingReository::UpdateBattleDamageAndSave, false);
}
engine::Task OtherBattlePopPresenter::OnClickCameraButton() {
    return Toggle(engine::Ref(this), cameraButton.Get(), &Camera,
                  &LocalUserSettingReository::UpdateZoomCameraAndSave, false);
}
engine::Task OtherBattlePopPresenter::OnClickBattleTalkButton() {
    return Toggle(engine::Ref(this), talkButton.Get(), &Talk,
                  &LocalUserSettingReository::UpdateBattleTalkAndSave, false);
}
engine::Task OtherBattlePopPresenter::OnClickCloseButton() {
    return CloseOnClick(engine::Ref(this), closeButton.Get());
}

// ---- Reminders ----

engine::Task OtherNoticePopPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The same order as in the battle pop: fields, then drawing, then clicks.
    Redraw();
    SubscribeButtonLoop(&OtherNoticePopPresenter::OnClickStaminaButton);
    SubscribeButtonLoop(&OtherNoticePopPresenter::OnClickSalesButton);
    SubscribeButtonLoop(&OtherNoticePopPresenter::OnClickCloseButton);
    return {};
}

void OtherNoticePopPresenter::Redraw() {
    if (staminaButton) UpdateButtonColorAndText(staminaButton.Get(), Stamina(), "ON", "OFF");
    if (salesButton) UpdateButtonColorAndText(salesButton.Get(), Sales(), "ON", "OFF");
}

engine::Task OtherNoticePopPresenter::OnClickStaminaButton() {
    // The final true makes Toggle call UpdateLocalPush after saving, so the scheduled reminders
    // follow the switch without waiting for the pop to close.
    return Toggle(engine::Ref(this), staminaButton.Get(), &Stamina,
                  &LocalUserSettingReository::UpdateStaminaLocalPushAndSave, true);
}
engine::Task OtherNoticePopPresenter::OnClickSalesButton() {
    return Toggle(engine::Ref(this), salesButton.Get(), &Sales,
                  &LocalUserSettingReository::UpdateCafeSalesLocalPushAndSave, true);
}
engine::Task OtherNoticePopPresenter::OnClickCloseButton() {
    return CloseOnClick(engine::Ref(this), closeButton.Get());
}

}  // namespace Tarvik
