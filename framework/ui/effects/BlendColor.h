// Blends a colour into every vertex of a graphic (multiply, add, subtract, override); keeps alpha.
#pragma once

#include <vector>

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

class BlendColor : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(BlendColor)
public:
    enum class BlendModeType { Multiply = 0, Additive = 1, Subtractive = 2, Override = 3 };

    BlendModeType BlendMode() const { return blendMode_; }
    void SetBlendMode(BlendModeType mode);
    engine::Color Color() const { return color_; }
    void SetColor(engine::Color color);

    void ModifyMesh(engine::VertexHelper& vh) override;
    using engine::BaseMeshEffect::ModifyMesh;
    void ModifyVertices(std::vector<engine::UIVertex>& list) const;

private:
    BlendModeType blendMode_ = BlendModeType::Multiply;
    engine::Color color_ = engine::Color::White();
};

}  // namespace Vornex::UI
