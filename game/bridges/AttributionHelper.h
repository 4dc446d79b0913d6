// The attribution SDK bridge: started once at boot with the build's settings.
#pragma once

#include <functional>
#include <string>

namespace Tarvik {

class AttributionHelper {
public:
    AttributionHelper() = delete;
    // The dashboard's tokens, settings of the build (game/bridges/BuildSettings.cmake).
    static const char* const kAppToken;
    static const char* const kTutorialCompletionToken;
    static const char* const kGemPurchaseRevenueToken;
    // Starts the SDK with the app token, the configured environment and log level, the
    // silencing log callback and sending in the background.
    static void Start();
    static void TrackTutorialCompletion();
    // A credited gem purchase: its price in yen.
    static void TrackGemPurchaseRevenue(double price);

private:
    // Made once and kept: the SDK's log lines go nowhere.
    static const std::function<void(const std::string&)> ignoreLog_;
};

}  // namespace Tarvik
