#include "framework/battle/SortedFronts.h"

#include <algorithm>
#include <cmath>

#include "framework/battle/Soldier.h"

namespace Vornex {

bool SortedFronts::SameAsLast(const std::vector<Soldier*>& soldiers) const {
    if (!comparable || input.size() != soldiers.size() ||
        !std::equal(input.begin(), input.end(), soldiers.begin()))
        return false;
    // Neighbours in the kept order that were tied must still be tied, the others still
    // strictly ascending: then every pair compares as before. A NaN fails both tests.
    for (std::size_t k = 1; k < order.size(); ++k) {
        const float a = fronts[order[k - 1]];
        const float b = fronts[order[k]];
        if (tiedUp[k] ? !(a == b) : !(a < b)) return false;
    }
    return true;
}

bool SortedFronts::StillSorted(const std::vector<Soldier*>& sorted) const {
    if (!comparable || order.size() != sorted.size()) return false;
    float a = sorted.empty() ? 0 : sorted[0]->FrontX();
    for (std::size_t k = 1; k < sorted.size(); ++k) {
        const float b = sorted[k]->FrontX();
        if (tiedUp[k] ? !(a == b) : !(a < b)) return false;
        a = b;
    }
    return true;
}

void SortedFronts::Sort(std::vector<Soldier*>& soldiers) {
    const std::size_t n = soldiers.size();
    reused = false;
    if (n < 2) return;
    fronts.resize(n);
    for (std::size_t i = 0; i < n; ++i) fronts[i] = soldiers[i]->FrontX();
    if (SameAsLast(soldiers)) {
        reused = true;
    } else {
        keyed.clear();
        for (std::size_t i = 0; i < n; ++i)
            keyed.emplace_back(fronts[i], static_cast<std::uint32_t>(i));
        SoldiersSorter::SortKeyed(keyed);
        input.assign(soldiers.begin(), soldiers.end());
        order.resize(n);
        tiedUp.assign(n, 0);
        comparable = true;
        for (std::size_t k = 0; k < n; ++k) {
            order[k] = keyed[k].second;
            // NaN compares false with everything: such an order says nothing of the next one.
            comparable = comparable && !std::isnan(keyed[k].first);
            if (k > 0) tiedUp[k] = keyed[k - 1].first == keyed[k].first;
        }
    }
    for (std::size_t k = 0; k < n; ++k) soldiers[k] = input[order[k]];
}

}  // namespace Vornex
