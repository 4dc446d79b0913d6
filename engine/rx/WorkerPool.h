// A fixed number of worker threads for work that never touches engine objects.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::rx {

class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The process's pool (four threads), made on first use.
    static WorkerPool& Shared();

    // Runs the work on some worker; an exception it throws is logged.
    void Post(std::function<void()> work);
    // Blocks until nothing is queued or running (tests use it instead of sleeping).
    void WaitIdle();
    std::size_t ThreadCount() const { return threads_.size(); }
    // True on one of this pool's threads.
    bool IsWorkerThread() const;

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine::rx
