#include "game/shell/ui/presenter/ClosablePopupPresenter.h"

#include "engine/rx/Observable.h"
#include "framework/screens/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task ClosablePopupPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    return {};
}

engine::Task ClosablePopupPresenter::ViewDidCreate() {
    // Once the pop-up stands: a wait for a tap on a view still being made can end at once.
    SubscribeButtonLoop(&ClosablePopupPresenter::OnClickCloseButton);
    return {};
}

engine::Task ClosablePopupPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}

engine::Task ClosablePopupPresenter::Close(engine::Ref<ClosablePopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
