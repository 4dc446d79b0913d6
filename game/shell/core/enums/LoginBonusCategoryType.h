// The kind of a login bonus; its Extensions class gives IsConstancy, IsTotal and the like.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_LOGIN_BONUS_CATEGORY_TYPE_VALUES(X) \
    X(Constancy, 1)                                \
    X(Total, 2)                                    \
    X(Begginer, 3)                                 \
    X(Limited, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(LoginBonusCategoryType, TARVIK_LOGIN_BONUS_CATEGORY_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(LoginBonusCategoryType, TARVIK_LOGIN_BONUS_CATEGORY_TYPE_VALUES)

}  // namespace Tarvik
