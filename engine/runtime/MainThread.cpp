#include "engine/runtime/MainThread.h"

#include <cstdio>
#include <cstdlib>

#include "engine/runtime/Runtime.h"

namespace engine::MainThread {

bool IsOwner(const Runtime* runtime) {
    return !runtime || runtime->OwnerThread() == std::this_thread::get_id();
}

bool IsCurrent() {
    return IsOwner(Runtime::Current());
}

void Fail(const char* what) {
    // Straight to stderr: a log sink may itself be what the wrong thread broke.
    std::fprintf(stderr, "[error] %s was called off the main thread\n", what);
    std::abort();
}

}  // namespace engine::MainThread
