// Release trigger on a node: releases as a stream.
#pragma once

#include "engine/rx/Observable.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableSingleTapUpTrigger : public TapTriggerBase, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(ObservableSingleTapUpTrigger)
public:
    ObservableSingleTapUpTrigger() = default;
    ObservableSingleTapUpTrigger(const ObservableSingleTapUpTrigger& o) : TapTriggerBase(o) {}

    engine::rx::Observable<TapNode> OnSingleTapUpAsObservable() {
        return Ensure(onSingleTapUpSubject);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (!MultiTouch() && onSingleTapUpSubject) onSingleTapUpSubject->OnNext(Self());
    }

protected:
    void RaiseOnCompletedOnDestroy() override { Complete(onSingleTapUpSubject); }

private:
    std::unique_ptr<engine::rx::Subject<TapNode>> onSingleTapUpSubject;
};

}  // namespace Vornex
