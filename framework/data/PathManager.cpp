#include "framework/data/PathManager.h"

#include <filesystem>
#include <system_error>

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace Vornex {

namespace {
// The folders of one runtime. Written on the main thread at boot, read by the table saves on
// workers afterwards.
struct Paths {
    explicit Paths(engine::Runtime&) {}
    std::optional<std::string> data, persistent, streaming, cache;
};
Paths& ThePaths() {
    return engine::Runtime::Get().Service<Paths>();
}
}  // namespace

void PathManager::Initialize() {
    auto& p = ThePaths();
    p.persistent = engine::Application::PersistentDataPath();
    p.cache = engine::Application::TemporaryCachePath();
    // The engine stand-in has no install folder of its own: the program's folder serves.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    p.data = ec ? std::filesystem::current_path().string() : exe.parent_path().string();
    p.streaming = *p.data + "/StreamingAssets";
}

void PathManager::Reset() {
    ThePaths() = Paths(engine::Runtime::Get());
}

const std::optional<std::string>& PathManager::DataPath() {
    return ThePaths().data;
}
void PathManager::SetDataPath(std::optional<std::string> path) {
    ThePaths().data = std::move(path);
}
const std::optional<std::string>& PathManager::PersistentDataPath() {
    return ThePaths().persistent;
}
void PathManager::SetPersistentDataPath(std::optional<std::string> path) {
    ThePaths().persistent = std::move(path);
}
const std::optional<std::string>& PathManager::StreamingAssetsPath() {
    return ThePaths().streaming;
}
void PathManager::SetStreamingAssetsPath(std::optional<std::string> path) {
    ThePaths().streaming = std::move(path);
}
const std::optional<std::string>& PathManager::TemporaryCachePath() {
    return ThePaths().cache;
}
void PathManager::SetTemporaryCachePath(std::optional<std::string> path) {
    ThePaths().cache = std::move(path);
}

}  // namespace Vornex
