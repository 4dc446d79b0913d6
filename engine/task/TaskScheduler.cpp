#include "engine/task/TaskScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {
// Absorbs the rounding of summed frame steps so a wait ends on the frame it should.
constexpr double kTimeEpsilon = 1e-9;

bool Alive(const TaskState& s) {
    return s.status == TaskStatus::Suspended || s.status == TaskStatus::Running;
}
}  // namespace

TaskScheduler::~TaskScheduler() {
    // Frames may hold handles to each other; drop the links before the frames.
    for (auto* list : {&waiting_, &endOfFrame_})
        for (auto& s : *list) s->awaiters.clear();
    waiting_.clear();
    endOfFrame_.clear();
    ready_.clear();
}

std::shared_ptr<TaskState> TaskScheduler::Start(Component* owner, Task task, bool errorPropagates) {
    if (!task.Valid()) return nullptr;
    auto state = std::make_shared<TaskState>();
    state->handle = task.Release();
    state->handle.promise().state = state.get();
    state->owner = owner;
    state->scheduler = this;
    state->errorPropagates = errorPropagates;
    if (owner) {
        state->ownerSlot = owner->tasks_.size();
        owner->tasks_.push_back(state);
    }
    Resume(state);
    return state;
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& state) {
    if (state->status != TaskStatus::Suspended) return;
    state->status = TaskStatus::Running;
    state->nestedChild.reset();
    std::shared_ptr<TaskState> keep = state;  // the step may drop every other owner
    state->handle.resume();
    if (state->stopRequested) {
        Finish(state, TaskStatus::Stopped);
    } else if (state->handle.done()) {
        state->error = state->handle.promise().error;
        Finish(state, TaskStatus::Done);
    } else {
        state->status = TaskStatus::Suspended;
    }
}

void TaskScheduler::Finish(const std::shared_ptr<TaskState>& state, TaskStatus status) {
    state->status = status;
    if (state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    if (state->nestedChild) {
        auto child = std::move(state->nestedChild);
        Stop(child);
    }
    if (Component* owner = state->owner) ReleaseSlot(*owner, *state);
    if (state->error && !state->errorPropagates && state->awaiters.empty()) {
        Log::Exception(state->error, "task");
    }
    auto awaiters = std::move(state->awaiters);
    for (auto& a : awaiters)
        if (Alive(*a)) Schedule(a);
}

void TaskScheduler::ReleaseSlot(Component& owner, TaskState& state) {
    // A component may own thousands of tasks (delayed returns to a pool): a finished task
    // leaves a hole, and the holes go in one pass once they are half the list, so the order
    // of the rest is kept at a constant cost per task.
    auto& list = owner.tasks_;
    if (state.ownerSlot >= list.size() || list[state.ownerSlot].get() != &state) return;
    list[state.ownerSlot].reset();
    if (++owner.taskHoles_ * 2 < list.size()) return;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->ownerSlot = i;
    owner.taskHoles_ = 0;
}

void TaskScheduler::Stop(const std::shared_ptr<TaskState>& state) {
    if (!state || !Alive(*state)) return;
    if (state->status == TaskStatus::Running) {
        state->stopRequested = true;  // its own step is on the stack; finish when it yields
        return;
    }
    Finish(state, TaskStatus::Stopped);
}

void TaskScheduler::StopAll(Component* owner) {
    auto tasks = owner->tasks_;  // Stop edits the owner's list
    for (auto& t : tasks)
        if (t) Stop(t);
}

void TaskScheduler::Schedule(std::shared_ptr<TaskState> state) {
    ready_.push_back(std::move(state));
}

void TaskScheduler::Park(TaskState* state, TaskState::Wait wait) {
    state->wait = std::move(wait);
    state->suspendFrame = clock_.frameCount;
    auto self = state->shared_from_this();
    if (std::holds_alternative<TaskState::EndOfFrame>(state->wait))
        endOfFrame_.push_back(std::move(self));
    else
        waiting_.push_back(std::move(self));
}

bool TaskScheduler::IsReady(TaskState& s) {
    if (clock_.frameCount <= s.suspendFrame) return false;
    try {
        return std::visit(
            [&](auto& w) -> bool {
                using W = std::decay_t<decltype(w)>;
                if constexpr (std::is_same_v<W, TaskState::NextFrame>) return true;
                if constexpr (std::is_same_v<W, TaskState::ScaledUntil>)
                    return clock_.time + kTimeEpsilon >= w.time;
                if constexpr (std::is_same_v<W, TaskState::RealUntil>)
                    return clock_.realtime + kTimeEpsilon >= w.time;
                if constexpr (std::is_same_v<W, TaskState::Predicate>) return w.done();
                if constexpr (std::is_same_v<W, TaskState::Poll>)
                    return !w.object || !w.object->keepWaiting();
                return false;
            },
            s.wait);
    } catch (...) {
        s.waitError = std::current_exception();
        return true;
    }
}

void TaskScheduler::RunFrameStep() {
    // The lists swap their buffers rather than being made anew each frame.
    polled_.swap(waiting_);
    for (auto& s : polled_) {
        if (s->status != TaskStatus::Suspended) continue;
        if (IsReady(*s))
            Resume(s);
        else
            still_.push_back(std::move(s));
    }
    // Keep the order of parking: the ones still waiting were parked before the new ones.
    still_.insert(still_.end(), std::make_move_iterator(waiting_.begin()),
                  std::make_move_iterator(waiting_.end()));
    waiting_.swap(still_);
    still_.clear();
    polled_.clear();
    DrainReady();
}

void TaskScheduler::RunEndOfFrameStep() {
    auto due = std::move(endOfFrame_);
    endOfFrame_.clear();
    for (auto& s : due)
        if (s->status == TaskStatus::Suspended) Resume(s);
    DrainReady();
}

void TaskScheduler::DrainReady() {
    while (!ready_.empty()) {
        auto s = std::move(ready_.front());
        ready_.pop_front();
        Resume(s);
    }
}

}  // namespace engine
