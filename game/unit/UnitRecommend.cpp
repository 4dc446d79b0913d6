/*
 * Proposes a ten-slot party by picking greedily from two shrinking pools, units for slots 0 to 4
 * and familiars and artifacts for slots 5 to 9. Build takes the best row of a cost band for each
 * slot in turn; Candidates filters and ranks, and TakeFirst removes the winner together with its
 * whole category. Slots whose band had nothing are filled afterwards from what remains, by lowest
 * master id. The order of the picks matters, since each one narrows the choice for the next.
 */
#include "game/unit/UnitRecommend.h"

#include <algorithm>

#include "game/data/master/MasterAdminCharacterEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

using K = UnitRecommend::Key;

// Read the steps backwards for the ranking: Rarity decides first, then Level, Plus, Cost, Attack,
// Hp and Range.
const UnitRecommend::Pick UnitRecommend::kUnit12{
    1, 500, {K::Range, K::Hp, K::Attack, K::Cost, K::Plus, K::Level, K::Rarity}};
const UnitRecommend::Pick UnitRecommend::kUnit34{
    501, 2000, {K::Cost, K::Hp, K::Range, K::Attack, K::Plus, K::Level, K::Rarity}};
const UnitRecommend::Pick UnitRecommend::kUnit05{
    2001, INT32_MAX, {K::Hp, K::Cost, K::Attack, K::Range, K::Plus, K::Level, K::Rarity}};
// Unlike the other picks, this one ranks by Level first, then Plus, with Rarity only fifth.
const UnitRecommend::Pick UnitRecommend::kFamiliar67{
    1, 300, {K::Range, K::Cost, K::Rarity, K::Attack, K::Hp, K::Plus, K::Level}};
// This band contains the one above: a familiar of cost 200 not taken for slots 5 and 6 can still
// win slot 7 or 8.
const UnitRecommend::Pick UnitRecommend::kFamiliar89{
    1, 1000, {K::Cost, K::Range, K::Hp, K::Attack, K::Plus, K::Level, K::Rarity}};
const UnitRecommend::Pick UnitRecommend::kFamiliar10{
    1001, INT32_MAX, {K::Cost, K::Range, K::Hp, K::Attack, K::Plus, K::Level, K::Rarity}};

namespace {

// Gives 0 without a master, which lies below the minimum of every band.
std::int32_t CostOf(const UnitRecommend::Row& row) {
    auto master = row ? row->MasterCharacter() : nullptr;
    return master ? master->SortieCost() : 0;
}

std::int64_t MasterIdOf(const UnitRecommend::Row& row) {
    auto master = row ? row->MasterCharacter() : nullptr;
    return master ? master->Id() : 0;
}

// Run after all band picks of a pool, so the fallback cannot use up a row that a later band would
// have matched. A slot stays null when no candidate is left.
void FillEmpty(UnitRecommend::Proposal& proposal, std::size_t from, std::size_t to,
               UnitRecommend::Pool& pool) {
    for (std::size_t i = from; i < to; ++i)
        if (!proposal[i]) proposal[i] = UnitRecommend::TakeLowestId(pool);
}

}  // namespace

// Missing data counts as 0, which places the row behind any positive value in the descending
// sorts.
std::int64_t UnitRecommend::KeyOf(const UserCharacterGroupEntity& row, Key key) {
    auto master = row.MasterCharacter();
    auto owned = row.UserCharacter();
    switch (key) {
        case Key::Rarity:
            return master ? static_cast<std::int64_t>(master->RarityId()) : 0;
        case Key::Level:
            return owned ? owned->Level() : 0;
        case Key::Plus:
            return owned ? owned->AdditionalPoint() : 0;
        case Key::Cost:
            return master ? master->SortieCost() : 0;
        case Key::Attack:
            return master ? master->GetReinforcedAttack() : 0;
        case Key::Hp:
            return master ? master->GetReinforcedHp() : 0;
        case Key::Range: {
            auto admin = master ? master->MasterAdminCharacterEntity() : nullptr;
            return admin ? admin->Range() : 0;
        }
    }
    return 0;
}

UnitRecommend::Pool UnitRecommend::Candidates(const Pool& pool, const Pick& pick) {
    Pool candidates;
    for (const Row& row : pool) {
        // Rows dropped here are the reason the comparators below can dereference without a check.
        if (!row || !row->MasterCharacter()) continue;
        const std::int32_t cost = CostOf(row);
        if (cost >= pick.minCost && cost <= pick.maxCost) candidates.push_back(row);
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Row& a, const Row& b) { return CostOf(a) < CostOf(b); });
    // Each stable pass keeps the previous order among equals, so the last step dominates. With A
    // (rarity 5, level 10), B (5, 40) and C (4, 80), sorting by Level gives C, B, A, and then by
    // Rarity B, A, C.
    for (Key key : pick.steps)
        std::stable_sort(candidates.begin(), candidates.end(), [key](const Row& a, const Row& b) {
            return KeyOf(*a, key) > KeyOf(*b, key);
        });
    return candidates;
}

namespace {

UnitRecommend::Row TakeFirst(UnitRecommend::Pool& pool, const UnitRecommend::Pool& candidates) {
    if (candidates.empty()) return nullptr;
    UnitRecommend::Row pick = candidates.front();
    const std::int64_t category = pick->MasterCharacterCategoryId();
    // Null rows are swept out as well. The pick is a separate shared_ptr, so it survives the
    // erase.
    std::erase_if(pool, [&](const UnitRecommend::Row& row) {
        return !row || row == pick ||
               (row->MasterCharacter() && row->MasterCharacterCategoryId() == category);
    });
    return pick;
}

}  // namespace

UnitRecommend::Row UnitRecommend::Take(Pool& pool, const Pick& pick) {
    return TakeFirst(pool, Candidates(pool, pick));
}

UnitRecommend::Row UnitRecommend::TakeLowestId(Pool& pool) {
    // No steps and the widest band: everything costing at least 1 qualifies, and the id sort below
    // sets the order.
    Pool candidates = Candidates(pool, Pick{1, INT32_MAX, {}});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Row& a, const Row& b) { return MasterIdOf(a) < MasterIdOf(b); });
    return TakeFirst(pool, candidates);
}

// The pools are taken by value, so the caller's vectors keep their rows. With just three units of
// cost 100 in different categories, the best two get slots 0 and 1, the third fills slot 2 through
// the fallback, and slots 3 and 4 stay null.
UnitRecommend::Proposal UnitRecommend::Build(Pool units, Pool familiars) {
    Proposal proposal(10);
    proposal[0] = Take(units, kUnit12);
    proposal[1] = Take(units, kUnit12);
    proposal[2] = Take(units, kUnit34);
    proposal[3] = Take(units, kUnit34);
    proposal[4] = Take(units, kUnit05);
    FillEmpty(proposal, 0, 5, units);
    proposal[5] = Take(familiars, kFamiliar67);
    proposal[6] = Take(familiars, kFamiliar67);
    proposal[7] = Take(familiars, kFamiliar89);
    proposal[8] = Take(familiars, kFamiliar89);
    proposal[9] = Take(familiars, kFamiliar10);
    FillEmpty(proposal, 5, 10, familiars);
    return proposal;
}

UnitRecommend::Proposal UnitRecommend::Build() {
    // A missing list counts as an empty pool, and its five slots then come back null.
    return Build(UserCharacterGroupRepository::FindAllUnit().value_or(Pool{}),
                 UserCharacterGroupRepository::FindAllFamiliarAndArtifact().value_or(Pool{}));
}

}  // namespace Tarvik
