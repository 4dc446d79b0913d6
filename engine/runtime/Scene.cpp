/*
 * Reads a scene's root nodes, by index or as a vector.
 */
#include "engine/runtime/Scene.h"

#include <stdexcept>

#include "engine/core/Node.h"

namespace engine {

Scene::~Scene() = default;

std::vector<Node*> Scene::Roots() const {
    return roots_.Snapshot();
}

Node* Scene::GetRoot(std::size_t i) const {
    Node* root = roots_.At(i);
    // A null from At counts as a bad index.
    if (!root) throw std::out_of_range("Scene::GetRoot: index out of range");
    return root;
}

}  // namespace engine
