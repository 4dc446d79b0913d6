#include "framework/battle/AttackData.h"

#include <cmath>
#include <memory>

#include "engine/core/ObjectHeap.h"
#include "framework/battle/Soldier.h"

namespace Vornex {

// Every strike makes one: from the object heap's free list rather than the general heap.
AttackData::SharedParameters::SharedParameters() {
    engine::ObjectHeapAllocator<Block> heap;
    using Traits = std::allocator_traits<engine::ObjectHeapAllocator<Block>>;
    block = Traits::allocate(heap, 1);
    Traits::construct(heap, block);
}

void AttackData::SharedParameters::Release(Block* block) noexcept {
    engine::ObjectHeapAllocator<Block> heap;
    using Traits = std::allocator_traits<engine::ObjectHeapAllocator<Block>>;
    Traits::destroy(heap, block);
    Traits::deallocate(heap, block, 1);
}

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
      heldTags(targetTags ? std::move(targetTags) : SoldierTagsStringBuilder::InternList({})) {
    targetSoldierTags = heldTags.get();
    const auto key = SoldierTagsStringBuilder::Intern(SoldierTagsStringBuilder::Build(heldTags));
    targetSoldierTagsString = key.key;
    targetKeyId = key.id;
}

AttackData::AttackData(engine::Vector3 position, float width, int power, int count,
                       const Soldier& from)
    : position(position),
      width(width),
      count(count),
      power(power),
      targetSoldierTags(&from.TargetSoldierTags()),
      targetSoldierTagsString(&from.TargetSoldierTagsString()),
      targetKeyId(from.TargetSoldierTagsKeyId()) {}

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
