// Says what a spawn entry produces: one of several weighted functions returning requests.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/battle/Soldier.h"
#include "framework/random/IRandom.h"

namespace Vornex {

// A prepared soldier with the local position and scale at which it enters the field.
class SoldierRequest {
public:
    SoldierRequest() = default;
    SoldierRequest(Soldier* soldier, engine::Vector3 localPosition, engine::Vector3 localScale);
    // Null once the soldier was destroyed.
    Soldier* GetSoldier() const { return soldier.Get(); }
    void SetSoldier(Soldier* value) { soldier = value; }
    engine::Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(engine::Vector3 v) { localPosition = v; }
    engine::Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(engine::Vector3 v) { localScale = v; }

private:
    engine::Ref<Soldier> soldier;
    engine::Vector3 localPosition;
    engine::Vector3 localScale = engine::Vector3::One();
};

class SoldierDispatcher {
public:
    using Func = std::function<std::vector<SoldierRequest>()>;
    struct DispatchData {
        Func DispatchFunc;
        int Weight = 0;
    };

    void AddDispatchData(Func dispatchFunc, int weight);
    // One function's requests, chosen by weight with the battle's random source: none gives
    // an empty list, one is run whatever its weight. A total weight of 0 or less draws
    // nothing and walks the weights from 0.
    std::vector<SoldierRequest> Dispatch(IRandom& random);
    int TotalWeight() const { return totalWeight; }
    std::size_t Count() const { return dataList.size(); }

private:
    std::vector<DispatchData> dataList;
    int totalWeight = 0;
};

}  // namespace Vornex
