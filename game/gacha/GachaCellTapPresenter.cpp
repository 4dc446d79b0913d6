/*
 * Keeps one tap loop per armed cell, started through OnEnable both on arming and on each later
 * showing.
 */
#include "game/gacha/GachaCellTapPresenter.h"

namespace Tarvik {

void GachaCellTapPresenter::ArmTap() {
    armed_ = true;
    OnEnable();
}

void GachaCellTapPresenter::OnEnable() {
    TarvikPresenter::OnEnable();
    // A loop still running is kept; a second one would answer the same tap twice.
    if (!armed_ || loop_.IsRunning() || !GetNode() || !GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(TapLoop(engine::Ref<GachaCellTapPresenter>(this)));
}

engine::Task GachaCellTapPresenter::TapLoop(engine::Ref<GachaCellTapPresenter> self) {
    while (self) {
        engine::Button* button = self->TapButton();
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self) co_return;
        if (IsTapTarget(button)) {
            engine::Task step = self->OnTap();
            if (step.Valid()) co_await std::move(step);
            if (!self) co_return;
        }
        // The pause keeps a wait that ends at once from spinning within one frame.
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
