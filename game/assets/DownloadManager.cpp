/*
 * Runs an asset update as a chain of coroutines on the singleton. Initialize stores the
 * continuation and the first-time flag, then the version list is downloaded, read back from
 * storage and merged into the repository. If nothing is left to fetch the continuation runs at
 * once; otherwise the popup opens and the continuation waits in its field until CompletedDownload.
 * A failed download or an unreadable list leads to a retry dialog and back to the download.
 */
#include "game/assets/DownloadManager.h"

#include "engine/core/Log.h"
#include "framework/assets/AssetFileName.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelConfig.h"
#include "framework/screens/LevelManager.h"
#include "game/assets/Downloader.h"
#include "game/shell/core/constants/AppConfig.h"
#include "game/shell/ui/dialogs/AlertDialogUtility.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/presenter/LoadingManager.h"

namespace Tarvik {

using Vornex::AssetVersionRepository;
using Vornex::ExIO;
using Vornex::LevelConfig;
using Vornex::LevelManager;
using Vornex::Network::DownloadClient;

std::string DownloadManager::VersionListUrl() {
    return ExIO::PathCombine(AppConfig::StorageUrl(), "AssetBundleVersion", kPlatformFolder,
                             AssetVersionRepository::GetSaveFileName());
}

// The CDN base is joined without a separator, so it must end with its own slash. For major version
// 3 and revision 12 the path is folder/v3/r12/name for master data, and folder/Android/v3/r12/name
// for other rows.
std::string DownloadManager::FileUrl(const Vornex::AssetVersionEntity& row) {
    std::string folder = Vornex::AssetFileName::EscapeFolder(row.FolderName());
    std::string versions =
        "v" + std::to_string(row.MajorVersion()) + "/r" + std::to_string(row.Revision()) + "/";
    std::string name = Vornex::AssetFileName::EscapeFolder(row.Name());
    if (row.IsMasterData()) return AppConfig::CdnStorageUrl() + folder + "/" + versions + name;
    return AppConfig::CdnStorageUrl() + folder + "/" + kPlatformFolder + "/" + versions + name;
}

// Master data is fetched as plain content and other rows as asset bundles; the row's versions and
// hash go along with the address.
std::shared_ptr<DownloadClient> DownloadManager::MakeClient(const Vornex::AssetVersionEntity& row) {
    auto client = std::make_shared<DownloadClient>(
        FileUrl(row), row.MajorVersion(), row.Revision(), std::nullopt, row.Hash(),
        row.IsMasterData() ? DownloadClient::Content::Plain : DownloadClient::Content::AssetBundle);
    // A redirect is followed only while it stays on the content host and scheme.
    client->SetRedirectBase(AppConfig::CdnStorageUrl());
    return client;
}

void DownloadManager::Initialize(Continuation didAssetBundleDownload, bool isFirstTime) {
    LevelManager::SetActiveEventSystem(false);
    DownloadManager* self = Instance();
    // Both fields are set before the coroutine starts, because its later steps read them. A second
    // call during an update overwrites them for the one already running.
    self->didAssetBundleDownload = std::move(didAssetBundleDownload);
    self->isFirstTime = isFirstTime;
    self->StartCoroutine(DownloadAssetVersion(Self(self)));
}

// The task is started on the manager, not on the download screen that calls this, because the pop
// takes that screen away.
void DownloadManager::CompletedDownload() {
    DownloadManager* self = Instance();
    self->StartCoroutine(PopThenContinue(Self(self)));
}

engine::Task DownloadManager::PopThenContinue(Self self) {
    // The continuation starts from an idle stack: it may reset it at once.
    engine::Task pop = LevelManager::PopLevelAsCoroutine(true);
    co_await std::move(pop);
    engine::Task next = DidAssetBundleDownload(self);
    co_await std::move(next);
}

bool DownloadManager::IsFirstTime() {
    return Instance()->isFirstTime;
}

DownloadManager::RowList DownloadManager::GetDownloadFileList() {
    return IsFirstTime() ? AssetVersionRepository::GetFirstTimeDownloadList()
                         : AssetVersionRepository::FindAllDownloadList();
}

// Both the first attempt and each retry enter here, so input is enabled and the loading display is
// shown again each time.
engine::Task DownloadManager::DownloadAssetVersion(Self self) {
    LevelManager::SetActiveEventSystem(true);
    LoadingManager::Show();
    auto client = std::make_shared<DownloadClient>(VersionListUrl(), 1, 1);
    client->SetRedirectBase(AppConfig::StorageUrl());
    // The callbacks hold a Ref, not a plain pointer, so the handlers can find out whether the
    // manager still exists.
    auto onStop = [self] { return OnStopAssetVersionDownload(self); };
    auto onFinish = [self] { return OnFinishAssetVersionDownload(self); };
    engine::Task run = Downloader::StartDownload(client, onStop, onFinish);
    co_await std::move(run);
}

engine::Task DownloadManager::ShowRetryDialog() {
    engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowDownloadErrorRetryDialog());
    auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
    co_await pressed;
    // The dialog may have gone during the wait, so the reference is tested before it is dismissed.
    if (dialog) dialog->Dismiss();
}

// Hides the loading display before the dialog appears, then starts the version list download over.
// There is no limit on the number of rounds.
engine::Task DownloadManager::OnStopAssetVersionDownload(Self self) {
    LoadingManager::Hide();
    engine::Task retry = ShowRetryDialog();
    co_await std::move(retry);
    if (!self) co_return;
    engine::Task again = DownloadAssetVersion(self);
    co_await std::move(again);
}

engine::Task DownloadManager::OnFinishAssetVersionDownload(Self self) {
    LoadingManager::Hide();
    auto contents = ExIO::ReadAllBytes(Vornex::SaveLocationConstants::AssetBundle(),
                                       AssetVersionRepository::GetLoadFileName());
    // C++ does not allow co_await inside a catch block, so the handler only records the failure
    // and the retry is awaited after it.
    bool listRead = true;
    try {
        AssetVersionRepository::DecryptAddRepository(contents);
    } catch (const std::exception& e) {
        // No list to go on (a damaged one, or none ever stored): the rows stay, the player
        // retries.
        engine::Log::Error(e.what());
        listRead = false;
    }
    if (!listRead) {
        engine::Task stop = OnStopAssetVersionDownload(self);
        co_await std::move(stop);
        co_return;
    }
    if (!self) co_return;
    // Makes the same choice of list as GetDownloadFileList, so an update judged not empty here is
    // the one the download screen will fetch.
    bool firstTime = self->isFirstTime;
    bool nothingToDo = firstTime ? AssetVersionRepository::GetFirstTimeDownloadList().empty()
                                 : AssetVersionRepository::FindAllDownloadList().empty();
    if (nothingToDo) {
        engine::Task next = DidAssetBundleDownload(self);
        co_await std::move(next);
        co_return;
    }
    // This task ends with the popup opening; the continuation is not run here.
    LevelManager::ResetLevel(LevelConfigFor(LevelState::DonwloadPop), false);
}

engine::Task DownloadManager::DidAssetBundleDownload(Self self) {
    if (!self) co_return;
    // The copy keeps the callable, with anything it captured, alive in this coroutine's frame
    // while its task runs, even if the field is replaced or the manager is destroyed. An unset
    // continuation, or one that returns an invalid task, ends the update quietly.
    Continuation continuation = self->didAssetBundleDownload;
    if (!continuation) co_return;
    engine::Task task = continuation();
    if (task.Valid()) co_await std::move(task);
}

}  // namespace Tarvik
