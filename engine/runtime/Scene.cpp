#include "engine/runtime/Scene.h"

#include "engine/core/Node.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

}  // namespace engine
