// Common base of the battle's scene components (manager, soldiers, timelines).
#pragma once

#include "framework/component/ComponentBase.h"

namespace Vornex {

class BattleComponent : public ComponentBase {};

}  // namespace Vornex
