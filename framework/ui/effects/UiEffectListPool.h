// Per-element-type pool of lists, so mesh rebuilds do not allocate a vertex list each time.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/effects/UiEffectObjectPool.h"

namespace Vornex::UI {

template <class T>
class UiEffectListPool {
public:
    using List = std::vector<T>;

    static std::unique_ptr<List> Get() { return Pool().Get(); }
    // The list comes back empty.
    static void Release(std::unique_ptr<List> list) { Pool().Release(std::move(list)); }
    static UiEffectObjectPool<List>& Pool() {
        // Mesh rebuilds run on the main thread only.
        static UiEffectObjectPool<List> pool({}, [](List& list) { list.clear(); });
        return pool;
    }
};

}  // namespace Vornex::UI
