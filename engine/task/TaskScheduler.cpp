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
    if (owner) owner->tasks_.push_back(state);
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
    if (Component* owner = state->owner) {
        auto& list = owner->tasks_;
        list.erase(std::remove(list.begin(), list.end(), state), list.end());
    }
    if (state->error && !state->errorPropagates && state->awaiters.empty()) {
        Log::Exception(state->error, "task");
    }
    auto awaiters = std::move(state->awaiters);
    for (auto& a : awaiters)
        if (Alive(*a)) Schedule(a);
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
    for (auto& t : tasks) Stop(t);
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
    auto polled = std::move(waiting_);
    waiting_.clear();
    std::vector<std::shared_ptr<TaskState>> still;
    for (auto& s : polled) {
        if (s->status != TaskStatus::Suspended) continue;
        if (IsReady(*s))
            Resume(s);
        else
            still.push_back(s);
    }
    // Keep the order of parking: the ones still waiting were parked before the new ones.
    still.insert(still.end(), std::make_move_iterator(waiting_.begin()),
                 std::make_move_iterator(waiting_.end()));
    waiting_ = std::move(still);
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
