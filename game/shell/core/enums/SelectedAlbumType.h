// Which album list an entry looked at belongs to.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_SELECTED_ALBUM_TYPE_VALUES(X) \
    X(Unit, 1)                               \
    X(Familiar, 2)                           \
    X(Enemy, 3)                              \
    X(Scenario, 4)

namespace Tarvik {

TARVIK_GAME_ENUM(SelectedAlbumType, TARVIK_SELECTED_ALBUM_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(SelectedAlbumType, TARVIK_SELECTED_ALBUM_TYPE_VALUES)

}  // namespace Tarvik
