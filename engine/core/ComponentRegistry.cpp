/*
 * Maps class names to factories in one process-wide table, with a mutex around every access to it.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>
#include <mutex>

namespace engine {
namespace {
struct Table {
    std::mutex mutex;
    std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
};
Table& Get() {
    // Built on first use, so registering during static initialisation works in any order.
    static Table t;
    return t;
}
}  // namespace

void ComponentRegistry::Register(std::string name, Factory factory) {
    std::lock_guard lock(Get().mutex);
    // Registering a name again replaces its factory.
    Get().factories[std::move(name)] = std::move(factory);
}

bool ComponentRegistry::Contains(std::string_view name) {
    std::lock_guard lock(Get().mutex);
    return Get().factories.find(name) != Get().factories.end();
}

Component* ComponentRegistry::Create(std::string_view name, Node& node) {
    Factory f;
    {
        std::lock_guard lock(Get().mutex);
        auto it = Get().factories.find(name);
        if (it == Get().factories.end()) return nullptr;
        // Copied so that the factory runs unlocked; it may then use the registry itself without
        // deadlocking on the non-recursive mutex.
        f = it->second;
    }
    return f(node);
}

std::vector<std::string> ComponentRegistry::Names() {
    std::lock_guard lock(Get().mutex);
    std::vector<std::string> out;
    for (auto& [k, v] : Get().factories) out.push_back(k);
    return out;
}

}  // namespace engine
