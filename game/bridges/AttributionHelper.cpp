#include "game/bridges/AttributionHelper.h"

#include "engine/sdk/Sdk.h"
#include "game/shell/constants/AppConfig.h"

namespace Tarvik {

void AttributionHelper::Start() {
    engine::AttributionConfig config;
    config.appToken = kAppToken;
    config.environment = AppConfig::AttributionEnvironment;
    config.logLevel = AppConfig::AttributionLogLevel;
    config.logCallback = [](const std::string&) {};
    config.sendInBackground = true;
    engine::Sdk::Attribution().Start(config);
}

void AttributionHelper::TrackTutorialCompletion() {
    engine::Sdk::Attribution().TrackEvent(kTutorialCompletionToken);
}

void AttributionHelper::TrackGemPurchaseRevenue(double price) {
    engine::Sdk::Attribution().TrackEvent(kGemPurchaseRevenueToken, price, "JPY");
}

}  // namespace Tarvik
