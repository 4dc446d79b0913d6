// Creates components by class name (layouts name their components in text).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StartupCode.h"

namespace engine {

class Component;
class Node;

class ComponentRegistry {
public:
    using Factory = std::function<Component*(Node&)>;

    template <class T>
    static void Register();
    static void Register(std::string name, Factory factory);
    static bool Contains(std::string_view name);
    // Adds a component of the named class to the node; null when the name is unknown.
    static Component* Create(std::string_view name, Node& node);
    static std::vector<std::string> Names();
};

}  // namespace engine

#include "engine/core/Node.h"

template <class T>
TARVIK_STARTUP_CODE void engine::ComponentRegistry::Register() {
    Register(std::string(T::kTypeName),
             [](Node& node) -> Component* { return node.AddComponent<T>(); });
}
