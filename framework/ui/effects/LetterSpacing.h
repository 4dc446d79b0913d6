// Spreads the glyphs of a built-in UI text apart (or together), keeping its alignment.
#pragma once

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

class LetterSpacing : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(LetterSpacing)
public:
    static constexpr int kGlyphVertices = 6;

    // In hundredths of the font size.
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);

    void ModifyMesh(engine::VertexHelper& vh) override;
    using engine::BaseMeshEffect::ModifyMesh;

private:
    float spacing_ = 0;
};

}  // namespace Vornex::UI
