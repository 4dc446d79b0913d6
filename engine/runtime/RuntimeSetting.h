// One value each runtime holds for itself (a device setting such as the network state).
#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

#include "engine/runtime/Runtime.h"

namespace engine {

// Tag names the setting (`static constexpr const char* kName`) and gives its starting value
// (`static Value Default()`). The value is atomic, so any thread may read it.
template <class Tag>
class RuntimeSetting {
public:
    using Value = decltype(Tag::Default());

    explicit RuntimeSetting(Runtime&) {}

    // The current runtime's value; the default when no runtime is alive or none set it.
    static Value Get() {
        Runtime* runtime = Runtime::Current();
        auto* self = runtime ? runtime->FindService<RuntimeSetting>() : nullptr;
        return self ? self->value_.load(std::memory_order_acquire) : Tag::Default();
    }
    // Sets it for the current runtime; there is nothing to set without one.
    static void Set(Value value) {
        Runtime* runtime = Runtime::Current();
        if (!runtime)
            throw std::logic_error(std::string(Tag::kName) +
                                   " is a setting of a runtime, and no runtime is alive");
        runtime->Service<RuntimeSetting>().value_.store(value, std::memory_order_release);
    }

private:
    std::atomic<Value> value_{Tag::Default()};
};

}  // namespace engine
