// The attribution SDK bridge: started once at boot with the build's settings.
#pragma once

namespace Tarvik {

class AttributionHelper {
public:
    AttributionHelper() = delete;
    static constexpr const char* kAppToken = "tarvik-attribution-app";
    static constexpr const char* kTutorialCompletionToken = "t8c2qa";
    static void Start();
    // The gem-purchase revenue event's token, a setting of the attribution dashboard.
    static constexpr const char* kGemPurchaseRevenueToken = "gmbuyr";
    static void TrackTutorialCompletion();
    // A credited gem purchase: its price in yen.
    static void TrackGemPurchaseRevenue(double price);
};

}  // namespace Tarvik
