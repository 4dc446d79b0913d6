#include "game/shell/ui/presenter/GachaResultEntrance.h"

#include "game/shell/ui/presenter/FeatureServices.h"

namespace Tarvik {

bool GachaResultEntrance::Push(const engine::JsonDictPtr& drawResult, StorageRows before) {
    auto* entrance = FeatureServices::Find<GachaResultEntrance>();
    if (!entrance) return false;
    entrance->Open(drawResult, std::move(before));
    return true;
}

}  // namespace Tarvik
