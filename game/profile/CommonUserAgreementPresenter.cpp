/*
 * Runs the terms pop-up's three buttons, each through a handler that waits for one click and then
 * acts. Initialize stores the caller's continuation and subscribes the handlers. Reading the terms
 * pushes a web page on top, agreeing closes the pop-up and then runs the continuation, and
 * declining only closes it.
 */
#include "game/profile/CommonUserAgreementPresenter.h"

#include "engine/rx/Observable.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}
}  // namespace

// Binds the scene's nodes first, since the handlers read the button fields. An empty
// startupProcess is allowed: agreeing then only closes the pop-up.
engine::Task CommonUserAgreementPresenter::Initialize(StartupProcess startupProcess) {
    SetFieldsFromSceneNodes();
    startupProcess_ = std::move(startupProcess);
    SubscribeButtonLoop(&CommonUserAgreementPresenter::OnClickTermsButton);
    SubscribeButtonLoop(&CommonUserAgreementPresenter::OnClickYesButton);
    SubscribeButtonLoop(&CommonUserAgreementPresenter::OnClickNoButton);
    return {};
}

engine::Task CommonUserAgreementPresenter::OnClickTermsButton() {
    return Terms(engine::Ref(this));
}
engine::Task CommonUserAgreementPresenter::OnClickYesButton() {
    return Yes(engine::Ref(this));
}
engine::Task CommonUserAgreementPresenter::OnClickNoButton() {
    return No(engine::Ref(this));
}

engine::Task CommonUserAgreementPresenter::Terms(engine::Ref<CommonUserAgreementPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->termsButton.Get());
    // The pop-up may have gone during the click animation, so self is tested before its button is
    // read.
    if (!self || !IsTapTarget(self->termsButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // The hook is registered before the push, so the page gets its title and address as its level
    // loads. A level without the web presenter gets an empty task.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([](Vornex::LevelData& level) {
        auto* web = level.FindPresenter<CommonWebviewPopupPresenter>();
        return web ? web->ShowOk("利用規約確認", GameConstants::Link::Licence(), "とじる")
                   : engine::Task();
    });
    auto config = LevelConfigFor(LevelState::OtherWebView);
    co_await Vornex::LevelManagerExtentions::WithPushSubLevelAsCoroutine(manager, config, true);
}

engine::Task CommonUserAgreementPresenter::Yes(engine::Ref<CommonUserAgreementPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->yesButton.Get());
    if (!self || !IsTapTarget(self->yesButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Copied into the coroutine because popping the pop-up can destroy the presenter and its
    // member with it.
    StartupProcess next = self->startupProcess_;
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
    if (next) co_await next(true);
}

// The continuation is not called with false; a caller that has to react to declining learns
// nothing from it.
engine::Task CommonUserAgreementPresenter::No(engine::Ref<CommonUserAgreementPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->noButton.Get());
    if (!self || !IsTapTarget(self->noButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
