// Press-and-hold trigger on a node: an event at the press, then repeats every few frames.
#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableSingleLongDownTrigger : public TapTriggerBase,
                                        public engine::IPointerDownHandler,
                                        public engine::IPointerUpHandler {
    ENGINE_COMPONENT(ObservableSingleLongDownTrigger)
public:
    ObservableSingleLongDownTrigger() = default;
    ObservableSingleLongDownTrigger(const ObservableSingleLongDownTrigger& o) : TapTriggerBase(o) {}

    // One event at each press, then from repeatStartFrame frames after it one every
    // repeatSpanFrame frames, until the release. A new shared stream on each call.
    engine::rx::Observable<engine::rx::Unit> OnSingleLongDownAsObservable(int repeatStartFrame,
                                                                          int repeatSpanFrame);

    void OnPointerDown(engine::PointerEventData&) override {
        if (!MultiTouch() && onPointerDownSubject) onPointerDownSubject->OnNext({});
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (!MultiTouch() && onPointerUpSubject) onPointerUpSubject->OnNext({});
    }

protected:
    void RaiseOnCompletedOnDestroy() override {
        Complete(onPointerDownSubject);
        Complete(onPointerUpSubject);
    }

private:
    std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> onPointerDownSubject;
    std::unique_ptr<engine::rx::Subject<engine::rx::Unit>> onPointerUpSubject;
};

}  // namespace Vornex
