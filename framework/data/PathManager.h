// The device folders, cached from the engine once at boot so every part reads them from one place;
// held by the current runtime, so each runtime starts with none.
#pragma once

#include <optional>
#include <string>

namespace Vornex {

class PathManager {
public:
    // Copies the engine's folders; the first step of boot.
    static void Initialize();
    static void Reset();

    static const std::optional<std::string>& DataPath();
    static void SetDataPath(std::optional<std::string> path);
    static const std::optional<std::string>& PersistentDataPath();
    static void SetPersistentDataPath(std::optional<std::string> path);
    static const std::optional<std::string>& StreamingAssetsPath();
    static void SetStreamingAssetsPath(std::optional<std::string> path);
    static const std::optional<std::string>& TemporaryCachePath();
    static void SetTemporaryCachePath(std::optional<std::string> path);
};

}  // namespace Vornex
