#include "game/shell/ui/presenter/StaminaRecoverEntrance.h"

#include <atomic>

#include "engine/core/Log.h"

namespace Tarvik {

namespace {
// Set once at registration, before any runtime starts; read on the main thread.
std::atomic<StaminaRecoverEntrance::Open> provided{nullptr};
}  // namespace

void StaminaRecoverEntrance::Provide(Open open) {
    provided.store(open);
}

void StaminaRecoverEntrance::OpenStaminaRecover(bool fromStaminaButton) {
    if (Open open = provided.load()) {
        open(fromStaminaButton);
        return;
    }
    engine::Log::Error("the stamina recovery was asked for, but no shop provides it");
}

}  // namespace Tarvik
