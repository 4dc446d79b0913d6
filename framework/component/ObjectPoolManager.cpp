#include "framework/component/ObjectPoolManager.h"

#include <stdexcept>

namespace Vornex {

void ObjectPoolManager::Initialize(engine::Node* sceneNodeTemplate, int count) {
    if (!sceneNodeTemplate) throw std::invalid_argument("ObjectPoolManager: the template is null");
    ObjectPoolManager* self = Instance();
    auto& pool = self->objectPool[sceneNodeTemplate->InstanceId()];
    if (!pool) pool = std::make_unique<ObjectPool>(sceneNodeTemplate, self->GetNode(), count);
}

engine::Node* ObjectPoolManager::Spawn(engine::Node* sceneNodeTemplate, int count) {
    Initialize(sceneNodeTemplate, count);
    return Instance()->objectPool.at(sceneNodeTemplate->InstanceId())->GetObject();
}

engine::Node* ObjectPoolManager::Spawn(engine::Node* sceneNodeTemplate, engine::Vector3 position,
                                       engine::Quaternion rotation, int count) {
    engine::Node* node = Spawn(sceneNodeTemplate, count);
    node->SetPosition(position);
    node->SetRotation(rotation);
    return node;
}

void ObjectPoolManager::Despawn(engine::Node* node) {
    if (node) node->SetActive(false);
}

void ObjectPoolManager::DelayDespawn(engine::Node* node, float delayTime) {
    if (!node) return;
    if (delayTime <= 0) {
        Despawn(node);
        return;
    }
    Instance()->StartCoroutine(DespawnLater(engine::Ref<engine::Node>(node), delayTime));
}

engine::Task ObjectPoolManager::DespawnLater(engine::Ref<engine::Node> node, float delayTime) {
    co_await engine::WaitForSeconds(delayTime);
    Despawn(node.Get());
}

ObjectPool* ObjectPoolManager::FindPool(const engine::Node* sceneNodeTemplate) {
    if (!sceneNodeTemplate) return nullptr;
    auto& pools = Instance()->objectPool;
    auto it = pools.find(sceneNodeTemplate->InstanceId());
    return it == pools.end() ? nullptr : it->second.get();
}

}  // namespace Vornex
