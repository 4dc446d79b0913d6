// The kind of a campaign: half stamina cost or double experience.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_CAMPAING_TYPE_VALUES(X) \
    X(HalfConsumeStamina, 1)           \
    X(DoubleExp, 2)

namespace Tarvik {

TARVIK_GAME_ENUM(CampaingType, TARVIK_CAMPAING_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(CampaingType, TARVIK_CAMPAING_TYPE_VALUES)

}  // namespace Tarvik
