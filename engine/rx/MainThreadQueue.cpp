/*
 * Carries work from other threads onto the main thread and runs timers and per-frame callbacks
 * there. Drain goes in a fixed order: posted work, due timers, then frame callbacks. Each phase
 * collects its entries under mutex_ and runs them unlocked, so a callback can post or register
 * more without deadlock. A process-wide stack, with its own mutex, tells which queue is current;
 * Close takes the queue off it and discards what is pending.
 */
#include "engine/rx/MainThreadQueue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Time.h"
#include "engine/rx/Observable.h"

namespace engine::rx {
namespace {

// Absorbs the rounding of summed frame steps, as the task waits do.
constexpr double kTimeEpsilon = 1e-9;

std::mutex& CurrentMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::weak_ptr<MainThreadQueue>>& CurrentStack() {
    static std::vector<std::weak_ptr<MainThreadQueue>> stack;
    return stack;
}

// Logs whatever f throws, so one failing callback does not stop the rest of the drain.
template <class F>
void Guarded(F& f, const char* where) {
    try {
        f();
    } catch (...) {
        Log::Exception(std::current_exception(), where);
    }
}

}  // namespace

// The constructing thread is recorded as the main thread, so create the queue there.
MainThreadQueue::MainThreadQueue(const Clock& clock)
    : clock_(clock), mainThread_(std::this_thread::get_id()) {}

MainThreadQueue::~MainThreadQueue() = default;

// Returns the most recently set queue that is still alive, popping dead entries on the way, or
// null if none is left. The stack lets an earlier queue become current again when a later one is
// cleared.
std::shared_ptr<MainThreadQueue> MainThreadQueue::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& stack = CurrentStack();
    while (!stack.empty()) {
        if (auto q = stack.back().lock()) return q;
        stack.pop_back();
    }
    return nullptr;
}

void MainThreadQueue::SetCurrent(const std::shared_ptr<MainThreadQueue>& queue) {
    std::lock_guard lock(CurrentMutex());
    CurrentStack().push_back(queue);
}

void MainThreadQueue::ClearCurrent(const MainThreadQueue* queue) {
    std::lock_guard lock(CurrentMutex());
    auto& stack = CurrentStack();
    std::erase_if(stack, [&](const std::weak_ptr<MainThreadQueue>& w) {
        auto q = w.lock();
        return !q || q.get() == queue;
    });
}

// Work posted after Close is dropped without notice.
void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    posted_.push_back(std::move(work));
}

MainThreadQueue::Id MainThreadQueue::AddTimer(double seconds, TimeClock clock,
                                              std::function<void()> fire) {
    auto t = std::make_shared<Timer>();
    t->real = clock == TimeClock::Real;
    t->delay = std::max(0.0, seconds);
    t->fire = std::move(fire);
    // The clock's fields are plain, unsynchronized values, so only the main thread reads them
    // here. For other threads the next Drain fills in the deadline, and their delay counts from
    // that moment.
    if (IsMainThread()) {
        t->deadline = (t->real ? clock_.realtime : clock_.time) + t->delay;
        t->frame = clock_.frameCount;
    }
    std::lock_guard lock(mutex_);
    if (closed_) return 0;
    t->id = nextId_++;
    timers_.push_back(t);
    return t->id;
}

void MainThreadQueue::CancelTimer(Id id) {
    std::shared_ptr<Timer> drop;  // released outside the lock: it may own streams
    std::lock_guard lock(mutex_);
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if ((*it)->id == id) {
            (*it)->cancelled.store(true);
            drop = std::move(*it);
            timers_.erase(it);
            break;
        }
}

MainThreadQueue::Id MainThreadQueue::AddFrameCallback(std::function<bool()> tick) {
    auto f = std::make_shared<FrameCallback>();
    // On the main thread the first tick waits for the next frame: added in frame 10, it runs from
    // frame 11. From other threads, 0 makes it eligible at the next drain.
    f->firstFrame = IsMainThread() ? clock_.frameCount + 1 : 0;
    f->tick = std::move(tick);
    std::lock_guard lock(mutex_);
    if (closed_) return 0;
    f->id = nextId_++;
    frames_.push_back(f);
    return f->id;
}

void MainThreadQueue::RemoveFrameCallback(Id id) {
    std::lock_guard lock(mutex_);
    for (auto& f : frames_)
        if (f->id == id) f->removed.store(true);  // swept at the end of the next drain
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        // Work posted by the callbacks below lands in the emptied posted_ and waits for the next
        // drain.
        work.swap(posted_);
        for (auto& t : timers_)
            if (t->deadline < 0) {
                t->deadline = (t->real ? clock_.realtime : clock_.time) + t->delay;
                // One frame back lets a zero delay fire in this same drain: at frame 10 the stored
                // frame is 9, and 10 > 9. A timer added on the main thread stores 10 and waits for
                // frame 11.
                t->frame = clock_.frameCount - 1;
            }
    }
    for (auto& w : work) Guarded(w, "main thread work");
    work.clear();

    std::vector<std::shared_ptr<Timer>> due;
    {
        std::lock_guard lock(mutex_);
        for (auto it = timers_.begin(); it != timers_.end();) {
            const Timer& t = **it;
            const double now = t.real ? clock_.realtime : clock_.time;
            // Ten steps of 0.1 sum to just under 1.0 in doubles, and the epsilon still lets a
            // one-second timer fire on the tenth. Timers due together fire in the order they were
            // added, not by deadline.
            if (t.deadline >= 0 && clock_.frameCount > t.frame &&
                now + kTimeEpsilon >= t.deadline) {
                due.push_back(std::move(*it));
                it = timers_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& t : due)
        if (!t->cancelled.load()) Guarded(t->fire, "timer");
    due.clear();

    std::vector<std::shared_ptr<FrameCallback>> ticks;
    {
        std::lock_guard lock(mutex_);
        for (auto& f : frames_)
            if (f->firstFrame <= clock_.frameCount) ticks.push_back(f);
    }
    for (auto& f : ticks) {
        if (f->removed.load()) continue;  // removed by an earlier callback of this drain
        // Stays false if tick throws, so a failing callback is removed like one that has finished.
        bool more = false;
        try {
            more = f->tick();
        } catch (...) {
            Log::Exception(std::current_exception(), "frame stream");
        }
        if (!more) f->removed.store(true);
    }
    ticks.clear();
    // Declared outside the locked block so that the removed callbacks, and whatever they captured,
    // are destroyed after the mutex is released.
    std::vector<std::shared_ptr<FrameCallback>> drop;
    {
        std::lock_guard lock(mutex_);
        for (auto& f : frames_)
            if (f->removed.load()) drop.push_back(f);
        std::erase_if(frames_,
                      [](const std::shared_ptr<FrameCallback>& f) { return f->removed.load(); });
    }
}

// Pending entries are destroyed without being run, after the lock is released. From then on
// AddTimer and AddFrameCallback return 0.
void MainThreadQueue::Close() {
    std::vector<std::function<void()>> work;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<FrameCallback>> frames;
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        work.swap(posted_);
        timers.swap(timers_);
        frames.swap(frames_);
    }
    ClearCurrent(this);
}

// Frame callbacks flagged as removed still count until a drain sweeps them.
std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return posted_.size() + timers_.size() + frames_.size();
}

}  // namespace engine::rx
