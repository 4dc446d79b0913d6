#include "game/shell/ui/presenter/LevelConfigFor.h"

#include <string>

namespace Tarvik {

std::shared_ptr<Vornex::LevelConfig> LevelConfigFor(LevelState state) {
    const std::string_view name = ToString(state);
    if (name.empty()) return nullptr;
    return Vornex::LevelConfig::LoadFromResources(std::string(name));
}

}  // namespace Tarvik
