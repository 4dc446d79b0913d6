#include "framework/battle/SoldiersSorter.h"

#include <vector>

#include "framework/battle/Soldier.h"

namespace Vornex {

void SoldiersSorter::SortKeyed(std::span<Keyed> keyed) {
    const int count = static_cast<int>(keyed.size());
    int gap = count * 10 / 13;
    while (true) {
        int swaps = 0;
        for (int i = 0; i + gap < count; ++i) {
            if (keyed[i + gap].first < keyed[i].first) {
                std::swap(keyed[i], keyed[i + gap]);
                ++swaps;
            }
        }
        if (gap != 1) {
            gap = gap * 10 / 13;
            if (gap < 1) break;  // only for fewer than two soldiers
        } else if (swaps == 0) {
            break;
        }
    }
}

void SoldiersSorter::SortForLocalPositionX(std::span<Soldier*> soldiers) {
    // The passes compare fronts read once into a list of their own: reading them through each
    // soldier on every comparison costs a crowd's step more than the sort.
    thread_local std::vector<Keyed> keyed;
    thread_local std::vector<Soldier*> original;
    keyed.clear();
    original.assign(soldiers.begin(), soldiers.end());
    for (std::size_t i = 0; i < soldiers.size(); ++i)
        keyed.emplace_back(soldiers[i]->FrontX(), static_cast<std::uint32_t>(i));
    SortKeyed(keyed);
    for (std::size_t k = 0; k < soldiers.size(); ++k) soldiers[k] = original[keyed[k].second];
}

}  // namespace Vornex
