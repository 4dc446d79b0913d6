// A light band drawn over a button: eight vertices, solid in the middle, fading at its edges.
#pragma once

#include "engine/ui/Graphic.h"

namespace Vornex::UI {

class ShineEffect : public engine::Graphic {
    ENGINE_COMPONENT(ShineEffect)
public:
    // Where the band lies: from -1 (below the rect) to 1 (above it).
    float Yoffset() const { return yoffset_; }
    void SetYoffset(float v);
    float Width() const { return width_; }
    void SetWidth(float v);

    // Quad-strip triangles over the helper's vertices.
    static void Triangulate(engine::VertexHelper& vh);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    float yoffset_ = -1;
    float width_ = 1;
};

}  // namespace Vornex::UI
