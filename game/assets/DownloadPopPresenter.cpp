/*
 * Asks the player before the update's files are fetched. Loading the view adds up the sizes of the
 * pending rows, fills in the texts and subscribes both buttons. Either button first plays its
 * click animation; after that, cancel resets to the title and the other replaces the popup with
 * the download screen.
 */
#include "game/assets/DownloadPopPresenter.h"

#include "framework/assets/AssetVersionRepository.h"
#include "framework/ext/ExString.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/assets/DownloadManager.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

using Vornex::LevelConfig;
using Vornex::LevelManager;

namespace {
void PlaySound(SoundNameEnum name) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(name));
}
}  // namespace

std::string DownloadPopPresenter::MessageFor(bool isFirstTime, std::int64_t size) {
    std::string message = isFirstTime ? kFirstTimeMessage : kUpdateMessage;
    std::string amount = Vornex::ExString::FormatByteToString(size, 0);
    // The message texts must keep their "{0}": without it find returns npos and replace throws
    // std::out_of_range. The 3 is the length of that placeholder.
    return message.replace(message.find("{0}"), 3, amount);
}

engine::Task DownloadPopPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The sum is 64-bit, so updates beyond 2,147,483,647 bytes do not overflow it.
    std::int64_t size = 0;
    for (const auto& row : Vornex::AssetVersionRepository::FindAllDownloadList())
        size += row->Size();
    if (engine::Text* title = titleText.Get()) title->SetText(kTitle);
    if (engine::Text* message = messageText.Get())
        message->SetText(MessageFor(DownloadManager::IsFirstTime(), size));
    SubscribeButtonLoop(&DownloadPopPresenter::OnClickPopupCancelButton);
    SubscribeButtonLoop(&DownloadPopPresenter::OnClickPopupAllButton);
    PlaySound(SoundNameEnum::SeOpen001);
    return {};
}

engine::Task DownloadPopPresenter::OnClickPopupCancelButton() {
    return CancelHandler(engine::Ref<DownloadPopPresenter>(this));
}

engine::Task DownloadPopPresenter::OnClickPopupAllButton() {
    return AllHandler(engine::Ref<DownloadPopPresenter>(this));
}

// Static, with a Ref held in the coroutine frame, so that the test after the animation can tell
// whether the popup was destroyed meanwhile.
engine::Task DownloadPopPresenter::CancelHandler(engine::Ref<DownloadPopPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->cancelButton.Get());
    if (!self) co_return;
    PlaySound(SoundNameEnum::SeClose001);
    // Cancelling does not run the continuation stored in DownloadManager.
    LevelManager::ResetLevel(LevelConfigFor(LevelState::Title), true);
}

engine::Task DownloadPopPresenter::AllHandler(engine::Ref<DownloadPopPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->allButton.Get());
    if (!self) co_return;
    PlaySound(SoundNameEnum::SeOk001);
    PlaySound(SoundNameEnum::BgmOp001);
    LevelManager::ReplaceLevel(LevelConfigFor(LevelState::Download), true);
}

}  // namespace Tarvik
