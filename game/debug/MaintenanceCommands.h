// What the maintenance panel may do to a running battle. Only a build for developers hands the
// panel these commands (see DeveloperTools): at the product access point the panel has none and
// refuses every action, and this header is never compiled into the game's code there.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "framework/battle/AttackData.h"
#include "framework/battle/BattleManager.h"
#include "framework/battle/SoldierController.h"
#include "game/battle/BattleSoldier.h"
#include "game/battle/EnemySource.h"
#include "game/shell/ui/presenter/IBattlePresenter.h"

namespace Tarvik {

class IMaintenanceCommands {
public:
    virtual ~IMaintenanceCommands() = default;
    // Each is false when the scene runs no battle screen.
    virtual bool ForceWin(engine::Runtime& runtime) = 0;
    virtual bool ForceLose(engine::Runtime& runtime) = 0;
    virtual bool Genocide(engine::Runtime& runtime) = 0;
    // A new debug source with one entry that summons the enemy once; null without a battle.
    virtual std::unique_ptr<EnemySource> Drop(Vornex::BattleManager& manager, int enemyId) = 0;
};

// A class template so that a build which never asks for it compiles none of it in.
template <bool Developer = true>
class BasicBattleMaintenanceCommands final : public IMaintenanceCommands {
    static_assert(Developer, "the battle commands exist only in builds for developers");

public:
    bool ForceWin(engine::Runtime& runtime) override { return KillGate(runtime, /*enemy=*/true); }
    bool ForceLose(engine::Runtime& runtime) override { return KillGate(runtime, /*enemy=*/false); }
    // One unstoppable hit on every soldier on the field but the player's spell wall; the
    // gates are not hit.
    bool Genocide(engine::Runtime& runtime) override {
        Vornex::BattleManager* manager = Battle(runtime);
        if (!manager) return false;
        auto soldiers = manager->GetSoldierController().GetSoldierList();
        std::vector<engine::Ref<Vornex::Soldier>> held(soldiers.begin(), soldiers.end());
        for (auto& ref : held) {
            Vornex::Soldier* s = ref.Get();
            if (!s) continue;
            const auto& tags = s->SoldierTags();
            if (std::find(tags.begin(), tags.end(), "PlayerWall") != tags.end()) continue;
            Vornex::AttackData hit({1, 0, 0}, 1, 9999999, 1,
                                   std::vector<std::string>{"Enemy", "Player"});
            hit.Parameters() = {"0", "0"};
            s->AddDamagedAttackData(hit);
            s->ResolveDamage();
        }
        return true;
    }
    std::unique_ptr<EnemySource> Drop(Vornex::BattleManager& manager, int enemyId) override {
        if (!Battle(manager.GetNode()->GetRuntime())) return nullptr;
        auto source = std::make_unique<EnemySource>(manager);
        auto* gate = dynamic_cast<BattleSoldier*>(manager.GetSoldierController().GetEnemyBase());
        source->SortieEnemyForDebug(gate, -1, enemyId);
        return source;
    }

private:
    // The battle of the scene's battle screen; none without the screen.
    static Vornex::BattleManager* Battle(engine::Runtime& runtime) {
        if (!runtime.FindObjectOfType<IBattlePresenter>()) return nullptr;
        return runtime.FindObjectOfType<Vornex::BattleManager>();
    }
    static bool KillGate(engine::Runtime& runtime, bool enemy) {
        Vornex::BattleManager* manager = Battle(runtime);
        if (!manager) return false;
        auto& soldiers = manager->GetSoldierController();
        auto* gate = dynamic_cast<BattleSoldier*>(enemy ? soldiers.GetEnemyBase()
                                                        : soldiers.GetPlayerBase());
        if (gate && gate->Hp() > 0) gate->Die();
        return true;
    }
};

using BattleMaintenanceCommands = BasicBattleMaintenanceCommands<true>;

// The commands of this build's panels: none at the product access point.
template <bool Developer>
std::shared_ptr<IMaintenanceCommands> DeveloperCommands() {
    if constexpr (Developer)
        return std::make_shared<BasicBattleMaintenanceCommands<Developer>>();
    else
        return nullptr;
}

}  // namespace Tarvik
