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
}

void BusHitCharacterController::DeleteComponent() {
    if (deleted) return;
    deleted = true;
    engine::Destroy(this);
}

void BusHitCharacterController::Update() {
    if (deleted) return;
    engine::Node* busNode = bus.Get();
    if (!busNode) {
        DeleteComponent();
        return;
    }
    if (hit || !attack) return;
    auto battle = LocalBattleRepository::FindAll();
    auto stage =
        battle.empty() ? nullptr : MasterStageRepository::FindById(battle.front()->StageId());
    if (!stage) return;
    float collision = 0;
    if (auto* sk = busNode->GetComponent<engine::SkeletonAnimation>(); sk && sk->GetSkeleton())
        if (engine::Bone* bone = sk->GetSkeleton()->FindBone("null_collision")) collision = bone->x;
    const float front = busNode->LocalPosition().x + collision * 0.25f - 0.2f;
    const float gate = stage->GateDistance(BattleGateType::EnemyBase).x;
    if (GetNode()->LocalPosition().x >= front || front >= gate) return;
    auto* soldier = GetComponent<Vornex::Soldier>();
    if (!soldier) return;
    hit = true;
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
