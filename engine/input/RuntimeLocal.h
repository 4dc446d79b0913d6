// One instance of a service per Runtime, created on first use and destroyed with the runtime.
#pragma once

#include <map>
#include <memory>

#include "engine/runtime/Runtime.h"

namespace engine {

// T is constructed with the Runtime&. The instance is kept alive by a frame hook of that
// runtime, so it outlives the runtime's node teardown and goes when the runtime goes.
template <class T>
class RuntimeLocal {
public:
    static T& For(Runtime& runtime) {
        if (T* t = Find(runtime)) return *t;
        auto holder = std::make_shared<Holder>(runtime);
        T* t = holder->value.get();
        Map()[&runtime] = t;
        runtime.AddHook(FramePhase::Render, [holder] {});
        return *t;
    }
    static T& Current() { return For(Runtime::Get()); }
    static T* Find(Runtime& runtime) {
        auto it = Map().find(&runtime);
        return it == Map().end() ? nullptr : it->second;
    }
    static T* FindCurrent() {
        Runtime* rt = Runtime::Current();
        return rt ? Find(*rt) : nullptr;
    }

private:
    struct Holder {
        explicit Holder(Runtime& rt) : runtime(&rt), value(std::make_unique<T>(rt)) {}
        ~Holder() {
            value.reset();
            Map().erase(runtime);
        }
        Runtime* runtime;
        std::unique_ptr<T> value;
    };
    static std::map<Runtime*, T*>& Map() {
        static std::map<Runtime*, T*> map;
        return map;
    }
};

}  // namespace engine
