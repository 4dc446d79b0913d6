/*
 * Carries out the taps of the title menu. ViewDidLoad binds the fields and subscribes the click
 * methods; each of these wraps the presenter in a Ref and passes it to a static coroutine. That
 * coroutine waits for the button's click animation, then goes on only if the presenter and the
 * button can still be used. Cache clearing deletes folders on a worker while the coroutine waits
 * on a flag, and clears the tables in memory itself.
 */
#include "game/shell/levels/title/CommonTitleMenuPresenter.h"

#include <atomic>
#include <memory>

#include "engine/platform/UrlOpener.h"
#include "engine/rx/Observable.h"
#include "engine/rx/WorkerPool.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "framework/ext/ExSceneNode.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/data/local/LocalDataLoader.h"
#include "game/data/local/LocalUserRepository.h"
#include "game/data/user/UserDataLoader.h"
#include "game/profile/CommonWebviewPopupPresenter.h"
#include "game/profile/transfer/MigrationAssistant.h"
#include "game/shell/core/constants/GameConstants.h"
#include "game/shell/ui/dialogs/DialogWait.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LevelUtility.h"
#include "game/shell/ui/presenter/LoadingManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void Play(SoundNameEnum sound) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(sound));
}

// Empties the folder on a worker; the task waits for it.
engine::Task EmptyFolderOnWorker(std::string folder) {
    // Shared between the job and the waiting coroutine, so the flag stays valid whichever of them
    // ends first. It is atomic because the worker writes it while the wait reads it.
    auto done = std::make_shared<std::atomic<bool>>(false);
    engine::rx::WorkerPool::Shared().Post([folder, done] {
        try {
            Vornex::ExIO::DeleteAllFilesAndDirectories(folder);
        } catch (...) {
            // The flag is raised on failure as well, or the wait below would never end. The
            // exception goes on to the pool, not to the waiting task.
            done->store(true);
            throw;
        }
        done->store(true);
    });
    auto finished = [done] { return done->load(); };
    co_await engine::WaitUntil(finished);
}

// The downloaded files' version tables, in memory.
void ClearAssetVersionTables() {
    Vornex::AssetVersionRepository::DeleteAll();
    Vornex::LocalAssetVersionRepository::DeleteAll();
}

}  // namespace

engine::Task CommonTitleMenuPresenter::ViewDidLoad() {
    // Must come first: the lines below read the button fields, and so do the click coroutines.
    SetFieldsFromSceneNodes();
    if (clearUserDataButton)
        Vornex::ExSceneNode::SafeSetActive(clearUserDataButton->GetNode(), false);
    // Hidden like the button above, but this one has no click method subscribed below.
    if (tutorialSkipButton)
        Vornex::ExSceneNode::SafeSetActive(tutorialSkipButton->GetNode(), false);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickMigrationButton);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickClearCacheButton);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickSocialButton);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickCloseButton);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickClearUserDataButton);
    SubscribeButtonLoop(&CommonTitleMenuPresenter::OnClickContactButton);
    return {};
}

engine::Task CommonTitleMenuPresenter::OnClickMigrationButton() {
    // The Ref is made here, while the presenter surely exists, and is then copied into the
    // coroutine's frame. The other click methods do the same.
    return Migration(engine::Ref(this));
}
engine::Task CommonTitleMenuPresenter::OnClickClearCacheButton() {
    return Cache(engine::Ref(this));
}
engine::Task CommonTitleMenuPresenter::OnClickSocialButton() {
    return Social(engine::Ref(this));
}
engine::Task CommonTitleMenuPresenter::OnClickCloseButton() {
    return Close(engine::Ref(this));
}
engine::Task CommonTitleMenuPresenter::OnClickClearUserDataButton() {
    return ClearUserData(engine::Ref(this));
}
engine::Task CommonTitleMenuPresenter::OnClickContactButton() {
    return Contact(engine::Ref(this));
}

engine::Task CommonTitleMenuPresenter::Migration(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->migrationButton.Get());
    // The menu may have been closed during the animation. The Ref is tested first because the
    // second test reads a field through it. The other click coroutines repeat this check before
    // they act.
    if (!self || !IsTapTarget(self->migrationButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    Vornex::LevelManager::PushSubLevel(LevelConfigFor(LevelState::CommonTitleMigrationPop), true);
}

engine::Task CommonTitleMenuPresenter::ClearCache() {
    // Version records go before the bundles, so a run that stops halfway leaves bundles without
    // records rather than records of bundles already deleted.
    co_await EmptyFolderOnWorker(Vornex::SaveLocationConstants::AssetVersion());
    ClearAssetVersionTables();
    co_await EmptyFolderOnWorker(Vornex::SaveLocationConstants::AssetBundle());
}

engine::Task CommonTitleMenuPresenter::Cache(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->clearCacheButton.Get());
    if (!self || !IsTapTarget(self->clearCacheButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Filled in by the dialog. It starts as false, so a dialog that ends without an answer counts
    // as a no and nothing is deleted.
    auto yes = std::make_shared<bool>(false);
    co_await DialogWait::ShowYesNo(kCacheTitle, kCacheQuestion, yes);
    if (!*yes) co_return;
    LoadingManager::Show();
    co_await ClearCache();
    LocalUserRepository::DisableFirstTimeDownload();
    // The title's login step reads this flag and downloads the user data again before it asks for
    // the notices.
    LocalUserRepository::SaveShouldGetUserData(true);
    LoadingManager::Hide();
    co_await DialogWait::ShowOk(kCacheTitle, kCacheDone);
    co_await Vornex::LevelManager::PopAllSubLevelAsCoroutine(false);
}

engine::Task CommonTitleMenuPresenter::Social(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->socialButton.Get());
    if (!self || !IsTapTarget(self->socialButton.Get())) co_return;
    Play(SoundNameEnum::SeOk001);
    // Input is off for the 0.75 seconds before the page opens, so a second tap cannot land
    // meanwhile. The switch belongs to the level manager, not to this menu, so it has to be turned
    // on again even if the menu has gone; nothing after the wait reads self.
    Vornex::LevelManager::SetActiveEventSystem(false);
    co_await engine::WaitForSeconds(kSocialWaitSeconds);
    Vornex::LevelManager::SetActiveEventSystem(true);
    engine::UrlOpener::Current().Open(GameConstants::Link::SocialAccount());
}

engine::Task CommonTitleMenuPresenter::Close(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    Play(SoundNameEnum::SeClose001);
    // Closes the level this menu stands on, so self must not be used after this wait.
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

engine::Task CommonTitleMenuPresenter::ClearUserData(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->clearUserDataButton.Get());
    if (!self || !IsTapTarget(self->clearUserDataButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Lives in the coroutine's frame, so it lasts until the clearing it runs has finished; the
    // title is opened afresh after that.
    MigrationAssistant assistant;
    co_await assistant.ClearLocalData();
    LevelUtility::GoTitleLevel();
}

engine::Task CommonTitleMenuPresenter::Contact(engine::Ref<CommonTitleMenuPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->contactButton.Get());
    if (!self || !IsTapTarget(self->contactButton.Get())) co_return;
    Play(SoundNameEnum::SeOpen001);
    // Both handlers are static, so the contact page gets no pointer to this menu.
    CommonWebviewPopupPresenter::PushContactPage(
        &CommonTitleMenuPresenter::OnClickInquiryButton,
        &CommonTitleMenuPresenter::OnClickCloseInquiryButton);
}

engine::Task CommonTitleMenuPresenter::OnClickInquiryButton() {
    return CommonWebviewPopupPresenter::ReplaceWithInquiryForm();
}

engine::Task CommonTitleMenuPresenter::OnClickCloseInquiryButton() {
    return CommonWebviewPopupPresenter::CloseContactPage();
}

}  // namespace Tarvik
