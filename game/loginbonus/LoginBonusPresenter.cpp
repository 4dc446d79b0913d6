#include "game/loginbonus/LoginBonusPresenter.h"

#include "engine/rx/Observable.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/shell/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task LoginBonusPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    SubscribeButtonLoop(&LoginBonusPresenter::OnClickNextButton);
    return {};
}

engine::Task LoginBonusPresenter::ViewDidCreate() {
    StartCoroutine(TimeOut(engine::Ref(this)));
    return {};
}

engine::Task LoginBonusPresenter::OnClickNextButton() {
    return Next(engine::Ref(this));
}

engine::Task LoginBonusPresenter::Next(engine::Ref<LoginBonusPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->nextButton.Get());
    if (!self || !IsTapTarget(self->nextButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    co_await GoHome(self);
}

engine::Task LoginBonusPresenter::TimeOut(engine::Ref<LoginBonusPresenter> self) {
    co_await engine::WaitForSeconds(kDisplaySeconds);
    if (self) co_await GoHome(self);
}

engine::Task LoginBonusPresenter::GoHome(engine::Ref<LoginBonusPresenter> self) {
    if (!self || self->leaving_) co_return;
    self->leaving_ = true;
    co_await Vornex::LevelManager::ResetLevelAsCoroutine(LevelConfigFor(LevelState::Home), true);
}

}  // namespace Tarvik
