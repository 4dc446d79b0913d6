// The way into the shop's gem purchase for the rooms below the features (the validations): the
// shop provides an implementation through FeatureServices when it registers.
#pragma once

namespace Tarvik {

class GemPurchaseEntrance {
public:
    virtual ~GemPurchaseEntrance() = default;
    virtual void Open() = 0;

    // Starts the gem purchase; without a provider it logs an error and does nothing.
    static void OpenGemPurchase();
};

}  // namespace Tarvik
