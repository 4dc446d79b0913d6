// One target list's order by front, kept from step to step so a field that barely changed is
// not sorted again.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/battle/SoldiersSorter.h"

namespace Vornex {

class Soldier;

// The comb sort's swaps depend only on which fronts compare less than which. When the same
// soldiers come in the same order and every pair of their fronts compares as it did last
// time, the passes would make the same swaps, so the order they left is reused as it stands;
// ties therefore come out exactly as a fresh sort leaves them.
class SortedFronts {
public:
    // Ascending front, as SoldiersSorter::SortForLocalPositionX orders it.
    void Sort(std::vector<Soldier*>& soldiers);
    // Whether the last Sort reused the order it kept.
    bool Reused() const { return reused; }
    // Whether the list the last Sort left, unchanged since, would come out of a Sort of the
    // same input as it stands: every pair of its fronts compares as it did then.
    bool StillSorted(const std::vector<Soldier*>& sorted) const;

private:
    bool SameAsLast(const std::vector<Soldier*>& soldiers) const;

    std::vector<Soldier*> input;       // the last sort's soldiers, as they came
    std::vector<std::uint32_t> order;  // places in input, by ascending front
    std::vector<std::uint8_t> tiedUp;  // order[k]'s front equals order[k - 1]'s
    std::vector<float> fronts;         // this sort's fronts, by place in the input
    std::vector<SoldiersSorter::Keyed> keyed;
    bool comparable = false;  // no NaN among the kept fronts
    bool reused = false;
};

}  // namespace Vornex
