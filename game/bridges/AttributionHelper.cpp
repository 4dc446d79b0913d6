/*
 * Sends the start call and two events to the attribution SDK, each through Guarded, so a
 * std::exception from the SDK ends as a warning and the caller carries on. The tokens are compiled
 * in, and the build stops if one is undefined.
 */
#include "game/bridges/AttributionHelper.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "game/shell/core/constants/AppConfig.h"

#if !defined(TARVIK_ATTRIBUTION_APP_TOKEN) || !defined(TARVIK_ATTRIBUTION_TUTORIAL_TOKEN) || \
    !defined(TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN)
#error "the attribution tokens are build settings: see game/bridges/BuildSettings.cmake"
#endif

namespace Tarvik {

const char* const AttributionHelper::kAppToken = TARVIK_ATTRIBUTION_APP_TOKEN;
const char* const AttributionHelper::kTutorialCompletionToken = TARVIK_ATTRIBUTION_TUTORIAL_TOKEN;
const char* const AttributionHelper::kGemPurchaseRevenueToken =
    TARVIK_ATTRIBUTION_GEM_REVENUE_TOKEN;
// Built during static initialisation, so Start must not be called from another file's static
// initialiser, where this may not exist yet.
const std::function<void(const std::string&)> AttributionHelper::ignoreLog_ =
    [](const std::string&) {};

namespace {

// Attribution never fails the game: what the SDK throws is logged and goes no further.
template <class Call>
void Guarded(const char* what, Call call) {
    try {
        // The SDK is fetched inside the try, so a failure to obtain it is caught as well.
        call(engine::Sdk::Attribution());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("attribution SDK: ") + what + " failed: " + e.what());
    }
}

}  // namespace

void AttributionHelper::Start() {
    engine::AttributionConfig config;
    config.appToken = kAppToken;
    config.environment = AppConfig::AttributionEnvironment;
    config.logLevel = AppConfig::AttributionLogLevel;
    config.logCallback = ignoreLog_;
    config.sendInBackground = true;
    // Capturing config by reference works because Guarded runs the call before it returns.
    Guarded("start", [&config](engine::AttributionSdk& sdk) { sdk.Start(config); });
}

void AttributionHelper::TrackTutorialCompletion() {
    Guarded("the tutorial event", [](engine::AttributionSdk& sdk) {
        // No amount and an empty currency: this event carries no revenue.
        sdk.TrackEvent(kTutorialCompletionToken, std::nullopt, {});
    });
}

void AttributionHelper::TrackGemPurchaseRevenue(double price) {
    Guarded("the revenue event", [price](engine::AttributionSdk& sdk) {
        sdk.TrackEvent(kGemPurchaseRevenueToken, price, "JPY");
    });
}

}  // namespace Tarvik
