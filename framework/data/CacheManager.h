// The one live instance of each class that asks for it (the tables), made on first request.
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

namespace Vornex {

// The instances belong to the current runtime: a new runtime starts with none, and they go
// with the runtime that made them.
class CacheManager {
public:
    // Safe from any thread: two first requests at once still make one instance.
    template <class T>
    static T& GetClass() {
        return *static_cast<T*>(
            FindClass(typeid(T), [] { return std::shared_ptr<void>(std::make_shared<T>()); }));
    }
    // Later requests make new instances. The old ones stay alive as long as the runtime, so a
    // reference someone still holds never dangles.
    static void ClearCache();

private:
    static void* FindClass(std::type_index type,
                           const std::function<std::shared_ptr<void>()>& make);
};

}  // namespace Vornex
