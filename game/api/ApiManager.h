// The settings every game-server request shares: base address, headers and timeout (per runtime).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarvik {

class ApiManager {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;
    ApiManager() = delete;

    // Seconds of real time; 30 until the boot sets 60.
    static float TimeOut();
    static void SetTimeout(float seconds);
    // AppConfig's address until set.
    static const std::string& BaseUrl();
    static void SetBaseUrl(std::string url);
    // Null while empty, so that requests then carry no extra header.
    static std::optional<Headers> Header();
    // Adds each entry; a name already set is an error and stops the adding there.
    static void SetHeader(const Headers& headers);
    // "Content-Type" = "application/x-www-form-urlencoded", replacing an earlier value.
    static void SetHeaderContentTypeFormUrlEncoded();
    // Replaces AppConfig's address for this runtime, also for a later Configure (the client's
    // --server option).
    static void OverrideBaseUrl(std::string url);
    // The boot's API settings: the content type, 60 seconds, AppConfig's address (or the
    // override).
    static void Configure();
};

}  // namespace Tarvik
