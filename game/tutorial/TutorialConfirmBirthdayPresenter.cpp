/*
 * Shows the chosen birthday and stores it in two linked posts: first the birthday, then the
 * tutorial's next state, and only then the action given by the opener. The button handlers are
 * static coroutines that hold a reference to the presenter, because the pop-up can disappear while
 * they wait; they test it again after waiting.
 */
#include "game/tutorial/TutorialConfirmBirthdayPresenter.h"

#include <charconv>

#include "framework/screens/LevelManager.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

std::string TutorialConfirmBirthdayPresenter::Label(const std::string& birthday) {
    int number = 0;
    // Leading zeros vanish in the parse: "0105" gives 105, so 105 / 100 is month 1 and 105 % 100
    // is day 5. A text without a leading digit leaves the number at 0.
    std::from_chars(birthday.data(), birthday.data() + birthday.size(), number);
    return std::to_string(number / 100) + "月" + std::to_string(number % 100) + "日";
}

engine::Task TutorialConfirmBirthdayPresenter::Initialize(std::string birthdayValue, Action onOk) {
    SetFieldsFromSceneNodes();
    birthday = std::move(birthdayValue);
    onClickOkBirthdayButton = std::move(onOk);
    if (engine::Text* label = birthdayText.Get()) label->SetText(Label(birthday));
    // The buttons are subscribed on the first call only; a later call just replaces the text and
    // the action.
    if (!started) {
        started = true;
        SubscribeButtonLoop(&TutorialConfirmBirthdayPresenter::OnClickOkButton);
        SubscribeButtonLoop(&TutorialConfirmBirthdayPresenter::OnClickCloseButton);
    }
    return {};
}

engine::Task TutorialConfirmBirthdayPresenter::OnClickOkButton() {
    return Ok(engine::Ref(this));
}

engine::Task TutorialConfirmBirthdayPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task TutorialConfirmBirthdayPresenter::Ok(
    engine::Ref<TutorialConfirmBirthdayPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->okButton.Get());
    if (!self || !IsTapTarget(self->okButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Set before the post, so a close tap during the request is ignored.
    self->closeStopped = true;
    auto client = std::make_shared<SetProfileBirthdayHttpClient>(self->birthday);
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait>) {
        return OnBirthdayStored(self);
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialConfirmBirthdayPresenter::OnBirthdayStored(
    engine::Ref<TutorialConfirmBirthdayPresenter> self) {
    co_await engine::WaitForSeconds(TutorialManager::waitForApi);
    if (!self) co_return;
    // The device's state is saved ahead of the post. If the post fails, the device stays ahead of
    // the server, which the tutorial manager looks for in order to post again.
    LocalUserRepository::SaveGameStateInTutorial(GameState::TutorialStep7);
    auto client =
        std::make_shared<ProgressTutorialHttpClient>(static_cast<int>(GameState::TutorialStep7));
    // Copied out of the presenter, so the callback does not need the pop-up to exist when the
    // reply arrives.
    Action next = self->onClickOkBirthdayButton;
    TarvikHttpClient::Callback onSuccess = [next](std::shared_ptr<ApiCallWait>) {
        return next ? next() : engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task TutorialConfirmBirthdayPresenter::Close(
    engine::Ref<TutorialConfirmBirthdayPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get()) || self->closeStopped) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
