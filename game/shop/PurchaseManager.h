// The gem purchase flow: age group, network, pending store purchases, then the gem shop.
#pragma once

namespace engine {
class Runtime;
}

namespace Tarvik {

// A least flow: the age-group and network checks and the gem shop pop-up; the store
// purchasing and its settling through the gem purchase API come with the shop's own work.
class PurchaseManager {
public:
    static constexpr const char* kAgeGroupScreen = "CommonAgeGroupPopup";
    static constexpr const char* kGemScreen = "CommonGem";

    explicit PurchaseManager(engine::Runtime&) {}
    static void Initialize(bool isShowGemView);
    static bool IsShowGemView();

private:
    bool isShowGemView_ = false;
};

}  // namespace Tarvik
