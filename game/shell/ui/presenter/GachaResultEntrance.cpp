#include "game/shell/ui/presenter/GachaResultEntrance.h"

#include <atomic>

namespace Tarvik {

namespace {
std::atomic<GachaResultEntrance::Open>& Slot() {
    static std::atomic<GachaResultEntrance::Open> open{nullptr};
    return open;
}
}  // namespace

void GachaResultEntrance::Provide(Open open) {
    Slot().store(open);
}

bool GachaResultEntrance::Push(const engine::JsonDictPtr& drawResult, StorageRows before) {
    Open open = Slot().load();
    if (!open) return false;
    open(drawResult, std::move(before));
    return true;
}

}  // namespace Tarvik
