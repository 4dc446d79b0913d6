// Orders soldiers by front position with the comb sort whose tie order the battle relies on.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace Vornex {

class Soldier;

class SoldiersSorter {
public:
    // A front and the place it came from.
    using Keyed = std::pair<float, std::uint32_t>;

    SoldiersSorter() = delete;
    // Comb sort in place, ascending front; not stable: equal fronts keep whatever order the
    // passes leave them in, which depends on the order before sorting.
    static void SortForLocalPositionX(std::span<Soldier*> soldiers);
    // The same passes over fronts read once: they make the same swaps, so ties come out as
    // the soldiers' own sort leaves them.
    static void SortKeyed(std::span<Keyed> keyed);
};

}  // namespace Vornex
