// The shared open and close animation of pop-up windows, run within the pop-up's lifecycle.
#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class CommonWindowAnimatorController : public TarvikPresenter {
    ENGINE_COMPONENT(CommonWindowAnimatorController)
public:
    static constexpr const char* kOpenState = "common_menu_window_open_00";
    static constexpr const char* kCloseState = "common_menu_window_close_00";

    CommonWindowAnimatorController() = default;
    CommonWindowAnimatorController(const CommonWindowAnimatorController& other)
        : TarvikPresenter(other), animator(other.animator) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animator); }

    engine::Ref<engine::Animator> animator;
    // Raised once after each open animation; set by the owning pop-up before it is shown.
    std::function<void()> onOpenAnimationComplete;

    engine::Task ViewWillAppear() override;
    engine::Task ViewWillDisappear() override;

    // Shows the window and plays the open state to its end (or until the state changes).
    engine::Task WaitForOpenWindow();
    // Plays the close state to its end; the node stays active.
    engine::Task WaitForCloseWindow();

private:
    static engine::Task Appear(engine::Ref<CommonWindowAnimatorController> self);
    static engine::Task Disappear(engine::Ref<CommonWindowAnimatorController> self);
    static engine::Task PlayAndWait(engine::Ref<CommonWindowAnimatorController> self,
                                    const char* state, bool activate);
};

}  // namespace Tarvik
