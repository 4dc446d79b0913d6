// The game's spelling of the framework's value-list enumerations.
#pragma once

#include "framework/ext/EnumList.h"

#define TARVIK_GAME_ENUM(Name, LIST) VORNEX_LIST_ENUM(Name, LIST)
#define TARVIK_ENUM_EXTENSIONS(Name, LIST) VORNEX_LIST_ENUM_EXTENSIONS(Name, LIST)
