// A loaded scene: a name and the root nodes it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ChildList.h"

namespace engine {

class Node;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return name_; }
    std::size_t RootCount() const { return roots_.size(); }
    Node* GetRoot(std::size_t i) const;
    std::vector<Node*> Roots() const;

private:
    friend class Node;
    friend class Runtime;
    Runtime* runtime_;
    std::string name_;
    ChildList roots_;
};

}  // namespace engine
