// Draws a polyline through given points (aiming lines, debug overlays).
#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class DebugLineController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(DebugLineController)
public:
    DebugLineController() = default;
    DebugLineController(const DebugLineController& other)
        : ComponentBase(other), lineRenderer(other.lineRenderer) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(lineRenderer); }

    engine::Ref<engine::LineRenderer> lineRenderer;

    // Hides the line and empties it.
    void Init();
    // None hides the line (its points stay); otherwise it shows exactly these points.
    void Draw(const std::vector<engine::Vector3>* points);

protected:
    void Start() override { Init(); }

private:
    engine::LineRenderer& Line() const;
};

}  // namespace Tarvik
