// Process-wide registry of object pools keyed by template, with spawn and despawn.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Math.h"
#include "framework/component/ObjectPool.h"
#include "framework/component/Singleton.h"

namespace Vornex {

class ObjectPoolManager : public Singleton<ObjectPoolManager> {
    ENGINE_COMPONENT(ObjectPoolManager)
public:
    ObjectPoolManager() = default;
    // A copy of the manager starts with no pools: its copies belong to the original.
    ObjectPoolManager(const ObjectPoolManager& other) : Singleton(other) {}

    // Creates the template's pool under the manager's node; an existing pool stays as it is.
    static void Initialize(engine::Node* sceneNodeTemplate, int count = ObjectPool::CREATE_COUNT);
    static engine::Node* Spawn(engine::Node* sceneNodeTemplate,
                               int count = ObjectPool::CREATE_COUNT);
    static engine::Node* Spawn(engine::Node* sceneNodeTemplate, engine::Vector3 position,
                               engine::Quaternion rotation, int count = ObjectPool::CREATE_COUNT);
    // Returns a copy to its pool by deactivating it; null does nothing.
    static void Despawn(engine::Node* node);
    // Despawns after delayTime scaled seconds, unless the node is gone by then.
    static void DelayDespawn(engine::Node* node, float delayTime);

    // The template's pool, or null when it has none.
    static ObjectPool* FindPool(const engine::Node* sceneNodeTemplate);

private:
    static engine::Task DespawnLater(engine::Ref<engine::Node> node, float delayTime);

    // Keyed by the template's instance id: an address may be reused after a destroy.
    std::map<std::uint64_t, std::unique_ptr<ObjectPool>> objectPool;
};

}  // namespace Vornex
