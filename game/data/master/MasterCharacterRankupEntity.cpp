/*
 * Turns a character's rank-up rates into five factors, with index 0 for rank 1, or returns fixed
 * lists when the character has no row.
 */
#include "game/data/master/MasterCharacterRankupEntity.h"

#include "game/data/master/MasterCharacterRankupRepository.h"

namespace Tarvik {

namespace {
double Rate(std::int32_t tenThousandths) {
    // Dividing as double keeps the fraction: a stored 12500 gives 1.25.
    return static_cast<double>(tenThousandths) / 10000.0;
}
}  // namespace

std::vector<double> MasterCharacterRankupEntity::GetRankupCostFactorList(std::int64_t characterId) {
    auto row = MasterCharacterRankupRepository::FindByCharacterId(characterId);
    // The last two entries are equal here as well, matching the repeated fourth rate below.
    if (!row) return {1.0, 1.1, 1.2, 1.3, 1.3};
    // The fourth rate serves rank 5 too.
    return {Rate(row->rankupCostRate1), Rate(row->rankupCostRate2), Rate(row->rankupCostRate3),
            Rate(row->rankupCostRate4), Rate(row->rankupCostRate4)};
}

std::vector<double> MasterCharacterRankupEntity::GetRankupAttackFactorList(
    std::int64_t characterId) {
    auto row = MasterCharacterRankupRepository::FindByCharacterId(characterId);
    // Unlike the cost defaults, these keep rising to 1.4 at rank 5.
    if (!row) return {1.0, 1.1, 1.2, 1.3, 1.4};
    // Rank 1 is never boosted; the first rate is rank 2's.
    return {1.0, Rate(row->rankupAttackRate1), Rate(row->rankupAttackRate2),
            Rate(row->rankupAttackRate3), Rate(row->rankupAttackRate4)};
}

}  // namespace Tarvik
