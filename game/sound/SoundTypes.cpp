/*
 * Registers the sound manager with the engine's component registry, its one component.
 */
#include "game/sound/SoundTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "game/sound/SoundManager.h"

namespace Tarvik {

void RegisterSoundTypes() {
    engine::ComponentRegistry::Register<SoundManager>();
}

}  // namespace Tarvik
