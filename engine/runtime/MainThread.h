// A debug check that the caller runs on the main thread of the current runtime.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/rx/MainThreadQueue.h"

namespace engine {

// The runtime's queue records its main thread when it is made. Debug builds throw when called
// from any other thread; without a runtime (plain unit tests of a table) there is no main
// thread to keep, and release builds check nothing.
inline void AssertMainThread([[maybe_unused]] const char* where) {
#ifndef NDEBUG
    auto queue = rx::MainThreadQueue::Current();
    if (queue && !queue->IsMainThread())
        throw std::logic_error(std::string(where) + " must run on the main thread");
#endif
}

}  // namespace engine
