/*
 * Declares the arena feature to the feature registry: its four components and its home screen.
 * That screen is pushed over Home and offers one named moment, "battle", which runs
 * StartArenaBattle from the screen samples.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"

#include "game/arena/ArenaHomeCharactersController.h"
#include "game/arena/ArenaHomeDeckController.h"
#include "game/arena/ArenaHomePresenter.h"
#include "game/arena/ArenaIconController.h"
#include "game/arena/ArenaScreenSamples.h"
#include "game/arena/ArenaSlotController.h"

TARVIK_REGISTER_FEATURE(arena) {
    registry.Component<ArenaIconController>();
    registry.Component<ArenaSlotController>();
    registry.Component<ArenaHomeCharactersController>();
    registry.Component<ArenaHomeDeckController>();
    // No screen of the game leads here yet: it is opened by its name.
    registry.Screen<ArenaHomePresenter>(LevelState::ArenaHome)
        .PushedOver(LevelState::Home)
        .Settle(120)
        .Moment("battle", &ArenaScreenSamples::StartArenaBattle);
}
