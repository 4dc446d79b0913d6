// Click trigger on a node: clicks as a stream, with press and release actions.
#pragma once

#include <functional>
#include <vector>

#include "engine/rx/Observable.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/trigger/TapTriggerBase.h"

namespace Vornex {

class ObservableSingleTapTrigger : public TapTriggerBase,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::IPointerClickHandler {
    ENGINE_COMPONENT(ObservableSingleTapTrigger)
public:
    using Action = std::function<void(engine::Node*)>;

    ObservableSingleTapTrigger() = default;
    ObservableSingleTapTrigger(const ObservableSingleTapTrigger& o) : TapTriggerBase(o) {}

    engine::rx::Observable<TapNode> OnSingleTapAsObservable() { return Ensure(onSingleTap); }
    // Appends each non-null action to the press or release action; they stay until destroyed.
    engine::rx::Observable<TapNode> OnSingleTapAsObservable(Action onTapDown, Action onTapUp) {
        if (onTapDown) this->onTapDown.push_back(std::move(onTapDown));
        if (onTapUp) this->onTapUp.push_back(std::move(onTapUp));
        return OnSingleTapAsObservable();
    }
    // Synthetic clicks, only when someone asked for the stream.
    void ForceOnNext(int clickCount = 1) {
        if (!onSingleTap) return;
        for (int i = 0; i < clickCount; ++i) onSingleTap->OnNext(Self());
    }

    void OnPointerDown(engine::PointerEventData&) override { Run(onTapDown); }
    void OnPointerUp(engine::PointerEventData&) override { Run(onTapUp); }
    void OnPointerClick(engine::PointerEventData&) override {
        if (MultiTouch() || !onSingleTap) return;
        onSingleTap->OnNext(Self());
    }

protected:
    void RaiseOnCompletedOnDestroy() override {
        Complete(onSingleTap);
        onTapDown.clear();
        onTapUp.clear();
    }

private:
    void Run(const std::vector<Action>& actions) {
        if (MultiTouch()) return;
        std::vector<Action> copy = actions;  // an action may add more
        for (auto& a : copy) a(GetNode());
    }

    std::unique_ptr<engine::rx::Subject<TapNode>> onSingleTap;
    std::vector<Action> onTapDown;
    std::vector<Action> onTapUp;
};

}  // namespace Vornex
