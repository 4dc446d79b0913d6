// Asset delivery: the version-list difference at a live game's size, one asset from an open
// bundle, and a file run of 200 bundles over loopback against the fake content server.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/assets/TextAsset.h"
#include "engine/core/Node.h"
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
#include "game/shell/constants/AppConfig.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/TestRuntime.h"

namespace {

using Vornex::AssetVersionRepository;
using Vornex::LocalAssetVersionRepository;

struct Setup {
    tarvik_test::TestRuntime rt;
    Setup() {
        Vornex::CacheManager::ClearCache();
        Vornex::PathManager::Initialize();
    }
};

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
        LocalAssetVersionRepository::SetValue(Vornex::Encrypt::MD5ToString(std::to_string(i)), 1,
                                              i % 10 == 0 ? 1 : 2);
    }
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
    std::string name = Vornex::Encrypt::MD5ToString("co_icon_item_1");
    engine::AssetBundleWriter writer(name);
    writer.AddText("co_icon_item_1", ".txt", std::string(4096, 'x'));
    writer.Write(Vornex::SaveLocationConstants::AssetBundle() + "/" + name);
    Vornex::AssetBundleRepository::GetAssetWithMD5<engine::TextAsset>("co_icon_item_1", "Home");
    for (auto _ : state) {
        auto asset = Vornex::AssetBundleRepository::GetAssetWithMD5<engine::TextAsset>(
            "co_icon_item_1", "Home");
        benchmark::DoNotOptimize(asset.get());
    }
}
BENCHMARK(BM_AssetFromOpenBundle);

// 200 bundles of 64 KiB each, downloaded, checked, staged and recorded one after another.
void BM_Download200Files(benchmark::State& state) {
    constexpr int kFiles = 200;
    constexpr std::size_t kBytes = 64 * 1024;
    Setup s;
    tarvik_test::FakeContentServer content;
    for (int i = 0; i < kFiles; ++i)
        content.AddBundle("asset_" + std::to_string(i), ".txt",
                          std::vector<std::uint8_t>(kBytes, static_cast<std::uint8_t>(i)));
    content.Start();
    Tarvik::AppConfig::SetContentUrl(content.BaseUrl());
    AssetVersionRepository::DecryptAddRepository(
        AssetVersionRepository::EncryptList(content.ListJson()));
    auto* owner = engine::Node::Create("Owner")->AddComponent<Owner>();
    double longestFrameMs = 0;
    double totalSeconds = 0;
    std::int64_t frames = 0, slowFrames = 0;
    for (auto _ : state) {
        LocalAssetVersionRepository::DeleteAll();
        Tarvik::Downloader::ClientList clients;
        for (const auto& row : AssetVersionRepository::FindAllDownloadList())
            clients.push_back(Tarvik::DownloadManager::MakeClient(*row));
        auto start = std::chrono::steady_clock::now();
        engine::TaskHandle run =
            owner->StartCoroutine(Tarvik::Downloader::StartDownload(clients, {}, {}, {}));
        while (!run.IsDone()) {
            auto before = std::chrono::steady_clock::now();
            s.rt.Step(0.001f);  // a frame of one virtual millisecond: no timeout before loopback
            std::chrono::duration<double, std::milli> frame =
                std::chrono::steady_clock::now() - before;
            longestFrameMs = std::max(longestFrameMs, frame.count());
            ++frames;
            slowFrames += frame.count() > 1000.0 / 60;
        }
        totalSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (LocalAssetVersionRepository::Count() != kFiles) state.SkipWithError("files missing");
    }
    double runs = static_cast<double>(state.iterations());
    state.counters["ms_per_file"] = totalSeconds * 1000 / runs / kFiles;
    state.counters["MB_per_s"] = kFiles * static_cast<double>(kBytes) * runs / totalSeconds / 1e6;
    state.counters["longest_frame_ms"] = longestFrameMs;
    // Frames longer than one of a 60 Hz display.
    state.counters["frames_over_16ms"] = static_cast<double>(slowFrames);
    state.counters["frames"] = static_cast<double>(frames);
    content.Stop();
}
BENCHMARK(BM_Download200Files)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
