#include "framework/trigger/ObservableSingleLongDownTrigger.h"

#include <algorithm>
#include <memory>

#include "engine/rx/Rx.h"
#include "framework/trigger/ComponentFrames.h"

namespace Vornex {

engine::rx::Observable<engine::rx::Unit>
ObservableSingleLongDownTrigger::OnSingleLongDownAsObservable(int repeatStartFrame,
                                                              int repeatSpanFrame) {
    using engine::rx::Unit;
    engine::rx::Observable<Unit> down = Ensure(onPointerDownSubject);
    engine::rx::Observable<Unit> up = Ensure(onPointerUpSubject);
    const int span = std::max(1, repeatSpanFrame);
    // Repeats count this trigger's own frames: none while it is disabled, none once it is gone.
    engine::Ref<ObservableSingleLongDownTrigger> self(this);
    auto repeats = down.SelectMany([self, up, repeatStartFrame, span](const Unit&) {
        auto ticks = std::make_shared<int>(0);
        return ComponentFrames::EveryUpdate(self.Get())
            .Where([ticks, repeatStartFrame, span](std::int64_t) {
                int k = ++*ticks;
                return k >= repeatStartFrame && (k - repeatStartFrame) % span == 0;
            })
            .AsUnitObservable()
            .TakeUntil(up);
    });
    return down.Merge(repeats).Share();
}

}  // namespace Vornex
