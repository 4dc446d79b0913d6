#include "game/shell/ui/presenter/GemPurchaseEntrance.h"

#include <atomic>

#include "engine/core/Log.h"

namespace Tarvik {

namespace {
// Set once at registration, before any runtime starts; read on the main thread.
std::atomic<GemPurchaseEntrance::Open> provided{nullptr};
}  // namespace

void GemPurchaseEntrance::Provide(Open open) {
    provided.store(open);
}

void GemPurchaseEntrance::OpenGemPurchase() {
    if (Open open = provided.load()) {
        open();
        return;
    }
    engine::Log::Error("the gem purchase was asked for, but no shop provides it");
}

}  // namespace Tarvik
