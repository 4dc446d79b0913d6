// Downloads a list of files, several at once, into the asset folder and records each in the
// device's version table, with the caller's stop, finish and progress callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/SafeFile.h"
#include "engine/task/Task.h"
#include "framework/network/DownloadClient.h"

namespace Tarvik {

// A received file that must not be saved: its hash differs, or a bundle does not open.
class DownloadRejectedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Downloader {
public:
    using ClientPtr = std::shared_ptr<Vornex::Network::DownloadClient>;
    using ClientList = std::vector<ClientPtr>;
    using TaskFactory = std::function<engine::Task()>;
    using ProgressChanged = std::function<void(int)>;

    // The folder below the asset folder where files are written before they replace the old
    // copy. Its name holds "..", which no accepted file name does.
    static constexpr const char* kStagingFolder = "..staging";

    Downloader() = delete;

    static engine::Task StartDownload(ClientPtr client, TaskFactory onStopDownload,
                                      TaskFactory onFinishDownload);
    // Each file is received whole off the frame (many are sent at once, a few run at a time on
    // the web driver's worker), checked and written on the worker pool as it lands, and recorded
    // on the main thread once a flush of the asset folder after its rename has succeeded; the
    // record's file is written on the pool, now and then during the run and at its end, before the
    // finish or stop task. A file the server lacks (404) is logged, neither written nor recorded,
    // and counts as finished. Any other failure runs the stop task and ends the run. The device
    // stays awake while the run lasts, and returns to the system setting on every exit.
    static engine::Task StartDownload(ClientList clientList, TaskFactory onStopDownload,
                                      TaskFactory onFinishDownload,
                                      ProgressChanged onProgressChanged);

    // Files reported to the progress callback in the current run.
    static int Progress();

    // Checks the bytes against the client's hash and kind, writes them to the staging folder
    // (their data flushed), then renames them over the file of the client's name, and flushes
    // the asset folder so the rename lasts. Any thread. Throws DownloadRejectedError or the
    // write's error; a failure before the rename leaves the old file and no staging file.
    static void SaveVerified(const Vornex::Network::DownloadClient& client,
                             const std::vector<std::uint8_t>& data);
    // SaveVerified's first half: the checked bytes written to their staging file under
    // stagingName, their data not yet flushed and nothing at the client's name. A run stages
    // files as they land, then moves a batch of them (each flushed before its rename) and
    // flushes the folder once for the batch before it records any.
    static engine::SafeFile::StagedFile StageVerified(const Vornex::Network::DownloadClient& client,
                                                      const std::vector<std::uint8_t>& data,
                                                      const std::string& stagingName);
    // Flushes the asset folder; throws engine::SafeFile::NotDurableError naming `target`.
    static void FlushAssetFolder(const std::string& target);
};

}  // namespace Tarvik
