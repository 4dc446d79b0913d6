// The entry to the gem purchase flow: checks the account's age group and the connection,
// then hands over to the store purchase set-up.
#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace Tarvik {

// A least manager, per runtime: the store set-up itself comes with the shop's own work and is
// plugged in with SetStoreSetUp.
class PurchaseManager {
public:
    explicit PurchaseManager(engine::Runtime&) {}
    static PurchaseManager& Get();

    // Stores the flag, shows the loading indicator and switches screen input off. Without an
    // age group on the account it hides the indicator, switches input on and opens
    // "CommonAgeGroupPopup"; without a connection it does the same and shows the connection
    // dialog; otherwise it starts the store set-up, which hides the indicator when done (with
    // none plugged in, both are given back at once).
    static void Initialize(bool isShowGemView);
    static void SetStoreSetUp(std::function<void()> storeSetUp);

    bool IsShowGemView() const { return isShowGemView_; }
    // How often the store set-up was started (for the shop's callers and tests).
    int StoreSetUpCount() const { return storeSetUpCount_; }

private:
    bool isShowGemView_ = false;
    int storeSetUpCount_ = 0;
    std::function<void()> storeSetUp_;
};

}  // namespace Tarvik
