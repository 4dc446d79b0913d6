// A pool of copies of one node template: spawning reuses inactive copies before making new ones.
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace Vornex {

class ObjectPool {
public:
    static constexpr int CREATE_COUNT = 7;

    // Makes count copies up front, each deactivated at once. parent null leaves them at the
    // scene root.
    explicit ObjectPool(engine::Node* sceneNodeTemplate, engine::Node* parent = nullptr,
                        int count = CREATE_COUNT);

    // The first free copy (own active flag off) in creation order, activated; else a new copy,
    // as instantiated. The pool grows without limit.
    engine::Node* GetObject();

    const std::vector<engine::Ref<engine::Node>>& Copies() const { return sceneNodeList; }

private:
    engine::Node* CreateSceneNode();

    engine::Ref<engine::Node> parent;
    engine::Ref<engine::Node> sceneNodeTemplate;
    std::vector<engine::Ref<engine::Node>> sceneNodeList;
};

}  // namespace Vornex
