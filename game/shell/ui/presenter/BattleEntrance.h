// The way into a battle the server has just started (its local battle row saved): the battle
// scene loaded alone after a fade-out, then the "Battle" level pushed with the hook that sets
// its presenter up before the level loads. The quest screen, the scenario and the tutorial use it.
#pragma once

#include "engine/task/Task.h"

namespace Tarvik {

class BattleEntrance {
public:
    BattleEntrance() = delete;
    // Ends once the level stands (or its push failed). arena picks the arena's scene.
    static engine::Task Open(bool arena = false);
};

}  // namespace Tarvik
