#include "game/shell/ui/presenter/StaminaRecoverEntrance.h"

#include "engine/core/Log.h"
#include "game/shell/ui/presenter/FeatureServices.h"

namespace Tarvik {

void StaminaRecoverEntrance::OpenStaminaRecover(bool fromStaminaButton) {
    if (auto* entrance = FeatureServices::Find<StaminaRecoverEntrance>()) {
        entrance->Open(fromStaminaButton);
        return;
    }
    engine::Log::Error("the stamina recovery was asked for, but no shop provides it");
}

}  // namespace Tarvik
