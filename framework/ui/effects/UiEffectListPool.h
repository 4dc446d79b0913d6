// Per-element-type pool of lists, so mesh rebuilds do not allocate a vertex list each time.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/VertexHelper.h"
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

// Reads the helper's triangle stream into a pooled list, lets `modify` change it in place,
// and writes it back as the new mesh.
template <class F>
void ModifyVertexStream(engine::VertexHelper& vh, F&& modify) {
    auto list = UiEffectListPool<engine::UIVertex>::Get();
    vh.GetUIVertexStream(*list);
    modify(*list);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*list);
    UiEffectListPool<engine::UIVertex>::Release(std::move(list));
}

}  // namespace Vornex::UI
