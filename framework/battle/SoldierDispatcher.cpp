/*
 * Picks one of the registered functions at random in proportion to its weight and returns the
 * soldier requests it produces.
 */
#include "framework/battle/SoldierDispatcher.h"

#include "framework/battle/Soldier.h"

namespace Vornex {

SoldierRequest::SoldierRequest(Soldier* soldier, engine::Vector3 localPosition,
                               engine::Vector3 localScale)
    : soldier(soldier), localPosition(localPosition), localScale(localScale) {}

void SoldierDispatcher::AddDispatchData(Func dispatchFunc, int weight) {
    dataList.push_back(DispatchData{std::move(dispatchFunc), weight});
    totalWeight += weight;
}

std::vector<SoldierRequest> SoldierDispatcher::Dispatch(IRandom& random) {
    if (dataList.empty()) return {};
    if (dataList.size() == 1)
        return dataList.front().DispatchFunc ? dataList.front().DispatchFunc()
                                             : std::vector<SoldierRequest>{};
    // The random range is empty for a total of 0 or less; drawing there would throw.
    int r = totalWeight > 0 ? random.Next(0, totalWeight) : 0;
    for (auto& data : dataList) {
        // With weights 3 and 1, r is drawn from 0 to 3: 0 to 2 fall below zero at the first entry,
        // 3 drops to 0 there and to -1 at the second.
        r -= data.Weight;
        if (r < 0) return data.DispatchFunc ? data.DispatchFunc() : std::vector<SoldierRequest>{};
    }
    // Reached when no weight takes r below zero, as when all are 0.
    return {};
}

}  // namespace Vornex
