#include "framework/battle/SoldiersSorter.h"

#include <utility>
#include <vector>

#include "framework/battle/Soldier.h"

namespace Vornex {

void SoldiersSorter::SortForLocalPositionX(std::span<Soldier*> soldiers) {
    const int count = static_cast<int>(soldiers.size());
    // The passes compare fronts read once into a list of their own: reading them through each
    // soldier on every comparison costs a crowd's step more than the sort. The same swaps are
    // made, so ties come out as before.
    thread_local std::vector<std::pair<float, Soldier*>> keyed;
    keyed.clear();
    keyed.reserve(soldiers.size());
    for (Soldier* s : soldiers) keyed.emplace_back(s->FrontX(), s);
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
    for (int i = 0; i < count; ++i) soldiers[i] = keyed[i].second;
}

}  // namespace Vornex
