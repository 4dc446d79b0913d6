// The battle's engine scene: the camera over the lane and the field the battle screen drives
// (the battle manager, effects, skills, the soldier spawner and the battle talk).
#pragma once

namespace engine {
class Scene;
}
namespace Vornex {
class BattleManager;
}

namespace Tarvik {

// The scene builder of "TarvikBattle" and "TarvikArena".
void BuildBattleScene(engine::Scene& scene);

// The field alone, in the current scene; its battle manager.
Vornex::BattleManager* BuildBattleField();

}  // namespace Tarvik
