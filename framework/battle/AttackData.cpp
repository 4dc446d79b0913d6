#include "framework/battle/AttackData.h"

#include <cmath>

#include "engine/core/ObjectHeap.h"
#include "framework/battle/Soldier.h"

namespace Vornex {

namespace {
// Every strike makes one: from the object heap's free list rather than the general heap.
std::shared_ptr<AttackData::ParameterArray> MakeParameters() {
    return std::allocate_shared<AttackData::ParameterArray>(
        engine::ObjectHeapAllocator<AttackData::ParameterArray>());
}
}  // namespace

AttackData::AttackData(engine::Vector3 position, float width, int power, int count,
                       const std::vector<std::string>& targetTags)
    : AttackData(position, width, power, count,
                 std::make_shared<const std::vector<std::string>>(targetTags)) {}

AttackData::AttackData(engine::Vector3 position, float width, int power, int count,
                       SoldierTagList targetTags)
    : position(position),
      width(width),
      count(count),
      power(power),
      targetSoldierTags(targetTags ? std::move(targetTags)
                                   : std::make_shared<const std::vector<std::string>>()),
      parameters(MakeParameters()) {
    const auto key =
        SoldierTagsStringBuilder::Intern(SoldierTagsStringBuilder::Build(targetSoldierTags));
    targetSoldierTagsString = key.key;
    targetKeyId = key.id;
}

AttackData::AttackData(engine::Vector3 position, float width, int power, int count,
                       const Soldier& from)
    : position(position),
      width(width),
      count(count),
      power(power),
      targetSoldierTags(from.TargetSoldierTagArray()),
      targetSoldierTagsString(&from.TargetSoldierTagsString()),
      targetKeyId(from.TargetSoldierTagsKeyId()),
      parameters(MakeParameters()) {}

AttackData AttackData::CreateForFrontAttack(const Soldier& soldier, int power, int count) {
    engine::Vector3 p = soldier.CachedLocalPosition();
    p.x += soldier.AttackRange() * 0.5f * soldier.MoveDirectionX();
    return AttackData(p, soldier.AttackRange(), power, count, soldier);
}

AttackData AttackData::CreateForRangeAttack(const Soldier& soldier, int power, int count) {
    float band = soldier.AttackRange() - soldier.NonAttackRange();
    engine::Vector3 p = soldier.CachedLocalPosition();
    p.x += (soldier.AttackRange() - band * 0.5f) * soldier.MoveDirectionX();
    return AttackData(p, std::fabs(band), power, count, soldier);
}

}  // namespace Vornex
