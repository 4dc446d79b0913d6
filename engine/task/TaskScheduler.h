// Runs the cooperative tasks of one runtime: first steps, per-frame polls, ready queue.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/task/Task.h"

namespace engine {

struct Clock;

class TaskScheduler {
public:
    explicit TaskScheduler(const Clock& clock) : clock_(clock) {}
    ~TaskScheduler();

    // Starts a task owned by the component; its first step runs before this returns.
    std::shared_ptr<TaskState> Start(Component* owner, Task task, bool errorPropagates = false);
    void Stop(const std::shared_ptr<TaskState>& state);
    void StopAll(Component* owner);

    // Frame steps: polled waits then the ready queue; end-of-frame waits then the queue.
    void RunFrameStep();
    void RunEndOfFrameStep();

    // Resumes the task through the ready queue (another task ended, a signal was set).
    void Schedule(std::shared_ptr<TaskState> state);
    void Park(TaskState* state, TaskState::Wait wait);
    std::size_t WaitingCount() const { return waiting_.size() + endOfFrame_.size(); }
    static TaskScheduler* Current();
    const Clock& GetClock() const { return clock_; }

private:
    void Resume(const std::shared_ptr<TaskState>& state);
    void Finish(const std::shared_ptr<TaskState>& state, TaskStatus status);
    bool IsReady(TaskState& state);
    void DrainReady();
    // Takes the finished task out of its owner's list.
    static void ReleaseSlot(Component& owner, TaskState& state);

    const Clock& clock_;
    std::vector<std::shared_ptr<TaskState>> waiting_;
    std::vector<std::shared_ptr<TaskState>> endOfFrame_;
    std::deque<std::shared_ptr<TaskState>> ready_;
    // Scratch lists of the frame step, kept for their capacity.
    std::vector<std::shared_ptr<TaskState>> polled_;
    std::vector<std::shared_ptr<TaskState>> still_;
};

}  // namespace engine
