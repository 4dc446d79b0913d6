// Application-level settings and notifications: data folder, platform, pause, quit.
#pragma once

#include <string>

namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

class Application {
public:
    // The folder every save lives under; a setting so each test gets its own.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static const std::string& TemporaryCachePath();
    static void SetTemporaryCachePath(std::string path);
    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsMobilePlatform();
    static const std::string& Version();
    static void SetVersion(std::string version);
    static bool IsPlaying();
    static bool IsPaused();
    // Sends OnApplicationPause to every component when the state changes.
    static void SetPaused(bool paused);
    // Sends OnApplicationQuit to every component and stops the frame loop.
    static void Quit();
    static bool QuitRequested();
};

struct ApplicationState {
    std::string persistentDataPath;
    std::string temporaryCachePath;
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "1.2.0";
    bool paused = false;
    bool quitRequested = false;
};

}  // namespace engine
