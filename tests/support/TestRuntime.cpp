/*
 * Gives a test a running engine with a throwaway data folder, and a log sink that collects errors
 * and warnings. TestRuntime creates the folder, starts the runtime on it and registers the types;
 * the test then advances frames itself, by count or until a condition holds. LogCapture stands
 * apart and swaps the global sink for its lifetime.
 */
#include "tests/support/TestRuntime.h"

#include <chrono>
#include <thread>

#include "engine/EngineTypes.h"
#include "framework/FrameworkTypes.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <random>

namespace tarvik_test {

LogCapture::LogCapture() {
    // The lambda holds its own reference to the lines rather than to this object. Messages are not
    // passed on to the previous sink while the capture lasts.
    previous_ =
        engine::Log::SetSink([lines = lines_](engine::LogLevel level, std::string_view message) {
            std::lock_guard lock(lines->mutex);
            if (level == engine::LogLevel::Error) lines->errors.emplace_back(message);
            if (level == engine::LogLevel::Warning) lines->warnings.emplace_back(message);
        });
}

LogCapture::~LogCapture() {
    // Puts back the sink found at construction, so nested captures must end in reverse order.
    engine::Log::SetSink(std::move(previous_));
}

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(lines_->mutex);
    return lines_->errors;
}

std::vector<std::string> LogCapture::Warnings() const {
    std::lock_guard lock(lines_->mutex);
    return lines_->warnings;
}

bool LogCapture::HasError(std::string_view fragment) const {
    for (auto& e : Errors())
        if (e.find(fragment) != std::string::npos) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(lines_->mutex);
    lines_->errors.clear();
    lines_->warnings.clear();
}

// The engine's and the framework's classes; a game test program links the definition that
// registers every class of the client too (tests/support/game_types/GameTestTypes.cpp).
__attribute__((weak)) void RegisterTypesForTests() {
    engine::RegisterTypes();
    Vornex::RegisterTypes();
}

namespace {
// The process id separates parallel test programs and the counter separates runtimes within one;
// the random part keeps a reused process id off a leftover folder. The first call in process 4242
// with a draw of 73 gives "tarvik-test-4242-0-73".
std::filesystem::path MakeTempFolder() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    auto base = std::filesystem::temp_directory_path() /
                ("tarvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                 "-" + std::to_string(rd() % 100000));
    std::filesystem::create_directories(base);
    return base;
}
}  // namespace

TestRuntime::TestRuntime() : dataPath_(MakeTempFolder()) {
    engine::RuntimeOptions options;
    options.persistentDataPath = dataPath_.string();
    options.webRequestActivityWaitMs = 1;
    options.resourceRoots = {"assets", TARVIK_GENERATED_ASSETS};
    runtime_ = std::make_unique<engine::Runtime>(options);
    RegisterTypesForTests();
}

TestRuntime::~TestRuntime() {
    // The runtime must go before its folder; left to member destruction, it would outlive the
    // removal below. The error code keeps a failed removal from throwing out of the destructor.
    runtime_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void TestRuntime::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) runtime_->Step(dt);
}

bool TestRuntime::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    // Checks before stepping, so a condition that already holds costs no frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        runtime_->Step(dt);
    }
    // Frames are cheap: on a loaded machine (the sanitizers, a parallel suite) a worker or the
    // loopback server can fall behind them. Before failing, go on at a real-time pace.
    const auto deadline = std::chrono::steady_clock::now() + kRealTimeGrace;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        runtime_->Step(dt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The last step of the grace loop may have met the condition after its check.
    if (condition()) return true;
    ADD_FAILURE() << "condition not met within " << maxFrames << " frames and "
                  << kRealTimeGrace.count() << " s more";
    return false;
}

}  // namespace tarvik_test
