// The way into the shop's stamina recovery pop-up for the features below it: the shop provides
// an implementation through FeatureServices when it registers.
#pragma once

namespace Tarvik {

class StaminaRecoverEntrance {
public:
    virtual ~StaminaRecoverEntrance() = default;
    // Pushes the pop-up; fromStaminaButton false opens it with the shortage message first.
    virtual void Open(bool fromStaminaButton) = 0;

    // Without a provider it logs an error and does nothing.
    static void OpenStaminaRecover(bool fromStaminaButton);
};

}  // namespace Tarvik
