// The way into the shop's gem purchase for the rooms below the features (the validations):
// the shop provides it when it registers.
#pragma once

namespace Tarvik {

class GemPurchaseEntrance {
public:
    using Open = void (*)();
    GemPurchaseEntrance() = delete;

    static void Provide(Open open);
    // Starts the gem purchase; without a provider it logs an error and does nothing.
    static void OpenGemPurchase();
};

}  // namespace Tarvik
