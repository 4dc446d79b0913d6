#include "framework/component/ObjectPool.h"

#include <stdexcept>

namespace Vornex {

ObjectPool::ObjectPool(engine::Node* sceneNodeTemplate, engine::Node* parent, int count)
    : parent(parent), sceneNodeTemplate(sceneNodeTemplate) {
    if (!sceneNodeTemplate) throw std::invalid_argument("ObjectPool: the template is null");
    for (int i = 0; i < count; ++i) CreateSceneNode()->SetActive(false);
}

engine::Node* ObjectPool::GetObject() {
    for (const auto& copy : sceneNodeList) {
        engine::Node* node = copy.Get();
        if (node && !node->ActiveSelf()) {
            node->SetActive(true);
            return node;
        }
    }
    return CreateSceneNode();
}

engine::Node* ObjectPool::CreateSceneNode() {
    engine::Node* source = sceneNodeTemplate.Get();
    if (!source) throw std::logic_error("ObjectPool: the template was destroyed");
    engine::Node* copy = engine::Instantiate(source);
    if (engine::Node* p = parent.Get()) copy->SetParent(p, true);
    sceneNodeList.emplace_back(copy);
    return copy;
}

}  // namespace Vornex
