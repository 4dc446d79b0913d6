// Orders soldiers by front position with the comb sort whose tie order the battle relies on.
#pragma once

#include <span>

namespace Vornex {

class Soldier;

class SoldiersSorter {
public:
    SoldiersSorter() = delete;
    // Comb sort in place, ascending front; not stable: equal fronts keep whatever order the
    // passes leave them in, which depends on the order before sorting.
    static void SortForLocalPositionX(std::span<Soldier*> soldiers);
};

}  // namespace Vornex
