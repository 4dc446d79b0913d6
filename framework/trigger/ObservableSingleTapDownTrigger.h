// Press trigger on a node: presses as a stream.
#pragma once

#include "engine/rx/Observable.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableSingleTapDownTrigger : public TapTriggerBase, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(ObservableSingleTapDownTrigger)
public:
    ObservableSingleTapDownTrigger() = default;
    ObservableSingleTapDownTrigger(const ObservableSingleTapDownTrigger& o) : TapTriggerBase(o) {}

    engine::rx::Observable<TapNode> OnSingleTapDownAsObservable() {
        return Ensure(onSingleTapDownSubject);
    }
    void OnPointerDown(engine::PointerEventData&) override {
        if (!MultiTouch() && onSingleTapDownSubject) onSingleTapDownSubject->OnNext(Self());
    }

protected:
    void RaiseOnCompletedOnDestroy() override { Complete(onSingleTapDownSubject); }

private:
    std::unique_ptr<engine::rx::Subject<TapNode>> onSingleTapDownSubject;
};

}  // namespace Vornex
