// The way into the shop's stamina recovery pop-up for the features below it: the shop
// provides it when it registers.
#pragma once

namespace Tarvik {

class StaminaRecoverEntrance {
public:
    // Pushes the pop-up; fromStaminaButton false opens it with the shortage message first.
    using Open = void (*)(bool fromStaminaButton);
    StaminaRecoverEntrance() = delete;

    static void Provide(Open open);
    // Without a provider it logs an error and does nothing.
    static void OpenStaminaRecover(bool fromStaminaButton);
};

}  // namespace Tarvik
