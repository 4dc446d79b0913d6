// Whether this build carries the developers' battle tools: never at the product access point,
// where the maintenance panel is not registered and no tool can change a battle's outcome.
#pragma once

#include "game/shell/core/constants/AppConfig.h"

namespace Tarvik {

class DeveloperTools {
public:
    DeveloperTools() = delete;
    static constexpr bool kCompiledIn = !ExAccessPoint::IsProduct(AppConfig::AccessPoint);
};

}  // namespace Tarvik
