// Test harness: a Runtime on the virtual clock with its own temporary data folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace tarvik_test {

// Collects what the engine logs, so tests can assert on reported errors.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    // Copies: workers may log while a test reads.
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;
    bool HasError(std::string_view fragment) const;
    void Clear();

private:
    // Shared with the sink: a worker may still be inside it when the capture ends.
    struct Lines {
        std::mutex mutex;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    engine::Log::Sink previous_;
};

// Registers the classes the tests' layouts and templates may name; repeating it is harmless.
void RegisterTypesForTests();

class TestRuntime {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestRuntime();
    ~TestRuntime();

    engine::Runtime& Get() { return *runtime_; }
    engine::Runtime* operator->() { return runtime_.get(); }
    const std::filesystem::path& DataPath() const { return dataPath_; }

    void Step(float dt = kFrame) { runtime_->Step(dt); }
    void StepFrames(int n, float dt = kFrame);
    // Steps until the condition holds; fails the test after maxFrames and returns false.
    // Steps until the condition holds: up to maxFrames, then up to kRealTimeGrace of real time
    // more before it fails the test.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600, float dt = kFrame);
    static constexpr std::chrono::seconds kRealTimeGrace{30};
    std::int64_t Frame() const { return runtime_->GetClock().frameCount; }

private:
    std::filesystem::path dataPath_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace tarvik_test
