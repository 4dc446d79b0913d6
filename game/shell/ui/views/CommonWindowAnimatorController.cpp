/*
 * Ties a window's open and close animations to the presenter's appear and disappear steps. The
 * public methods hand a reference to this object to static coroutines, which test it again after a
 * wait because the window may be gone by then. Both directions end in PlayAndWait, differing in
 * the state and in whether the node is activated.
 */
#include "game/shell/ui/views/CommonWindowAnimatorController.h"

#include <memory>
#include <stdexcept>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "framework/anim/WaitForAnimation.h"

namespace Tarvik {

engine::Task CommonWindowAnimatorController::ViewWillAppear() {
    return Appear(engine::Ref<CommonWindowAnimatorController>(this));
}

engine::Task CommonWindowAnimatorController::ViewWillDisappear() {
    return Disappear(engine::Ref<CommonWindowAnimatorController>(this));
}

engine::Task CommonWindowAnimatorController::WaitForOpenWindow() {
    return PlayAndWait(engine::Ref<CommonWindowAnimatorController>(this), kOpenState, true);
}

engine::Task CommonWindowAnimatorController::WaitForCloseWindow() {
    return PlayAndWait(engine::Ref<CommonWindowAnimatorController>(this), kCloseState, false);
}

// The animation runs on the component found on the node, but the completion action is read from
// self, and only after the wait.
engine::Task CommonWindowAnimatorController::Appear(
    engine::Ref<CommonWindowAnimatorController> self) {
    if (!self) co_return;
    engine::Ref<CommonWindowAnimatorController> window =
        self->GetComponent<CommonWindowAnimatorController>();
    if (!window) co_return;
    co_await window->WaitForOpenWindow();
    // The action is this presenter's own: the pop-up sets it on the component it holds.
    if (self && self->onOpenAnimationComplete) self->onOpenAnimationComplete();
}

engine::Task CommonWindowAnimatorController::Disappear(
    engine::Ref<CommonWindowAnimatorController> self) {
    if (!self) co_return;
    engine::Ref<CommonWindowAnimatorController> window =
        self->GetComponent<CommonWindowAnimatorController>();
    if (!window) co_return;
    co_await window->WaitForCloseWindow();
}

engine::Task CommonWindowAnimatorController::PlayAndWait(
    engine::Ref<CommonWindowAnimatorController> self, const char* state, bool activate) {
    if (!self) co_return;
    engine::Ref<engine::Animator> animator = self->animator;
    // A layout cannot hold the reference: the animator on the window's own node is the one.
    if (!animator) animator = engine::Ref<engine::Animator>(self->GetComponent<engine::Animator>());
    if (!animator)
        throw std::logic_error("CommonWindowAnimatorController on '" + self->GetNode()->Name() +
                               "' has no animator");
    // Opening activates the node before Play, so a hidden window is active when its state starts.
    // Closing passes false and leaves the node as it is.
    if (activate) self->GetNode()->SetActive(true);
    animator->Play(state);
    // The frame in between lets the animator take up the new state before the wait on it is built.
    co_await engine::NextFrame();
    // The animator may have been destroyed during that frame; the task then ends quietly.
    if (!animator) co_return;
    auto ended = std::make_shared<Vornex::WaitForAnimation>(animator.Get(), 0);
    co_await engine::WaitFor(ended);
}

}  // namespace Tarvik
