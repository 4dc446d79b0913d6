// Reports the 3D scene node a released pointer's ray from the main camera hits.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObservableTriggerBase.h"
#include "engine/rx/Subject.h"

namespace Vornex {

class ObservableTouchSceneNodeTrigger : public engine::rx::ObservableTriggerBase {
    ENGINE_COMPONENT(ObservableTouchSceneNodeTrigger)
public:
    ObservableTouchSceneNodeTrigger() = default;
    ObservableTouchSceneNodeTrigger(const ObservableTouchSceneNodeTrigger& o)
        : ObservableTriggerBase(o) {}

    // Whatever node is hit, not only this one; completes when the trigger is destroyed.
    engine::rx::Observable<engine::Ref<engine::Node>> OnTouchSceneNodeAsObservable();

protected:
    // Throws when there is no main camera to cast from.
    void Update() override;
    void RaiseOnCompletedOnDestroy() override;

private:
    std::unique_ptr<engine::rx::Subject<engine::Ref<engine::Node>>> onTouchSceneNode;
    bool enable = true;  // off only while reporting
};

}  // namespace Vornex
