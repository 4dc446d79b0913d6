/*
 * Rebuilds the favourite character's figure each time Home is activated, works out which special
 * lines today allows, and answers taps with an animation and a voice. Initialize raises the day
 * flags, and ChooseVoiceName uses them up as the lines are spoken. A single looping task joins the
 * two by waiting for a tap, then asking for the next line. The figure, or a picture in its place,
 * depends on whether the character's template loads.
 */
#include "game/home/HomeCharacterController.h"

#include <charconv>

#include "engine/assets/LayoutAsset.h"
#include "framework/time/ServerTime.h"
#include "framework/trigger/ExTrigger.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterCharacterVoiceRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

namespace {

// The whole text has to be a number: "105" gives 105, while "1/5", a missing text or an
// overflowing one gives 0. No date matches 0, since the smallest key is 101.
int ParseMonthDay(const std::optional<std::string>& text) {
    if (!text) return 0;
    int value = 0;
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    return error == std::errc() && end == text->data() + text->size() ? value : 0;
}

}  // namespace

int HomeCharacterController::TodayKey(int month, int day) {
    return month * 100 + day;
}

void HomeCharacterController::Initialize() {
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
    }
    // The loop reads the child count again on each pass, so the removal has to take effect at
    // once; a deferred destroy would leave the count unchanged.
    if (engine::Node* parent = parentObject.Get())
        while (parent->ChildCount() > 0)
            engine::DestroyImmediate(parent->GetChild(parent->ChildCount() - 1));
    // One tap task at a time: a task per activation would pile up and answer one tap with
    // several lines. The engine stops it while Home is covered, so it is armed again then.
    if (!tapLoop_.IsRunning()) {
        ++tapTasksArmed_;
        tapLoop_ = StartCoroutine(TapLoop(engine::Ref<HomeCharacterController>(this)));
    }
    // Today is taken from the server's time, not from the device clock.
    const auto now = Vornex::ServerTime::Now();
    const int today = TodayKey(now.Month(), now.Day());
    // Worked out anew on each activation. The other two flags are only raised here and are lowered
    // when their line is chosen.
    isCharacterBirthday = false;
    auto user = UserBasicInfoRepository::GetCurrentUser();
    masterCharacter = user ? MasterCharacterRepository::FindById(user->FavoriteCharaId()) : nullptr;
    if (user && ParseMonthDay(user->Birthday()) == today) isPlayerBirthday = true;
    // With no character the old figure is already gone and the picture is hidden. The tap task
    // still runs, but finds no line to speak.
    if (!masterCharacter) {
        if (engine::Image* image = standImage.Get()) image->GetNode()->SetActive(false);
        return;
    }
    const std::int64_t id = masterCharacter->Id();
    // A day counts as an event day when the repository has an event voice for this character.
    if (!MasterCharacterVoiceRepository::GetEventVoiceNameByCharacterId(id).empty())
        isEventDay = true;
    // The profile's birthday is compared as it is, so it must be in TodayKey's form.
    if (auto profile = MasterCharacterProfileRepository::FindByCharacterId(id))
        isCharacterBirthday = profile->Birthday() == today;
    auto figure = masterCharacter->LoadCharacterStoryTemplate(AssetBundleCategoryType::Home);
    if (figure && parentObject) figure->Instantiate(parentObject.Get());
    if (engine::Image* image = standImage.Get()) {
        // The figure stands in place of the picture when it is delivered.
        image->GetNode()->SetActive(!figure);
        if (!figure) image->SetSprite("Icon/chara_" + std::to_string(id));
    }
}

engine::Task HomeCharacterController::OnClickCharacterButton() {
    return Tap(engine::Ref<HomeCharacterController>(this));
}

engine::Task HomeCharacterController::TapLoop(engine::Ref<HomeCharacterController> self) {
    while (self) co_await Tap(self);
}

// The order is a priority. When all three flags are up, the first tap gives the player's birthday
// line, the second the character's, the third the event line, and later taps the ordinary home
// line.
std::string HomeCharacterController::ChooseVoiceName() {
    if (!masterCharacter) return {};
    const std::int64_t id = masterCharacter->Id();
    if (isPlayerBirthday) {
        isPlayerBirthday = false;
        return MasterCharacterVoiceRepository::GetPlayerBirthdayVoiceNameByCharacterId(id);
    }
    if (isCharacterBirthday && isFirstCall) {
        // Initialize does not raise this again, so coming back to Home does not repeat the
        // character's birthday line.
        isFirstCall = false;
        return MasterCharacterVoiceRepository::GetBirthdayVoiceNameByCharacterId(id);
    }
    if (isEventDay) {
        isEventDay = false;
        return MasterCharacterVoiceRepository::GetEventVoiceNameByCharacterId(id);
    }
    return MasterCharacterVoiceRepository::GetHomeVoiceNameByCharacterId(id);
}

engine::Task HomeCharacterController::Tap(engine::Ref<HomeCharacterController> self) {
    // Named before the co_await: a conditional's temporary there is destroyed twice.
    engine::Button* button = self ? self->characterButton.Get() : nullptr;
    co_await Vornex::ExTrigger::OnClickAsCoroutine(button);
    if (!self || !self->characterButton || !self->characterButton->GetNode()->ActiveInHierarchy()) {
        // A wait that ended without a usable button gives up a frame here, otherwise TapLoop could
        // call again without pause.
        co_await engine::NextFrame();
        co_return;
    }
    // Plays on every accepted tap, even when no character is set or no line is found.
    if (engine::Animator* animator = self->animator.Get()) animator->Play("Tap");
    if (self->masterCharacter)
        OfferwallHelper::SetTrackEvent(CustomEventType::Home,
                                       CustomEventName::HomeCharacterTapCount,
                                       self->masterCharacter->Name().value_or(""), 0);
    const std::string voice = self->ChooseVoiceName();
    if (!voice.empty()) SoundManager::Play(voice);
}

}  // namespace Tarvik
