// The auto-formation's proposal: ten owned groups picked from the whole collection by cost
// band and a fixed order of preference, one character of a category at most per pool.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Tarvik {

class UserCharacterGroupEntity;

class UnitRecommend {
public:
    using Row = std::shared_ptr<UserCharacterGroupEntity>;
    using Pool = std::vector<Row>;
    // Index = slot position 0 to 9; an entry may be null.
    using Proposal = std::vector<Row>;

    enum class Key { Rarity, Level, Plus, Cost, Attack, Hp, Range };
    struct Pick {
        std::int32_t minCost;
        std::int32_t maxCost;    // both bounds included
        std::vector<Key> steps;  // applied in order: the last is the primary key
    };
    static const Pick kUnit12, kUnit34, kUnit05, kFamiliar67, kFamiliar89, kFamiliar10;

    // The proposal from the owned units and familiars and artifacts, as the tables stand.
    static Proposal Build();
    // The proposal from these pools (each in table order).
    static Proposal Build(Pool units, Pool familiars);

    // The band's members ordered by cost ascending, then by each step in turn (stable).
    static Pool Candidates(const Pool& pool, const Pick& pick);
    // The first candidate; it and every member of its category leave the pool.
    static Row Take(Pool& pool, const Pick& pick);
    // The fallback: the lowest master character id of any cost.
    static Row TakeLowestId(Pool& pool);
    static std::int64_t KeyOf(const UserCharacterGroupEntity& row, Key key);
};

}  // namespace Tarvik
