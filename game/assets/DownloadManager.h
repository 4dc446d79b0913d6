// Drives one asset update: fetches the version list, compares it with the device's record,
// and either runs the caller's continuation or opens the download popup; the download screen
// hands control back through CompletedDownload.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/component/Singleton.h"
#include "framework/network/DownloadClient.h"

namespace Tarvik {

class DownloadManager : public Vornex::Singleton<DownloadManager> {
    ENGINE_COMPONENT(DownloadManager)
public:
    using Continuation = std::function<engine::Task()>;
    using RowList = Vornex::AssetVersionRepository::RowList;
    // The platform folder of the file URLs and of the version list.
    static constexpr const char* kPlatformFolder = "Android";

    DownloadManager() = default;
    DownloadManager(const DownloadManager&) = delete;

    // Starts one update. The continuation is a task factory run once the device is in step;
    // it must hold nothing of the caller's screen, which the popup's reset destroys.
    static void Initialize(Continuation didAssetBundleDownload, bool isFirstTime);
    // The download screen's end: pops it with a fade and, once the pop is over, runs the
    // continuation.
    static void CompletedDownload();

    static bool IsFirstTime();
    // The first-time subset when the flag is set, else the whole difference.
    static RowList GetDownloadFileList();

    // Addresses, from the content settings as they stand at the call.
    static std::string VersionListUrl();
    static std::string FileUrl(const Vornex::AssetVersionEntity& row);
    static std::shared_ptr<Vornex::Network::DownloadClient> MakeClient(
        const Vornex::AssetVersionEntity& row);

private:
    using Self = engine::Ref<DownloadManager>;
    static engine::Task DownloadAssetVersion(Self self);
    static engine::Task OnStopAssetVersionDownload(Self self);
    static engine::Task OnFinishAssetVersionDownload(Self self);
    static engine::Task DidAssetBundleDownload(Self self);
    static engine::Task PopThenContinue(Self self);
    static engine::Task ShowRetryDialog();

    Continuation didAssetBundleDownload;
    bool isFirstTime = false;
};

}  // namespace Tarvik
