#include "game/shell/presenter/FeatureRegistry.h"

#include "game/arena/ArenaIconController.h"
#include "game/arena/ArenaSlotController.h"

TARVIK_REGISTER_FEATURE(arena) {
    registry.Component<ArenaIconController>();
    registry.Component<ArenaSlotController>();
}
