/*
 * Forwards each static call to the current runtime, whose ApplicationState holds the values, so
 * these settings belong to one runtime and end with it. Apart from IsPlaying, the calls go through
 * Runtime::Get, which aborts when no runtime is alive.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Runtime.h"

namespace engine {

const std::string& Application::PersistentDataPath() {
    return Runtime::Get().App().persistentDataPath;
}
void Application::SetPersistentDataPath(std::string path) {
    Runtime::Get().App().persistentDataPath = std::move(path);
}
const std::string& Application::TemporaryCachePath() {
    return Runtime::Get().App().temporaryCachePath;
}
void Application::SetTemporaryCachePath(std::string path) {
    Runtime::Get().App().temporaryCachePath = std::move(path);
}
RuntimePlatform Application::Platform() {
    return Runtime::Get().App().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    Runtime::Get().App().platform = platform;
}
bool Application::IsMobilePlatform() {
    auto p = Platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}
const std::string& Application::Version() {
    return Runtime::Get().App().version;
}
void Application::SetVersion(std::string version) {
    Runtime::Get().App().version = std::move(version);
}
bool Application::IsPlaying() {
    // Asks Current rather than Get, so it can answer false without a runtime.
    return Runtime::Current() != nullptr;
}
bool Application::IsPaused() {
    return Runtime::Get().App().paused;
}
void Application::SetPaused(bool paused) {
    // Goes through the runtime instead of writing the flag, because the runtime also tells the
    // components.
    Runtime::Get().SetPaused(paused);
}
void Application::Quit() {
    Runtime::Get().Quit();
}
bool Application::QuitRequested() {
    return Runtime::Get().App().quitRequested;
}

}  // namespace engine
