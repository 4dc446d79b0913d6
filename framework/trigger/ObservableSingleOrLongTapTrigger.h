// Single-or-long trigger on a node: each tap resolves as a single tap or, held, a long tap.
#pragma once

#include <optional>

#include "engine/rx/Observable.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableSingleOrLongTapTrigger : public TapTriggerBase,
                                         public engine::IPointerDownHandler,
                                         public engine::IPointerUpHandler,
                                         public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ObservableSingleOrLongTapTrigger)
public:
    enum class TapType { None = 0, Single = 1, Long = 2 };
    using Result = engine::Ref<ObservableSingleOrLongTapTrigger>;

    ObservableSingleOrLongTapTrigger() = default;
    ObservableSingleOrLongTapTrigger(const ObservableSingleOrLongTapTrigger& o)
        : TapTriggerBase(o), intervalTime(o.intervalTime) {}

    float intervalTime = 1;

    // Reports the trigger itself once per resolved tap; read IsSingleTap or IsLongTap.
    engine::rx::Observable<Result> OnSingleOrLongTapAsObservable(float intervalTime) {
        this->intervalTime = intervalTime;
        return Ensure(onSingleOrLongTap);
    }
    bool IsSingleTap() const { return tapType == TapType::Single; }
    bool IsLongTap() const { return tapType == TapType::Long; }
    TapType GetTapType() const { return tapType; }

    void OnPointerDown(engine::PointerEventData&) override {
        if (MultiTouch()) return;
        isLongTap = false;  // a long press that ended without a click must not eat this one
        raiseTime = Now() + intervalTime;
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (!MultiTouch()) raiseTime.reset();
    }
    // The click that ends a long press is not a second, single tap.
    void OnPointerClick(engine::PointerEventData&) override {
        if (MultiTouch() || !onSingleOrLongTap) return;
        if (isLongTap) {
            isLongTap = false;
            return;
        }
        tapType = TapType::Single;
        onSingleOrLongTap->OnNext(Result(this));
    }

protected:
    void Update() override {
        if (!raiseTime || *raiseTime > Now() + kTimeEpsilon) return;
        raiseTime.reset();
        if (!onSingleOrLongTap) return;
        isLongTap = true;
        tapType = TapType::Long;
        onSingleOrLongTap->OnNext(Result(this));
    }
    void RaiseOnCompletedOnDestroy() override { Complete(onSingleOrLongTap); }

private:
    std::unique_ptr<engine::rx::Subject<Result>> onSingleOrLongTap;
    std::optional<double> raiseTime;
    bool isLongTap = false;
    TapType tapType = TapType::None;
};

}  // namespace Vornex
