#include "game/data/master/MasterKnockBackTypeEntity.h"

namespace Tarvik {

std::int32_t MasterKnockBackTypeEntity::ThresholdHp(std::int32_t fullHp) const {
    float ratio = static_cast<float>(knockBackHpRatio) / 10000.0f;
    return static_cast<std::int32_t>(static_cast<float>(fullHp) * ratio);
}

}  // namespace Tarvik
