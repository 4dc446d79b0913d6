/*
 * Watches one soldier against the moving front of a bus and deals the bus's attack when the front
 * overtakes it. Initialize stores the bus, the attack and the stage of the first local battle;
 * Update then compares positions each frame and removes the component once the bus is gone. With
 * no battle or no stage row, Update keeps waiting and deals nothing.
 */
#include "game/battle/BusHitCharacterController.h"

#include <algorithm>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Node.h"
#include "framework/battle/Soldier.h"
#include "game/data/local/LocalDeviceRepositories.h"
#include "game/data/master/MasterStageRepository.h"

namespace Tarvik {

void BusHitCharacterController::Initialize(engine::Node* busNode,
                                           const Vornex::AttackData& attackData) {
    bus = busNode;
    attack = attackData;
    auto battle = LocalBattleRepository::FindAll();
    masterStage =
        battle.empty() ? nullptr : MasterStageRepository::FindById(battle.front()->StageId());
    collisionX = 0;
    // Without the bone the vehicle's front is its own x.
    if (busNode)
        if (auto* sk = busNode->GetComponent<engine::SkeletonAnimation>(); sk && sk->GetSkeleton())
            if (engine::Bone* bone = sk->GetSkeleton()->FindBone("null_collision"))
                collisionX = bone->X();
    // Forgetting the last comparison makes the next Update count as a change, so a soldier already
    // behind the front at the start is hit too.
    lastBehind.reset();
}

void BusHitCharacterController::DeleteComponent() {
    if (deleted) return;
    // Update and OnDisable both lead here; setting the flag before Destroy turns a repeated call
    // into a no-op.
    deleted = true;
    engine::Destroy(this);
}

float BusHitCharacterController::FrontX() const {
    const engine::Node* busNode = bus.Get();
    // A bus at x 3 with the bone at 2 has its front at 3 + 0.5 - 0.2 = 3.3. This is a local x, so
    // bus and soldier must hang in the same space to be compared.
    return busNode ? busNode->LocalPosition().x + collisionX * 0.25f - 0.2f : 0;
}

void BusHitCharacterController::Update() {
    if (deleted) return;
    engine::Node* busNode = bus.Get();
    if (!busNode) {
        DeleteComponent();
        return;
    }
    if (hit || !attack || !masterStage) return;
    const float front = FrontX();
    const bool behind = GetNode()->LocalPosition().x < front;
    // The watch looks at the value when it starts and whenever it changes.
    const bool changed = !lastBehind || *lastBehind != behind;
    // Stored before the checks below, so a crossing past the enemy gate is used up without a hit.
    lastBehind = behind;
    if (!changed || !behind) return;
    if (front >= masterStage->GateDistance(BattleGateType::EnemyBase).x) return;
    auto* soldier = GetComponent<Vornex::Soldier>();
    if (!soldier) return;
    hit = true;
    // Works on a copy: the steel-body case lowers the power to 1 for this hit and leaves the
    // stored attack as it was.
    Vornex::AttackData taken = *attack;
    const auto& elements = soldier->CharacterElementList();
    if (std::find(elements.begin(), elements.end(), Vornex::Soldier::kSteelBodyElement) !=
        elements.end())
        taken.SetPower(1);
    soldier->AddDamagedAttackData(taken);
    soldier->ResolveDamage();
    soldier->StartKnockBacking();
}

}  // namespace Tarvik
