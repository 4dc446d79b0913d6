// A wait that lasts while an animator layer plays the state it was in when the wait was made.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Vornex {

// Start a state, yield one frame so the animator has switched, then
// co_await engine::WaitFor(std::make_shared<WaitForAnimation>(animator)).
class WaitForAnimation : public engine::KeepWaiting {
public:
    // Records the full-path hash of the layer's current state. Throws for a null animator or a
    // layer it does not have.
    explicit WaitForAnimation(engine::Animator* animator, int layerNo = 0);

    void Init(engine::Animator* animator, int layerNo, int hash);

    // True while the layer is still in the recorded state and has not played it through once.
    // An animator destroyed meanwhile ends the wait.
    bool keepWaiting() override;

private:
    engine::Ref<engine::Animator> animator;
    int lastStateHash = 0;
    int layerNo = 0;
};

}  // namespace Vornex
