/*
 * Links co_await to the scheduler. Suspending leaves the task with whatever will wake it: the
 * awaited task, a signal, or the scheduler's own lists through Park. The first two resume it
 * through the ready queue, and errors surface in await_resume.
 */
#include "engine/task/Task.h"

#include "engine/runtime/Time.h"
#include "engine/task/TaskScheduler.h"

namespace engine {

// A finished task has already cleared its handle, so only the frame of an unfinished one is
// destroyed here.
TaskState::~TaskState() {
    if (handle) handle.destroy();
}

void TaskHandle::Stop() {
    if (state_ && state_->scheduler) state_->scheduler->Stop(state_);
}

bool TaskHandle::Awaiter::await_ready() const noexcept {
    return !target ||
           (target->status != TaskStatus::Suspended && target->status != TaskStatus::Running);
}

void TaskHandle::Awaiter::await_suspend(Task::Handle h) {
    TaskState* self = h.promise().state;
    // Set before the target can end, so that Finish leaves its error to this awaiter instead of
    // logging it.
    target->errorPropagates = true;
    self->wait = TaskState::Other{};
    target->awaiters.push_back(self->shared_from_this());
}

void TaskHandle::Awaiter::await_resume() {
    if (target && target->error) std::rethrow_exception(target->error);
}

bool Task::NestedAwaiter::await_suspend(Task::Handle h) {
    TaskState* self = h.promise().state;
    child = self->scheduler->Start(self->owner, std::move(task), true);
    if (!child || child->status == TaskStatus::Done || child->status == TaskStatus::Stopped) {
        return false;  // finished in its first step: go on without a frame's delay
    }
    self->wait = TaskState::Other{};
    // Lets Finish stop the child when this task is stopped; Resume clears the link before the next
    // step.
    self->nestedChild = child;
    child->awaiters.push_back(self->shared_from_this());
    return true;
}

void Task::NestedAwaiter::await_resume() {
    if (child && child->error) std::rethrow_exception(child->error);
}

void TaskSignal::Set() {
    if (state_->set) return;
    state_->set = true;
    auto waiters = std::move(state_->waiters);
    for (auto& w : waiters)
        if (w->scheduler) w->scheduler->Schedule(w);
}

void TaskSignal::Awaiter::await_suspend(Task::Handle h) {
    TaskState* self = h.promise().state;
    self->wait = TaskState::Other{};
    state->waiters.push_back(self->shared_from_this());
}

namespace detail {

void Park(Task::Handle h, TaskState::Wait wait) {
    TaskState* s = h.promise().state;
    s->scheduler->Park(s, std::move(wait));
}

void RethrowWaitError(Task::Handle h) {
    TaskState* s = h.promise().state;
    // Taking the error out clears it, so a later wait does not throw it again.
    if (s && s->waitError) std::rethrow_exception(std::exchange(s->waitError, nullptr));
}

double NowScaled() {
    return Time::TimeSinceStart();
}
double NowReal() {
    return Time::RealtimeSinceStartup();
}

}  // namespace detail
}  // namespace engine
