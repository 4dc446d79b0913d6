#include "game/assets/Downloader.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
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
#include "framework/network/NetworkUtil.h"
#include "framework/random/ExRandom.h"

namespace Tarvik {

using Vornex::LocalAssetVersionRepository;
using Vornex::Network::DownloadClient;

namespace {

struct DownloaderState {
    explicit DownloaderState(engine::Runtime&) {}
    int progress = 0;
    // The files the content server lacked in the last run that did not finish.
    std::set<std::string> missingBefore;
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

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsSha256Text(const std::string& text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(),
                                            [](unsigned char c) { return std::isxdigit(c) != 0; });
}

// A kill between a staging write and its rename leaves the staged file behind: each run
// starts from an empty staging folder.
void EmptyStaging() {
    const std::string staging = Vornex::ExIO::PathCombine(
        Vornex::SaveLocationConstants::AssetBundle(), Downloader::kStagingFolder);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(staging, ec)) {
        std::error_code removed;
        std::filesystem::remove_all(entry.path(), removed);
        if (removed)
            engine::Log::Warning("a staged download could not be removed: " +
                                 entry.path().string());
    }
}

using SaveWait = std::shared_ptr<engine::rx::ObservableYieldInstruction<engine::rx::Unit>>;

// At most this many files of a run are sent or staged at once (each staged file holds its
// descriptor until its batch moves it). The driver's worker runs WebRequestDriver::kBulkTransfers
// of them and starts the next as each one's landing ends, so no frame gates the network and at
// most that many bodies are in memory.
constexpr int kSentAtOnce = 256;

// The first failed file of a run, read by its landings: nothing after it is written.
using FirstFailed = std::shared_ptr<std::atomic<std::size_t>>;

// Staged files moved into the asset folder together: each one's data flushed, then its rename,
// then one flush of the folder for all of them. The flushes run side by side, so the journal
// commits them together and the disk merges their cache flushes, where a flush per landing and
// one at a time paid for each.
struct MoveBatch {
    static constexpr std::size_t kFlushThreads = 8;
    std::vector<std::size_t> jobs;
    std::vector<engine::SafeFile::StagedFile> files;
    std::vector<std::string> errors;  // per file; empty: in place and durable

    void Run(const std::string& folder) {
        errors.assign(files.size(), {});
        std::atomic<std::size_t> next = 0;
        auto moveSome = [&] {
            for (std::size_t k; (k = next++) < files.size();) {
                try {
                    files[k].MoveOver();
                } catch (...) {
                    errors[k] = engine::Log::Describe(std::current_exception());
                }
            }
        };
        {
            std::vector<std::jthread> helpers;
            for (std::size_t t = 1; t < std::min(kFlushThreads, files.size()); ++t)
                helpers.emplace_back(moveSome);
            moveSome();
        }
        // The first file whose rename the folder's flush keeps.
        std::size_t moved = 0;
        while (moved < files.size() && !errors[moved].empty()) ++moved;
        if (moved == files.size()) return;
        try {
            engine::SafeFile::FlushFolder(folder, files[moved].Target());
        } catch (...) {
            const std::string why = engine::Log::Describe(std::current_exception());
            for (std::string& error : errors)
                if (error.empty()) error = why;
        }
    }
};

// Moves a run's staged files in batches on the pool as their landings hand them over, so no
// frame gates a batch: while one is flushed and renamed, the next gathers. Nothing after the
// run's first failure is moved (its staged file is removed).
class Mover {
public:
    struct Moved {
        std::size_t index;
        std::string error;  // empty: in place and durable
    };

    Mover(std::string folder, FirstFailed firstFailed)
        : folder_(std::move(folder)), firstFailed_(std::move(firstFailed)) {}

    // Any thread.
    static void Add(const std::shared_ptr<Mover>& self, std::size_t index,
                    engine::SafeFile::StagedFile file) {
        {
            std::lock_guard lock(self->mutex_);
            self->pending_.jobs.push_back(index);
            self->pending_.files.push_back(std::move(file));
            if (self->running_) return;
            self->running_ = true;
        }
        engine::rx::WorkerPool::Shared().Post([self] { self->Drain(); });
    }
    // The files whose batch has ended since the last call.
    std::vector<Moved> TakeMoved() {
        std::lock_guard lock(mutex_);
        return std::exchange(moved_, {});
    }
    // Nothing waiting and no batch under way.
    bool Idle() {
        std::lock_guard lock(mutex_);
        return !running_;
    }

private:
    void Drain() {
        for (;;) {
            MoveBatch batch, dropped;
            {
                std::lock_guard lock(mutex_);
                if (pending_.jobs.empty()) {
                    running_ = false;
                    return;
                }
                const std::size_t firstFailed = firstFailed_->load();
                for (std::size_t k = 0; k < pending_.jobs.size(); ++k) {
                    MoveBatch& to = pending_.jobs[k] > firstFailed ? dropped : batch;
                    to.jobs.push_back(pending_.jobs[k]);
                    to.files.push_back(std::move(pending_.files[k]));
                }
                pending_ = {};
            }
            dropped.files.clear();  // removes their staging files
            try {
                batch.Run(folder_);
            } catch (...) {
                batch.errors.assign(batch.jobs.size(),
                                    engine::Log::Describe(std::current_exception()));
            }
            std::lock_guard lock(mutex_);
            for (std::size_t k = 0; k < batch.jobs.size(); ++k)
                moved_.push_back({batch.jobs[k], batch.errors[k]});
            for (std::size_t index : dropped.jobs)
                moved_.push_back({index, "staged after the run's failure"});
        }
    }

    const std::string folder_;
    const FirstFailed firstFailed_;
    std::mutex mutex_;
    MoveBatch pending_;
    std::vector<Moved> moved_;
    bool running_ = false;
};

// A file's body in memory, checked and written to its staging file on a worker as soon as it has
// arrived, and handed to the run's mover; its memory goes with the landing.
class StagingHandler final : public engine::DownloadHandlerBuffer {
public:
    StagingHandler(Downloader::ClientPtr client, std::size_t index, FirstFailed firstFailed,
                   std::shared_ptr<Mover> mover)
        : client_(std::move(client)),
          index_(index),
          firstFailed_(std::move(firstFailed)),
          mover_(std::move(mover)) {}
    bool LandsOffMainThread() const override { return true; }
    void Land() override {
        const std::vector<std::uint8_t> data = TakeData();
        if (index_ > firstFailed_->load()) {
            skipped_ = true;
            return;
        }
        try {
            // One staging name per file of the run, so two entries of one name never share it.
            Mover::Add(mover_, index_,
                       Downloader::StageVerified(
                           *client_, data, std::to_string(index_) + "-" + client_->FileName()));
        } catch (...) {
            error_ = engine::Log::Describe(std::current_exception());
        }
    }
    // Landed after the run's failure, so not written.
    bool Skipped() const { return skipped_; }

private:
    Downloader::ClientPtr client_;
    std::size_t index_;
    FirstFailed firstFailed_;
    std::shared_ptr<Mover> mover_;
    bool skipped_ = false;
};

std::unique_ptr<engine::WebRequest> MakeRequest(const Downloader::ClientPtr& client,
                                                std::size_t index, const FirstFailed& firstFailed,
                                                const std::shared_ptr<Mover>& mover) {
    auto request = std::make_unique<engine::WebRequest>(client->DownloadUrl(), "GET");
    if (const auto& headers = client->RequestHeaders())
        for (const auto& [name, value] : *headers) request->SetRequestHeader(name, value);
    if (!client->RedirectBase().empty()) request->FollowRedirectsWithin(client->RedirectBase());
    request->SetTimeout(static_cast<int>(DownloadClient::kTimeoutSeconds));
    request->SetBulk(true);
    request->SetDownloadHandler(
        std::make_unique<StagingHandler>(client, index, firstFailed, mover));
    return request;
}

// One file of a run, from its transfer to its record.
struct Job {
    // Moving: staged and handed to the mover (its data flushed, renamed, then the folder
    // flushed); Saved: durable, to be recorded.
    enum class Stage { Waiting, Receiving, Moving, Saved, Missing, Skipped, Failed };
    Downloader::ClientPtr client;
    Stage stage = Stage::Waiting;
    std::unique_ptr<engine::WebRequest> request;  // while it is received and staged
    // The mover's word, when it came before the transfer was seen landed.
    std::optional<std::string> moved;
};

// The rows are copied now, on the main thread; the pool serializes, enciphers and writes them,
// so no frame waits on the disk. Later saves land after earlier ones.
SaveWait SaveRecord() {
    return LocalAssetVersionRepository::SaveAsync(true).ToYieldInstruction();
}

// Waits for the record's saves of the run and reports each one that failed; the previous file
// stays in place of a failed save.
engine::Task FinishSaves(std::vector<SaveWait> saves) {
    // Polled together: waited for one after another, each save took a frame of its own even once
    // landed, and a run's dozen saves held its end back by as many frames.
    while (std::any_of(saves.begin(), saves.end(),
                       [](const SaveWait& save) { return !save->IsDone(); }))
        co_await engine::NextFrame();
    for (const SaveWait& save : saves) {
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
    StageVerified(client, data, client.FileName()).MoveOver();
    FlushAssetFolder(client.FileName());
}

engine::SafeFile::StagedFile Downloader::StageVerified(const DownloadClient& client,
                                                       const std::vector<std::uint8_t>& data,
                                                       const std::string& stagingName) {
    std::string name = client.FileName();
    if (!Vornex::AssetFileName::IsAcceptedName(name))
        throw DownloadRejectedError("the download " + client.DownloadUrl() +
                                    " has no file name the device can take");
    if (const auto& expected = client.Hash()) {
        // A listed hash is checked: an empty or malformed one fails the file rather than
        // turning the check off.
        if (!IsSha256Text(*expected))
            throw DownloadRejectedError("the file " + name + " has no valid hash in the list (\"" +
                                        *expected + "\")");
        std::string actual = Vornex::Encrypt::SHA256ToString(data.data(), data.size());
        if (actual != Lower(*expected))
            throw DownloadRejectedError("the file " + name + " does not match its hash (" + actual +
                                        " against " + *expected + ")");
    }
    if (client.ContentKind() == DownloadClient::Content::AssetBundle) {
        std::string why;
        if (!engine::AssetBundle::LoadFromMemory(data, &why))
            throw DownloadRejectedError("the bundle " + name + " does not open: " + why);
    }
    const std::string folder = Vornex::SaveLocationConstants::AssetBundle();
    const std::string target = Vornex::ExIO::PathUnder(folder, name);
    const std::string staging =
        Vornex::ExIO::PathCombine(Vornex::ExIO::PathCombine(folder, kStagingFolder), stagingName);
    // The staging name needs no flush of its own: only the rename into the asset folder must
    // last, and the folder's flush keeps it.
    return engine::SafeFile::Stage(
        staging, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), target);
}

void Downloader::FlushAssetFolder(const std::string& target) {
    const std::string folder = Vornex::SaveLocationConstants::AssetBundle();
    engine::SafeFile::FlushFolder(folder, Vornex::ExIO::PathCombine(folder, target));
}

engine::Task Downloader::StartDownload(ClientPtr client, TaskFactory onStopDownload,
                                       TaskFactory onFinishDownload) {
    ClientList list;
    if (client) list.push_back(std::move(client));
    engine::Task run =
        StartDownload(std::move(list), std::move(onStopDownload), std::move(onFinishDownload), {});
    co_await std::move(run);
}

namespace {

// One run of the downloader, its phases apart: each frame the transfers that landed (checked,
// staged and handed to the mover on a worker) are taken with the files the mover made durable,
// the durable ones are recorded in the list's order, and new transfers are sent.
class DownloadRun {
public:
    DownloadRun(const Downloader::ClientList& clients, Downloader::ProgressChanged onProgress)
        : jobs_(clients.size()), onProgress_(std::move(onProgress)) {
        for (std::size_t i = 0; i < jobs_.size(); ++i) jobs_[i].client = clients[i];
    }

    // True once the mover has nothing left: nothing of the run writes after that.
    bool MoverIdle() const { return mover_->Idle(); }

    bool Done() const { return nextRecord_ >= jobs_.size(); }
    bool Failed() const { return failed_; }
    bool Missing() const { return missing_; }
    std::vector<SaveWait> TakeSaves() { return std::move(saves_); }
    std::set<std::string> TakeMissingNow() { return std::move(missingNow_); }

    // The transfers that ended since the last frame, each already staged by its landing.
    void TakeLandings() {
        for (std::size_t i = nextRecord_; i < nextStart_; ++i) {
            Job& job = jobs_[i];
            if (job.stage == Job::Stage::Receiving && job.request->IsDone()) {
                --receiving_;
                Land(i);
            }
        }
    }

    // A file is recorded only once its batch's folder flush, after its rename, has succeeded.
    void SettleMoves() {
        for (Mover::Moved& moved : mover_->TakeMoved()) {
            Job& job = jobs_[moved.index];
            if (job.stage == Job::Stage::Receiving)
                job.moved = std::move(moved.error);  // settled once its transfer is seen
            else if (job.stage == Job::Stage::Moving)
                Settle(moved.index, moved.error);
        }
    }

    // The record follows the list's order: each file once those before it are settled.
    void Record() {
        while (nextRecord_ < nextStart_) {
            Job& job = jobs_[nextRecord_];
            if (job.stage == Job::Stage::Saved) {
                LocalAssetVersionRepository::SetValue(
                    job.client->FileName(), job.client->MajorVersion(), job.client->Revision());
            } else if (job.stage == Job::Stage::Missing) {
                const std::string name = job.client->FileName();
                // Neither written nor recorded. Missing again after a retry, it is let go and
                // the next update asks for it again; missing the first time, the run says so.
                engine::Log::Warning("the content server has no file " + job.client->DownloadUrl());
                missingNow_.insert(name);
                if (!State().missingBefore.contains(name)) {
                    missing_ = true;
                    ++nextRecord_;
                    continue;
                }
            } else if (job.stage != Job::Stage::Skipped) {
                break;
            }
            ++nextRecord_;
            if (onProgress_) onProgress_(State().progress++);
            if (job.stage == Job::Stage::Saved && Vornex::ExRandom::DetectFromPercent(20)) {
                // A save still under way makes this one wait behind it for nothing: the run's
                // last save keeps every record anyway.
                if (saves_.empty() || saves_.back()->IsDone()) saves_.push_back(SaveRecord());
                engine::Resources::UnloadUnusedAssets();
            }
        }
    }

    // After a failure, the files before it land and are recorded; later transfers are let go
    // (Abandon).
    bool StopsAfterFailure() const {
        if (!failed_) return false;
        bool waiting = !mover_->Idle();
        for (std::size_t i = nextRecord_; i < nextStart_ && i < firstFailed_; ++i)
            waiting |=
                jobs_[i].stage == Job::Stage::Receiving || jobs_[i].stage == Job::Stage::Moving;
        return !waiting;
    }

    // Stops the transfers still running; a landing under way ends first. Nothing of this run
    // writes while a retry runs once the mover is idle too.
    void Abandon() {
        for (Job& job : jobs_) job.request.reset();
    }

    // Transfers up to the bound, in the list's order, while nothing has failed; after this
    // frame's landings, so a slot freed now is taken again in the same frame.
    void StartTransfers() {
        while (!failed_ && nextStart_ < jobs_.size() && receiving_ + moving_ < kSentAtOnce) {
            Job& job = jobs_[nextStart_++];
            if (!Vornex::AssetFileName::IsAcceptedName(job.client->FileName())) {
                // Never requested: a name that would leave the asset folder.
                engine::Log::Warning("the download " + job.client->DownloadUrl() +
                                     " names a file outside the asset folder; not requested");
                job.stage = Job::Stage::Skipped;
                continue;
            }
            if (!Vornex::Network::NetworkUtil::IsConnectNetwork()) {
                Fail(nextStart_ - 1);
                break;
            }
            try {
                job.request = MakeRequest(job.client, nextStart_ - 1, firstFailedShared_, mover_);
                job.request->SendWebRequest();
            } catch (const std::exception& e) {
                engine::Log::Warning("download failed: " + job.client->DownloadUrl() + ": " +
                                     e.what());
                job.request.reset();
                Fail(nextStart_ - 1);
                break;
            }
            job.stage = Job::Stage::Receiving;
            ++receiving_;
        }
    }

private:
    void Land(std::size_t i) {
        Job& job = jobs_[i];
        const std::unique_ptr<engine::WebRequest> request = std::move(job.request);
        const auto* handler = static_cast<const StagingHandler*>(request->GetDownloadHandler());
        if (request->Result() == engine::WebRequestResult::Success) {
            // Nothing after a failure is recorded, even a file moved before it was known.
            if (handler->Skipped() || i > firstFailed_) {
                job.stage = Job::Stage::Failed;
                return;
            }
            job.stage = Job::Stage::Moving;
            ++moving_;
            if (job.moved) Settle(i, *std::exchange(job.moved, std::nullopt));
            return;
        }
        if (request->IsHttpError() && request->ResponseCode() == 404) {
            job.stage = Job::Stage::Missing;
            return;
        }
        if (!handler->Error().empty())
            engine::Log::Error("the download " + job.client->DownloadUrl() +
                               " was not saved: " + handler->Error());
        else
            engine::Log::Warning("download failed: " + job.client->DownloadUrl() + ": " +
                                 request->Error());
        Fail(i);
    }

    void Settle(std::size_t i, const std::string& error) {
        --moving_;
        if (i > firstFailed_) {  // after the run's failure: not recorded, even if in place
            jobs_[i].stage = Job::Stage::Failed;
        } else if (error.empty()) {
            jobs_[i].stage = Job::Stage::Saved;
        } else {
            engine::Log::Error("the download " + jobs_[i].client->DownloadUrl() +
                               " was not saved: " + error);
            Fail(i);
        }
    }

    void Fail(std::size_t i) {
        jobs_[i].stage = Job::Stage::Failed;
        failed_ = true;
        firstFailed_ = std::min(firstFailed_, i);
        firstFailedShared_->store(firstFailed_);
    }

    std::vector<Job> jobs_;
    Downloader::ProgressChanged onProgress_;
    std::vector<SaveWait> saves_;
    std::size_t nextStart_ = 0, nextRecord_ = 0;
    int receiving_ = 0;  // sent, not yet seen landed
    int moving_ = 0;     // with the mover, holding their files open
    bool failed_ = false, missing_ = false;
    std::size_t firstFailed_ = static_cast<std::size_t>(-1);
    FirstFailed firstFailedShared_ = std::make_shared<std::atomic<std::size_t>>(firstFailed_);
    std::set<std::string> missingNow_;
    std::shared_ptr<Mover> mover_ =
        std::make_shared<Mover>(Vornex::SaveLocationConstants::AssetBundle(), firstFailedShared_);
};

}  // namespace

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
    EmptyStaging();
    DownloadRun run(clientList, std::move(onProgressChanged));
    while (!run.Done()) {
        run.TakeLandings();
        run.SettleMoves();
        run.Record();
        if (run.StopsAfterFailure()) break;
        run.StartTransfers();
        if (!run.Done()) co_await engine::NextFrame();
    }
    run.Abandon();
    while (!run.MoverIdle()) co_await engine::NextFrame();
    awake.Restore();
    if (run.Failed() || run.Missing()) {
        State().missingBefore = run.TakeMissingNow();
        engine::Task stop = StopRun(run.TakeSaves(), onStopDownload);
        co_await std::move(stop);
        co_return;
    }
    State().missingBefore.clear();
    std::vector<SaveWait> saves = run.TakeSaves();
    saves.push_back(SaveRecord());
    engine::Task saved = FinishSaves(std::move(saves));
    co_await std::move(saved);
    engine::Task finish = RunTask(onFinishDownload);
    co_await std::move(finish);
}

}  // namespace Tarvik
