/*
 * Keeps the request settings in one ApiSettings object per runtime, which the static methods reach
 * through Settings(). Two addresses are held: baseUrl is the one in use, and configuredUrl is the
 * one Configure returns to.
 */
#include "game/api/ApiManager.h"

#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

namespace {

struct ApiSettings {
    explicit ApiSettings(engine::Runtime&) {}
    float timeout = 30.0f;
    std::string baseUrl{AppConfig::BaseUrl};
    std::string configuredUrl{AppConfig::BaseUrl};
    ApiManager::Headers header;
};

ApiSettings& Settings() {
    return engine::Runtime::Get().Service<ApiSettings>();
}

constexpr const char* kContentType = "Content-Type";

}  // namespace

float ApiManager::TimeOut() {
    return Settings().timeout;
}

void ApiManager::SetTimeout(float seconds) {
    Settings().timeout = seconds;
}

const std::string& ApiManager::BaseUrl() {
    return Settings().baseUrl;
}

void ApiManager::SetBaseUrl(std::string url) {
    Settings().baseUrl = std::move(url);
}

std::optional<ApiManager::Headers> ApiManager::Header() {
    auto& header = Settings().header;
    if (header.empty()) return std::nullopt;
    return header;
}

void ApiManager::SetHeader(const Headers& headers) {
    auto& header = Settings().header;
    // Names are compared with case. Entries added before a clash stay, and a name repeated within
    // the argument clashes too, since its first entry is already in the list.
    for (const auto& entry : headers) {
        for (const auto& [name, value] : header)
            if (name == entry.first)
                throw std::invalid_argument("ApiManager: header " + name + " is already set");
        header.push_back(entry);
    }
}

void ApiManager::SetHeaderContentTypeFormUrlEncoded() {
    auto& header = Settings().header;
    // Overwriting in place keeps a repeated Configure from adding a second entry.
    for (auto& [name, value] : header)
        if (name == kContentType) {
            value = "application/x-www-form-urlencoded";
            return;
        }
    header.emplace_back(kContentType, "application/x-www-form-urlencoded");
}

void ApiManager::OverrideBaseUrl(std::string url) {
    Settings().configuredUrl = url;
    SetBaseUrl(std::move(url));
}

void ApiManager::Configure() {
    SetHeaderContentTypeFormUrlEncoded();
    SetTimeout(60);
    // Drops an address set through SetBaseUrl alone, but keeps one from OverrideBaseUrl.
    SetBaseUrl(Settings().configuredUrl);
}

}  // namespace Tarvik
