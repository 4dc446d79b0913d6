/*
 * Runs posted work on a fixed set of threads that share one queue under one mutex. Post adds work
 * and wakes a worker; Run takes the oldest entry and executes it unlocked, so work may itself post
 * more. Destruction lets the workers empty the queue before it joins them.
 */
#include "engine/rx/WorkerPool.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine::rx {

WorkerPool::WorkerPool(std::size_t threads) {
    // A pool without threads would never run its work, so 0 becomes 1.
    threads = std::max<std::size_t>(1, threads);
    threads_.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(4);
    return pool;
}

void WorkerPool::Post(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Work must not call this on its own pool: it counts as running and would wait for itself.
    idle_.wait(lock, [this] { return queue_.empty() && running_ == 0; });
}

bool WorkerPool::IsWorkerThread() const {
    const auto me = std::this_thread::get_id();
    return std::any_of(threads_.begin(), threads_.end(),
                       [&](const std::thread& t) { return t.get_id() == me; });
}

void WorkerPool::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping and nothing left
        auto work = std::move(queue_.front());
        queue_.pop_front();
        // Counted before unlocking, so WaitIdle cannot take an empty queue for idle while this
        // work runs.
        ++running_;
        lock.unlock();
        try {
            work();
        } catch (...) {
            Log::Exception(std::current_exception(), "worker");
        }
        work = nullptr;  // release what it owns before counting it done
        lock.lock();
        --running_;
        if (queue_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace engine::rx
