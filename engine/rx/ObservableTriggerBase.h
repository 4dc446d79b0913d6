// Base of the components that turn engine callbacks into streams; ends them on destruction.
#pragma once

#include "engine/core/Component.h"

namespace engine::rx {

class ObservableTriggerBase : public Component {
protected:
    // Completes the trigger's stream sources so pending first-event waits end.
    virtual void RaiseOnCompletedOnDestroy() = 0;
    void OnDestroy() override;

private:
    bool raised_ = false;
};

}  // namespace engine::rx
