// The main thread's queue: work posted from any thread, timers on the virtual clocks and
// per-frame callbacks, all run once per frame by the Runtime that owns it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
struct Clock;
}

namespace engine::rx {

enum class TimeClock;

class MainThreadQueue {
public:
    using Id = std::uint64_t;

    // Made by a Runtime on its own thread, which becomes the main thread.
    explicit MainThreadQueue(const Clock& clock);
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    // The queue of the most recent live runtime, from any thread; null when there is none.
    static std::shared_ptr<MainThreadQueue> Current();
    static void SetCurrent(const std::shared_ptr<MainThreadQueue>& queue);
    static void ClearCurrent(const MainThreadQueue* queue);

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // The owning runtime's clock; read it on the main thread only.
    const Clock& GetClock() const { return clock_; }

    // Runs in the next drain; work posted while a drain runs waits for the next frame.
    void Post(std::function<void()> work);
    // Fires once, on the first later frame at which the clock has passed `seconds` from now
    // (from the next frame's start when added off the main thread).
    Id AddTimer(double seconds, TimeClock clock, std::function<void()> fire);
    void CancelTimer(Id id);
    // Called once per frame from the next frame on, until it returns false or is removed.
    Id AddFrameCallback(std::function<bool()> tick);
    void RemoveFrameCallback(Id id);

    // Main thread, once per frame: posted work, then due timers, then frame callbacks.
    void Drain();
    // The runtime is going: later posts are dropped and pending work is released.
    void Close();
    std::size_t PendingCount() const;

private:
    struct Timer {
        Id id = 0;
        double deadline = -1;  // negative until placed on the clock by the main thread
        double delay = 0;
        bool real = false;
        std::int64_t frame = 0;
        std::atomic<bool> cancelled{false};
        std::function<void()> fire;
    };
    struct FrameCallback {
        Id id = 0;
        std::int64_t firstFrame = 0;
        std::atomic<bool> removed{false};
        std::function<bool()> tick;
    };

    const Clock& clock_;
    const std::thread::id mainThread_;
    mutable std::mutex mutex_;
    bool closed_ = false;
    Id nextId_ = 1;
    std::vector<std::function<void()>> posted_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<FrameCallback>> frames_;
};

}  // namespace engine::rx
