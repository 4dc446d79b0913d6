// Debug-build check that engine state is touched only from the thread that owns the runtime.
#pragma once

#include <stdexcept>
#include <string>
#include <thread>

namespace engine {

class Runtime;

namespace MainThread {

// True on the thread that created runtime (always true for a null runtime).
bool IsOwner(const Runtime* runtime);
// True on the thread that owns the current runtime, or when no runtime is alive.
bool IsCurrent();
// Reports what was called off the main thread and aborts; only the macros below call it.
[[noreturn]] void Fail(const char* what);

}  // namespace MainThread
}  // namespace engine

// Cheap enough for every mutator; compiled out of release builds.
#ifdef NDEBUG
#define ENGINE_ASSERT_MAIN_THREAD(what) ((void)0)
#define ENGINE_ASSERT_OWNER_THREAD(runtime, what) ((void)0)
#else
#define ENGINE_ASSERT_MAIN_THREAD(what) \
    (::engine::MainThread::IsCurrent() ? (void)0 : ::engine::MainThread::Fail(what))
#define ENGINE_ASSERT_OWNER_THREAD(runtime, what) \
    (::engine::MainThread::IsOwner(runtime) ? (void)0 : ::engine::MainThread::Fail(what))
#endif

namespace engine {

// The table rows' form of the check: debug builds throw, so a worker's misuse reaches the
// stream or caller that made it; without a live runtime there is no main thread to keep.
inline void AssertMainThread([[maybe_unused]] const char* where) {
#ifndef NDEBUG
    if (!MainThread::IsCurrent())
        throw std::logic_error(std::string(where) + " must run on the main thread");
#endif
}

}  // namespace engine
