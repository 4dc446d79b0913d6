// Keeps its children's drawing order in step with their depth: further back is drawn first.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class SiblingController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(SiblingController)
public:
    static constexpr int kFrontIndex = 100;

    SiblingController() = default;
    SiblingController(const SiblingController& other) : ComponentBase(other) {}

    std::vector<engine::Ref<engine::Node>> SceneNodeList;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Tarvik
