#include "game/shell/ui/presenter/GemPurchaseEntrance.h"

#include "engine/core/Log.h"
#include "game/shell/ui/presenter/FeatureServices.h"

namespace Tarvik {

void GemPurchaseEntrance::OpenGemPurchase() {
    if (auto* entrance = FeatureServices::Find<GemPurchaseEntrance>()) {
        entrance->Open();
        return;
    }
    engine::Log::Error("the gem purchase was asked for, but no shop provides it");
}

}  // namespace Tarvik
