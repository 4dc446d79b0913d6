#include "framework/trigger/ComponentFrames.h"

#include "engine/core/Ref.h"
#include "engine/rx/ObservableDestroyTrigger.h"
#include "engine/rx/Rx.h"

namespace Vornex {

engine::rx::Observable<std::int64_t> ComponentFrames::EveryUpdate(engine::Component* component) {
    namespace rx = engine::rx;
    if (!component || component->IsDestroyed()) return rx::Empty<std::int64_t>();
    engine::Ref<engine::Component> ref(component);
    rx::Observable<std::int64_t> frames = rx::EveryUpdate(component->GetNode());
    auto gone = frames.Where([ref](std::int64_t) { return !ref; });
    // The node's end is told at once, also when its runtime is torn down and no frame follows:
    // a stream left waiting for a frame would keep its shared parts alive for good.
    return frames.Where([ref](std::int64_t) { return ref && ref->IsActiveAndEnabled(); })
        .TakeUntil(gone)
        .TakeUntil(rx::OnDestroyAsObservable(component->GetNode()));
}

}  // namespace Vornex
