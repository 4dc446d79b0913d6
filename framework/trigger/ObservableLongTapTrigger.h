// Long-tap trigger on a node: one report intervalTime seconds (real time) into a hold.
#pragma once

#include <optional>

#include "engine/rx/Observable.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableLongTapTrigger : public TapTriggerBase,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
    ENGINE_COMPONENT(ObservableLongTapTrigger)
public:
    ObservableLongTapTrigger() = default;
    ObservableLongTapTrigger(const ObservableLongTapTrigger& o)
        : TapTriggerBase(o), intervalTime(o.intervalTime) {}

    float intervalTime = 1;

    // The interval applies to every user of this node's trigger from now on.
    engine::rx::Observable<TapNode> OnLongTapAsObservable(float intervalTime) {
        this->intervalTime = intervalTime;
        return Ensure(onLongTap);
    }
    void ForceOnNext(int clickCount = 1) {
        if (!onLongTap) return;
        for (int i = 0; i < clickCount; ++i) onLongTap->OnNext(Self());
    }

    // Moving off the node does not cancel the hold; only the release does.
    void OnPointerDown(engine::PointerEventData&) override { raiseTime = Now() + intervalTime; }
    void OnPointerUp(engine::PointerEventData&) override { raiseTime.reset(); }

protected:
    void Update() override {
        if (!raiseTime || *raiseTime > Now() + kTimeEpsilon) return;
        raiseTime.reset();
        if (onLongTap) onLongTap->OnNext(Self());
    }
    void RaiseOnCompletedOnDestroy() override { Complete(onLongTap); }

private:
    std::unique_ptr<engine::rx::Subject<TapNode>> onLongTap;
    std::optional<double> raiseTime;
};

}  // namespace Vornex
