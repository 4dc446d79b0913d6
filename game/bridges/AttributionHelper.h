// The attribution SDK bridge: started once at boot with the build's settings.
#pragma once

namespace Tarvik {

class AttributionHelper {
public:
    AttributionHelper() = delete;
    static constexpr const char* kAppToken = "tarvik-attribution-app";
    static constexpr const char* kTutorialCompletionToken = "t8c2qa";
    static void Start();
    static void TrackTutorialCompletion();
};

}  // namespace Tarvik
