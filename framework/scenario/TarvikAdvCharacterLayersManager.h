// Marks the node that holds the stage's layer nodes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vornex::Scenario {

class TarvikAdvEngine;

class TarvikAdvCharacterLayersManager : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvCharacterLayersManager)
public:
    engine::Ref<TarvikAdvEngine> engine;
    TarvikAdvEngine* Engine() const { return engine.Get(); }
};

}  // namespace Vornex::Scenario
