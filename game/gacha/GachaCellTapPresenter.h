// Base of the draw's list cells with one button: its tap loop runs while the cell is shown.
#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class GachaCellTapPresenter : public TarvikPresenter {
protected:
    // From now on each tap of the cell's button runs OnTap, one tap at a time. A hidden
    // cell's tasks stop: the loop starts again when the cell is shown.
    void ArmTap();
    void OnEnable() override;

    virtual engine::Button* TapButton() const = 0;
    // What a tap of a button still standing does; the loop waits for the task it gives.
    virtual engine::Task OnTap() = 0;

private:
    static engine::Task TapLoop(engine::Ref<GachaCellTapPresenter> self);

    bool armed_ = false;
    engine::TaskHandle loop_;
};

}  // namespace Tarvik
