#include "game/api/ApiManager.h"

#include "engine/runtime/Runtime.h"
#include "game/shell/constants/AppConfig.h"

namespace Tarvik {

namespace {
struct ApiAddress {
    explicit ApiAddress(engine::Runtime&) {}
    std::string baseUrl{AppConfig::BaseUrl};
};
}  // namespace

const std::string& ApiManager::BaseUrl() {
    return engine::Runtime::Get().Service<ApiAddress>().baseUrl;
}
void ApiManager::SetBaseUrl(std::string url) {
    engine::Runtime::Get().Service<ApiAddress>().baseUrl = std::move(url);
}

}  // namespace Tarvik
