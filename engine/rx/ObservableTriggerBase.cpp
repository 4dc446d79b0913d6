/*
 * Ends a trigger's streams once, however often OnDestroy is called.
 */
#include "engine/rx/ObservableTriggerBase.h"

namespace engine::rx {

void ObservableTriggerBase::OnDestroy() {
    if (raised_) return;
    raised_ = true;
    RaiseOnCompletedOnDestroy();
}

}  // namespace engine::rx
