#include "game/assets/Downloader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/SafeFile.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Runtime.h"
#include "engine/rx/ObservableYieldInstruction.h"
#include "engine/rx/Rx.h"
#include "framework/assets/AssetFileName.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"
#include "framework/network/HttpExceptions.h"
#include "framework/network/NetworkUtil.h"
#include "framework/random/ExRandom.h"

namespace Tarvik {

using Vornex::LocalAssetVersionRepository;
using Vornex::Network::DownloadClient;

namespace {

struct DownloaderState {
    explicit DownloaderState(engine::Runtime&) {}
    int progress = 0;
};
DownloaderState& State() {
    return engine::Runtime::Get().Service<DownloaderState>();
}

// Keeps the device awake from its making to its end or Restore, whichever comes first, so a
// run that is stopped, fails or throws gives the screen back its sleep.
class StayAwake {
public:
    StayAwake() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }
    ~StayAwake() { Restore(); }
    StayAwake(const StayAwake&) = delete;
    StayAwake& operator=(const StayAwake&) = delete;
    void Restore() {
        if (restored_ || !engine::Runtime::Current()) return;
        restored_ = true;
        engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting);
    }

private:
    bool restored_ = false;
};

bool IsNotFound(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const Vornex::Network::WebRequestErrorException& e) {
        return e.StatusCode() == 404;
    } catch (...) {
        return false;
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Makes a rename in the folder last across a power cut.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int failed = ::fsync(fd);
    ::close(fd);
    if (failed != 0) engine::Log::Warning("the asset folder could not be flushed: " + folder);
}

using SaveWait = std::shared_ptr<engine::rx::ObservableYieldInstruction<engine::rx::Unit>>;

// The rows are copied now, on the main thread; the pool serializes, enciphers and writes them,
// so no frame waits on the disk. Later saves land after earlier ones.
SaveWait SaveRecord() {
    return LocalAssetVersionRepository::SaveAsync(true).ToYieldInstruction();
}

// Waits for the record's saves of the run and reports each one that failed; the previous file
// stays in place of a failed save.
engine::Task FinishSaves(std::vector<SaveWait> saves) {
    for (const SaveWait& save : saves) {
        co_await engine::WaitFor(save);
        if (save->HasError())
            engine::Log::Error("the asset version record could not be saved: " +
                               engine::Log::Describe(save->Error()));
    }
}

engine::Task RunTask(Downloader::TaskFactory factory) {
    if (!factory) co_return;
    engine::Task task = factory();
    if (task.Valid()) co_await std::move(task);
}

// The end of a failed run: the saves it started land (it starts none more), then the caller's
// stop task runs.
engine::Task StopRun(std::vector<SaveWait> saves, Downloader::TaskFactory onStop) {
    engine::Task saved = FinishSaves(std::move(saves));
    co_await std::move(saved);
    engine::Task stop = RunTask(std::move(onStop));
    co_await std::move(stop);
}

}  // namespace

int Downloader::Progress() {
    return State().progress;
}

void Downloader::SaveVerified(const DownloadClient& client, const std::vector<std::uint8_t>& data) {
    std::string name = client.FileName();
    if (!Vornex::AssetFileName::IsAcceptedName(name))
        throw DownloadRejectedError("the download " + client.DownloadUrl() +
                                    " has no file name the device can take");
    if (!client.Hash().empty()) {
        std::string actual = Vornex::Encrypt::SHA256ToString(data.data(), data.size());
        if (actual != Lower(client.Hash()))
            throw DownloadRejectedError("the file " + name + " does not match its hash (" + actual +
                                        " against " + client.Hash() + ")");
    }
    if (client.ContentKind() == DownloadClient::Content::AssetBundle) {
        std::string why;
        if (!engine::AssetBundle::LoadFromMemory(data, &why))
            throw DownloadRejectedError("the bundle " + name + " does not open: " + why);
    }
    const std::string folder = Vornex::SaveLocationConstants::AssetBundle();
    const std::string target = Vornex::ExIO::PathUnder(folder, name);
    const std::string staging =
        Vornex::ExIO::PathCombine(Vornex::ExIO::PathCombine(folder, kStagingFolder), name);
    std::error_code ec;
    try {
        engine::SafeFile::WriteAtomic(
            staging, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        std::filesystem::rename(staging, target);
    } catch (...) {
        std::filesystem::remove(staging, ec);
        throw;
    }
    SyncFolder(folder);
}

engine::Task Downloader::StartDownload(ClientPtr client, TaskFactory onStopDownload,
                                       TaskFactory onFinishDownload) {
    ClientList list;
    if (client) list.push_back(std::move(client));
    engine::Task run =
        StartDownload(std::move(list), std::move(onStopDownload), std::move(onFinishDownload), {});
    co_await std::move(run);
}

engine::Task Downloader::StartDownload(ClientList clientList, TaskFactory onStopDownload,
                                       TaskFactory onFinishDownload,
                                       ProgressChanged onProgressChanged) {
    std::erase(clientList, nullptr);
    if (clientList.empty()) {
        engine::Task finish = RunTask(onFinishDownload);
        co_await std::move(finish);
        co_return;
    }
    State().progress = 0;
    StayAwake awake;
    std::vector<SaveWait> saves;
    for (const ClientPtr& client : clientList) {
        if (!Vornex::Network::NetworkUtil::IsConnectNetwork()) {
            awake.Restore();
            engine::Task stop = StopRun(std::move(saves), onStopDownload);
            co_await std::move(stop);
            co_return;
        }
        auto received = client->Call().ToYieldInstruction();
        co_await engine::WaitFor(received);
        if (received->HasError()) {
            if (IsNotFound(received->Error())) {
                // Neither written nor recorded: the next update asks for it again.
                engine::Log::Warning("the content server has no file " + client->DownloadUrl());
                if (onProgressChanged) onProgressChanged(State().progress++);
                continue;
            }
            engine::Log::Warning("download failed: " + client->DownloadUrl() + ": " +
                                 engine::Log::Describe(received->Error()));
            awake.Restore();
            engine::Task stop = StopRun(std::move(saves), onStopDownload);
            co_await std::move(stop);
            co_return;
        }
        auto response = received->Result();
        auto write = [client, response] { SaveVerified(*client, response->Data()); };
        auto saved = engine::rx::Start(write).ToYieldInstruction();
        co_await engine::WaitFor(saved);
        if (saved->HasError()) {
            engine::Log::Error("the download " + client->DownloadUrl() +
                               " was not saved: " + engine::Log::Describe(saved->Error()));
            awake.Restore();
            engine::Task stop = StopRun(std::move(saves), onStopDownload);
            co_await std::move(stop);
            co_return;
        }
        LocalAssetVersionRepository::SetValue(client->FileName(), client->MajorVersion(),
                                              client->Revision());
        if (onProgressChanged) onProgressChanged(State().progress++);
        if (Vornex::ExRandom::DetectFromPercent(20)) {
            saves.push_back(SaveRecord());
            engine::Resources::UnloadUnusedAssets();
        }
    }
    awake.Restore();
    saves.push_back(SaveRecord());
    engine::Task saved = FinishSaves(std::move(saves));
    co_await std::move(saved);
    engine::Task finish = RunTask(onFinishDownload);
    co_await std::move(finish);
}

}  // namespace Tarvik
