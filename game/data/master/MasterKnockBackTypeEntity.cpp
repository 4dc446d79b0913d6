#include "game/data/master/MasterKnockBackTypeEntity.h"

namespace Tarvik {

std::int32_t MasterKnockBackTypeEntity::ThresholdHp(std::int32_t fullHp) const {
    // full × ratio ÷ 10000 in single precision, then truncated.
    float threshold = static_cast<float>(fullHp) * static_cast<float>(knockBackHpRatio) / 10000.0f;
    return static_cast<std::int32_t>(threshold);
}

}  // namespace Tarvik
