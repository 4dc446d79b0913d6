/*
 * Registers the sound manager as a component of the sound feature.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"
#include "game/sound/SoundManager.h"

TARVIK_REGISTER_FEATURE(sound) {
    registry.Component<SoundManager>();
}
