// Double-tap trigger on a node: exactly two clicks within 500 ms of the first make one report.
#pragma once

#include <optional>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Rx.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableDoubleTapTrigger : public TapTriggerBase, public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ObservableDoubleTapTrigger)
public:
    ObservableDoubleTapTrigger() = default;
    ObservableDoubleTapTrigger(const ObservableDoubleTapTrigger& o) : TapTriggerBase(o) {}

    int tapTermMillsecond = 500;
    int tapCount = 2;

    // Reported when the window a first click opened closes, if it collected exactly tapCount.
    engine::rx::Observable<TapNode> OnDoubleTapAsObservable() {
        Ensure(onDoubleTap);
        return Ensure(onDoubleTapObservable);
    }
    // Synthetic clicks into the detector, only when someone asked for the stream.
    void ForceOnNext(int clickCount = 1) {
        for (int i = 0; i < clickCount; ++i) Click();
    }
    // Counts with any number of fingers on the screen.
    void OnPointerClick(engine::PointerEventData&) override { Click(); }

protected:
    void RaiseOnCompletedOnDestroy() override {
        windowTimer.Dispose();
        Complete(onDoubleTap);
        Complete(onDoubleTapObservable);
    }

private:
    void Click() {
        if (!onDoubleTap) return;
        CloseWindowIfOver();
        onDoubleTap->OnNext(Self());
        if (!windowStart) {
            windowStart = Now();
            collected = 0;
            // On a real-time timer, not the per-frame step: a window closes on time even while
            // the trigger is switched off, rather than reporting late once it is back on.
            engine::Ref<ObservableDoubleTapTrigger> self(this);
            windowTimer.Dispose();
            windowTimer = engine::rx::Timer(tapTermMillsecond / 1000.0, engine::rx::TimeClock::Real)
                              .Subscribe([self](const std::int64_t&) {
                                  if (ObservableDoubleTapTrigger* t = self.Get())
                                      t->CloseWindowIfOver();
                              });
        }
        ++collected;
    }
    void CloseWindowIfOver() {
        if (!windowStart || Now() + kTimeEpsilon < *windowStart + tapTermMillsecond / 1000.0)
            return;
        windowStart.reset();
        if (collected == tapCount && onDoubleTapObservable) onDoubleTapObservable->OnNext(Self());
        collected = 0;
    }

    std::unique_ptr<engine::rx::Subject<TapNode>> onDoubleTap;
    // The derived double-tap stream, fed when a window closes.
    std::unique_ptr<engine::rx::Subject<TapNode>> onDoubleTapObservable;
    std::optional<double> windowStart;
    engine::rx::Disposable windowTimer;
    int collected = 0;
};

}  // namespace Vornex
