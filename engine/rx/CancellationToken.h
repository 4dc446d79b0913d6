// A flag a stream's task reads to learn that its subscriber has gone.
#pragma once

#include <atomic>
#include <memory>

namespace engine::rx {

class CancellationToken {
public:
    CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    bool IsCancellationRequested() const { return flag_->load(std::memory_order_acquire); }
    void Cancel() const { flag_->store(true, std::memory_order_release); }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
};

}  // namespace engine::rx
