/*
 * Runs the stage's delayed steps, either as coroutines on real time or as callbacks hung on a
 * tween, and calls SetNext on the engine where the row asks for it. The engine is looked up
 * through GetComponent at each use and may be null. Both routes raise running_ at the start and
 * lower it when the step is over.
 */
#include "framework/scenario/AdvStageComponent.h"

#include <cstdio>

#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

std::string AdvNumberText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

TarvikAdvEngine* AdvStageComponent::Engine() const {
    return GetComponent<TarvikAdvEngine>();
}

void AdvStageComponent::StartTimed(float seconds, std::function<void()> atEnd,
                                   std::function<bool()> moveOnAtEnd) {
    StartCoroutine(Timed(engine::Ref<AdvStageComponent>(this), seconds, std::move(atEnd),
                         std::move(moveOnAtEnd)));
}

void AdvStageComponent::StartTimedForCurrentRow(float seconds, std::function<void()> atEnd) {
    TarvikAdvEngine* engine = Engine();
    const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
    // Read now and not at the end, since by then the current row may be another one with another
    // wait type.
    const bool moveOn = row && row->waitType == "UntilTheEnd";
    StartTimed(seconds, std::move(atEnd), [moveOn] { return moveOn; });
}

void AdvStageComponent::AddOnComplete(const std::shared_ptr<engine::Tween>& tween,
                                      std::function<void()> action) {
    TarvikAdvEngine* engine = Engine();
    const AdvCommandData* row = engine ? engine->CurrentRow() : nullptr;
    const bool moveOn = row && row->waitType == "UntilTheEnd";
    engine::Ref<AdvStageComponent> self(this);
    ++running_;
    tween->OnComplete([self, moveOn, action = std::move(action)] {
        if (action) action();
        if (!moveOn || !self) return;
        if (TarvikAdvEngine* e = self->Engine()) e->SetNext();
    });
    // The kill callback alone lowers the count; the completion callback leaves it as it is.
    tween->OnKill([self] {
        if (self) --self->running_;
    });
}

engine::Task AdvStageComponent::Timed(engine::Ref<AdvStageComponent> self, float seconds,
                                      std::function<void()> atEnd,
                                      std::function<bool()> moveOnAtEnd) {
    ++self->running_;
    co_await engine::WaitForSecondsRealtime(seconds > 0 ? seconds : 0);
    // The component may be destroyed during the wait; then neither atEnd nor SetNext runs.
    if (!self) co_return;
    --self->running_;
    if (atEnd) atEnd();
    if (moveOnAtEnd && moveOnAtEnd())
        if (TarvikAdvEngine* engine = self->Engine()) engine->SetNext();
}

}  // namespace Vornex::Scenario
