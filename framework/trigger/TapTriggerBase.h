// Shared parts of the tap trigger components: the multi-touch rule and lazily made sources.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "engine/rx/ObservableTriggerBase.h"
#include "engine/rx/Subject.h"

namespace Vornex {

// What every tap stream reports: the trigger's node (null when it ended without a tap).
using TapNode = engine::Ref<engine::Node>;

class TapTriggerBase : public engine::rx::ObservableTriggerBase {
public:
    TapTriggerBase() = default;
    // A copy made by Instantiate starts with no sources or listeners of its own.
    TapTriggerBase(const TapTriggerBase& other) : ObservableTriggerBase(other) {}

protected:
    // Taps with more than one finger on the screen are not taps on a button.
    static bool MultiTouch() { return engine::Input::TouchCount() > 1; }
    static double Now() { return engine::Time::RealtimeSinceStartup(); }
    // Absorbs the rounding of summed frame steps so a hold of exactly the interval counts.
    static constexpr double kTimeEpsilon = 1e-9;

    template <class T>
    static engine::rx::Subject<T>& Ensure(std::unique_ptr<engine::rx::Subject<T>>& source) {
        if (!source) source = std::make_unique<engine::rx::Subject<T>>();
        return *source;
    }
    template <class T>
    static void Complete(const std::unique_ptr<engine::rx::Subject<T>>& source) {
        if (source) source->OnCompleted();
    }
    TapNode Self() const { return TapNode(GetNode()); }
};

}  // namespace Vornex
