// Which album list a character profile belongs to.
#pragma once

#include "game/shell/core/enums/GameEnum.h"

#define TARVIK_ALBUM_TYPE_VALUES(X) \
    X(Unit, 1)                      \
    X(Familiar, 2)                  \
    X(Enemy, 3)

namespace Tarvik {

TARVIK_GAME_ENUM(AlbumType, TARVIK_ALBUM_TYPE_VALUES)
TARVIK_ENUM_EXTENSIONS(AlbumType, TARVIK_ALBUM_TYPE_VALUES)

}  // namespace Tarvik
