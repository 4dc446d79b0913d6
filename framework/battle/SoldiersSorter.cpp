#include "framework/battle/SoldiersSorter.h"

#include <utility>

#include "framework/battle/Soldier.h"

namespace Vornex {

void SoldiersSorter::SortForLocalPositionX(std::span<Soldier*> soldiers) {
    const int count = static_cast<int>(soldiers.size());
    int gap = count * 10 / 13;
    while (true) {
        int swaps = 0;
        for (int i = 0; i + gap < count; ++i) {
            if (soldiers[i + gap]->FrontX() < soldiers[i]->FrontX()) {
                std::swap(soldiers[i], soldiers[i + gap]);
                ++swaps;
            }
        }
        if (gap != 1) {
            gap = gap * 10 / 13;
            if (gap < 1) return;  // only for fewer than two soldiers
        } else if (swaps == 0) {
            return;
        }
    }
}

}  // namespace Vornex
