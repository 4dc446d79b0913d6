// Asset delivery: the version-list difference at a live game's size, one asset from an open
// bundle, and file runs over loopback against the fake content server, beside plain curl
// fetching the same files at the same concurrency.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Node.h"
#include "engine/platform/SafeFile.h"
#include "engine/rx/WorkerPool.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/assets/AssetVersionRepository.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/component/ComponentBase.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/CacheManager.h"
#include "framework/data/PathManager.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/assets/DownloadManager.h"
#include "game/assets/Downloader.h"
#include "game/shell/core/constants/AppConfig.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vornex::AssetVersionRepository;
using Vornex::LocalAssetVersionRepository;

// The runtime member is built before the constructor body runs, so the cache is cleared and the
// paths are set up with a runtime already in place. Where it is used it is the first local, so it
// also outlives the locals declared after it.
struct Setup {
    tarvik_test::TestRuntime rt;
    Setup() {
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
    }
};

// It has no behaviour of its own: the download coroutine needs a component on a node to be started
// from.
class Owner : public Vornex::ComponentBase {
    ENGINE_COMPONENT(Owner)
};

// 10,000 server rows against 10,000 device rows, every tenth older on the device.
void BM_Difference10000Rows(benchmark::State& state) {
    Setup s;
    std::string json = "{\"data\":[";
    for (int i = 0; i < 10000; ++i) {
        if (i) json += ",";
        json += "{\"name\":\"" + Vornex::Encrypt::MD5ToString(std::to_string(i)) +
                "\",\"majorVersion\":1,\"revision\":2,\"folderName\":\"Bundles\",\"size\":100}";
        // The device row has the same name and major version as the server row, but revision 1
        // against 2 when i is a multiple of ten. Rows 0, 10, 20 up to 9990, which is 1,000 of the
        // 10,000, are therefore one revision behind.
        LocalAssetVersionRepository::SetValue(Vornex::Encrypt::MD5ToString(std::to_string(i)), 1,
                                              i % 10 == 0 ? 1 : 2);
    }
    // The repository takes the list in its encrypted form, so the JSON, closed here, is encrypted
    // first. Both steps come before the loop and stay out of the measured time.
    AssetVersionRepository::DecryptAddRepository(AssetVersionRepository::EncryptList(json + "]}"));
    std::size_t found = 0;
    for (auto _ : state) {
        auto list = AssetVersionRepository::FindAllDownloadList();
        found = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_Difference10000Rows)->Unit(benchmark::kMillisecond);

void BM_AssetFromOpenBundle(benchmark::State& state) {
    Setup s;
    // The bundle's file is named by the MD5 of the asset name, while the lookups below are given
    // the plain name.
    std::string name = Vornex::Encrypt::MD5ToString("co_icon_item_1");
    engine::AssetBundleWriter writer(name);
    writer.AddText("co_icon_item_1", ".txt", std::string(4096, 'x'));
    writer.Write(Vornex::SaveLocationConstants::AssetBundle() + "/" + name);
    // This first lookup is made outside the loop, so a cost paid only the first time, such as
    // opening the bundle, is not measured.
    Vornex::AssetBundleRepository::GetAssetWithMD5<engine::TextAsset>("co_icon_item_1", "Home");
    for (auto _ : state) {
        auto asset = Vornex::AssetBundleRepository::GetAssetWithMD5<engine::TextAsset>(
            "co_icon_item_1", "Home");
        benchmark::DoNotOptimize(asset.get());
    }
}
BENCHMARK(BM_AssetFromOpenBundle);

// A run's files: count small ones of smallBytes, then large ones of largeBytes.
struct FileMix {
    int small = 0;
    std::size_t smallBytes = 0;
    int large = 0;
    std::size_t largeBytes = 0;
    int Count() const { return small + large; }
    // Summed in double. For kMixedFiles it is 500 * 4,096 + 20 * 4,194,304 = 85,934,080 bytes.
    double Bytes() const {
        return static_cast<double>(small) * static_cast<double>(smallBytes) +
               static_cast<double>(large) * static_cast<double>(largeBytes);
    }
};

void AddFiles(tarvik_test::FakeContentServer& content, const FileMix& mix) {
    // Indices below mix.small get the small size and the rest the large one: with kMixedFiles
    // asset_0 to asset_499 are small and asset_500 to asset_519 large. The fill byte is i modulo
    // 256, so asset_0 and asset_256 hold the same byte value.
    for (int i = 0; i < mix.Count(); ++i)
        content.AddBundle("asset_" + std::to_string(i), ".txt",
                          std::vector<std::uint8_t>(i < mix.small ? mix.smallBytes : mix.largeBytes,
                                                    static_cast<std::uint8_t>(i)));
}

// The downloader's own work: each file fetched, its hash checked, staged, moved, flushed and
// recorded, at the downloader's concurrency.
void RunDownloader(benchmark::State& state, const FileMix& mix) {
    Setup s;
    tarvik_test::FakeContentServer content;
    AddFiles(content, mix);
    content.Start();
    Tarvik::AppConfig::SetContentUrl(content.BaseUrl());
    // The fake server's own list becomes the server side of the difference, so the rows to
    // download are the files just added.
    AssetVersionRepository::DecryptAddRepository(
        AssetVersionRepository::EncryptList(content.ListJson()));
    auto* owner = engine::Node::Create("Owner")->AddComponent<Owner>();
    double longestFrameMs = 0;
    double totalSeconds = 0;
    std::int64_t frames = 0, slowFrames = 0;
    for (auto _ : state) {
        // With the device's records gone, the difference lists the files again; otherwise a second
        // iteration would find those of the first already recorded. This and making the clients
        // come before start, so they are outside totalSeconds and the counters made from it,
        // though inside the benchmark's own time.
        LocalAssetVersionRepository::DeleteAll();
        Tarvik::Downloader::ClientList clients;
        for (const auto& row : AssetVersionRepository::FindAllDownloadList())
            clients.push_back(Tarvik::DownloadManager::MakeClient(*row));
        auto start = std::chrono::steady_clock::now();
        engine::TaskHandle run =
            owner->StartCoroutine(Tarvik::Downloader::StartDownload(clients, {}, {}, {}));
        // The run advances as this thread steps the runtime, so the loop steps without sleeping
        // until the handle reports the end.
        while (!run.IsDone()) {
            auto before = std::chrono::steady_clock::now();
            s.rt.Step(0.001f);  // a frame of one virtual millisecond: no timeout before loopback
            std::chrono::duration<double, std::milli> frame =
                std::chrono::steady_clock::now() - before;
            longestFrameMs = std::max(longestFrameMs, frame.count());
            ++frames;
            // The comparison adds 1 for a frame longer than 1000 / 60, about 16.67 ms of real
            // time, and 0 otherwise.
            slowFrames += frame.count() > 1000.0 / 60;
        }
        totalSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The records were emptied before the run, so their count must equal the number of files;
        // if it does not, the timing is marked as an error.
        if (LocalAssetVersionRepository::Count() != mix.Count())
            state.SkipWithError("files missing");
    }
    double runs = static_cast<double>(state.iterations());
    // Time per file averaged over the iterations: 3 runs of 200 files in 0.6 s give 600 / 3 / 200
    // = 1 ms. A megabyte below is 1e6 bytes, so the same runs give 13.1072 * 3 / 0.6, about 65.5
    // MB/s.
    state.counters["ms_per_file"] = totalSeconds * 1000 / runs / mix.Count();
    state.counters["MB_per_s"] = mix.Bytes() * runs / totalSeconds / 1e6;
    state.counters["longest_frame_ms"] = longestFrameMs;
    // Frames longer than one of a 60 Hz display.
    state.counters["frames_over_16ms"] = static_cast<double>(slowFrames);
    state.counters["frames"] = static_cast<double>(frames);
    content.Stop();
}
// The same files fetched by curl alone, as many at once as the downloader runs: into memory
// only (the network's floor), or also written as the downloader writes them (each body staged,
// its data flushed and renamed on the worker pool, then one flush of the folder at the end),
// the like-for-like floor.
enum class CurlSink { Memory, Files };
void RunCurl(benchmark::State& state, const FileMix& mix, CurlSink sink) {
    tarvik_test::FakeContentServer content;
    AddFiles(content, mix);
    content.Start();
    const std::string base = content.BaseUrl();
    // The search starts past the scheme's seven characters and so finds the slash that opens the
    // path; what stays is scheme, host and port, to which FilePath's result is appended. With no
    // such slash the whole string is kept.
    const std::string host = base.substr(0, base.find('/', std::string("http://").size()));
    std::vector<std::string> urls;
    std::vector<std::string> names;
    // Both lists are filled in one pass, so index i means the same file in urls, in names and
    // later in bodies.
    for (const auto& file : content.Files()) {
        urls.push_back(host + content.FilePath(file.name));
        names.push_back(file.name);
    }
    // The process id keeps two runs at the same time out of each other's folder. The staging
    // folder lies inside it, so a finished file is moved within one directory tree.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("tarvik-bench-curl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "staging");
    auto& pool = engine::rx::WorkerPool::Shared();
    constexpr int kConcurrent = 8;  // the downloader's transfers at once
    // One multi handle serves all iterations, and it owns curl's connection cache, so later
    // transfers can reuse open connections.
    CURLM* multi = curl_multi_init();
    double totalSeconds = 0;
    std::size_t received = 0;
    for (auto _ : state) {
        received = 0;
        auto start = std::chrono::steady_clock::now();
        // Sized once and never resized: the transfers and the pool's tasks hold pointers to its
        // elements, which a reallocation would leave dangling.
        std::vector<std::string> bodies(urls.size());
        std::size_t next = 0;
        int running = 0;
        // The body's address is set twice: as write data for the callback, and as the private
        // pointer by which the completion loop finds the body again.
        auto add = [&](std::size_t i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, urls[i].c_str());
            curl_easy_setopt(easy, CURLOPT_PRIVATE, &bodies[i]);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &bodies[i]);
            // The unary plus turns the captureless lambda into a plain function pointer, since
            // curl_easy_setopt is variadic and can't convert a closure itself.
            curl_easy_setopt(
                easy, CURLOPT_WRITEFUNCTION,
                +[](char* data, std::size_t size, std::size_t count, void* out) -> std::size_t {
                    static_cast<std::string*>(out)->append(data, size * count);
                    // Curl takes a count other than the one it handed over as a write error and
                    // ends the transfer.
                    return size * count;
                });
            curl_multi_add_handle(multi, easy);
        };
        for (; next < urls.size() && next < kConcurrent; ++next) add(next);
        std::size_t done = 0;
        while (done < urls.size()) {
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                std::string* body = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &body);
                received += body->size();
                // Failed transfers are reported as done too, so the loop still ends; missing data
                // shows up in the byte check after the iterations.
                ++done;
                if (sink == CurlSink::Files) {
                    // The distance from the first element gives the file's index: a body at
                    // bodies.data() + 5 is file 5.
                    const std::size_t i = static_cast<std::size_t>(body - bodies.data());
                    // The body pointer and index are captured by value because they change with
                    // the next message. The body itself is complete by now and stays alive until
                    // WaitIdle has returned.
                    pool.Post([&folder, &names, body, i] {
                        engine::SafeFile::WriteAndMove((folder / "staging" / names[i]).string(),
                                                       *body, (folder / names[i]).string());
                    });
                }
                curl_multi_remove_handle(multi, msg->easy_handle);
                curl_easy_cleanup(msg->easy_handle);
                // Each finished transfer starts the next file, which keeps eight in flight until
                // the list runs out.
                if (next < urls.size()) add(next++);
            }
            // Waits up to 1 ms for socket activity instead of spinning; skipped after the last
            // file so that no idle wait is added to the time.
            if (done < urls.size()) curl_multi_poll(multi, nullptr, 0, 1, nullptr);
        }
        if (sink == CurlSink::Files) {
            // The tasks must finish before the folder is flushed, so that the flush covers their
            // renames, and before bodies goes out of scope. Both calls fall inside the measured
            // time.
            pool.WaitIdle();
            engine::SafeFile::FlushFolder(folder.string(), (folder / names.front()).string());
        }
        totalSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    curl_multi_cleanup(multi);
    std::filesystem::remove_all(folder);
    // received is reset at the start of each iteration, so this checks the last one.
    if (static_cast<double>(received) < mix.Bytes()) state.SkipWithError("bytes missing");
    double runs = static_cast<double>(state.iterations());
    // The same formulas as in RunDownloader, so the counters can be compared directly.
    state.counters["ms_per_file"] = totalSeconds * 1000 / runs / mix.Count();
    state.counters["MB_per_s"] = mix.Bytes() * runs / totalSeconds / 1e6;
    content.Stop();
}

// 200 bundles of 64 KiB each.
constexpr FileMix k200Files{200, 64 * 1024, 0, 0};
// 500 small files of 4 KiB and 20 large ones of 4 MiB: a live game's first download in little.
constexpr FileMix kMixedFiles{500, 4 * 1024, 20, 4 * 1024 * 1024};

void BM_Download200Files(benchmark::State& state) {
    RunDownloader(state, k200Files);
}
// An iteration is a whole run over the files, so the count is fixed at three instead of being left
// to the library's timing.
BENCHMARK(BM_Download200Files)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_Download500SmallAnd20LargeFiles(benchmark::State& state) {
    RunDownloader(state, kMixedFiles);
}
BENCHMARK(BM_Download500SmallAnd20LargeFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_Curl200Files(benchmark::State& state) {
    RunCurl(state, k200Files, CurlSink::Memory);
}
BENCHMARK(BM_Curl200Files)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_Curl500SmallAnd20LargeFiles(benchmark::State& state) {
    RunCurl(state, kMixedFiles, CurlSink::Memory);
}
BENCHMARK(BM_Curl500SmallAnd20LargeFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_CurlToFiles200Files(benchmark::State& state) {
    RunCurl(state, k200Files, CurlSink::Files);
}
BENCHMARK(BM_CurlToFiles200Files)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_CurlToFiles500SmallAnd20LargeFiles(benchmark::State& state) {
    RunCurl(state, kMixedFiles, CurlSink::Files);
}
BENCHMARK(BM_CurlToFiles500SmallAnd20LargeFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
