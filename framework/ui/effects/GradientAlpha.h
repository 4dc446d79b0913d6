// Fades a graphic's alpha along vertical and horizontal gradients, over the mesh or per glyph.
#pragma once

#include <vector>

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

class GradientAlpha : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(GradientAlpha)
public:
    static constexpr int ONE_TEXT_VERTEX = 6;

    float AlphaTop() const { return alphaTop_; }
    void SetAlphaTop(float a) { SetAlpha(alphaTop_, a); }
    float AlphaBottom() const { return alphaBottom_; }
    void SetAlphaBottom(float a) { SetAlpha(alphaBottom_, a); }
    float AlphaLeft() const { return alphaLeft_; }
    void SetAlphaLeft(float a) { SetAlpha(alphaLeft_, a); }
    float AlphaRight() const { return alphaRight_; }
    void SetAlphaRight(float a) { SetAlpha(alphaRight_, a); }
    float GradientOffsetVertical() const { return offsetVertical_; }
    void SetGradientOffsetVertical(float v);
    float GradientOffsetHorizontal() const { return offsetHorizontal_; }
    void SetGradientOffsetHorizontal(float v);
    bool SplitTextGradient() const { return split_; }
    void SetSplitTextGradient(bool v);

    void ModifyMesh(engine::VertexHelper& vh) override;
    using engine::BaseMeshEffect::ModifyMesh;
    // Changes alpha in place; when split, six vertices in a row count as one glyph.
    void ModifyVertices(std::vector<engine::UIVertex>& list) const;

private:
    void SetAlpha(float& field, float value);
    // Limits the value to -1..1, where SetAlpha limits it to 0..1; both skip Refresh if the
    // limited value is already stored.
    void SetOffset(float& field, float value);

    float alphaTop_ = 1, alphaBottom_ = 1, alphaLeft_ = 1, alphaRight_ = 1;
    // Added to the 0..1 position in the gradient: 0.5 gives the bottom edge the value halfway
    // between bottom and top.
    float offsetVertical_ = 0;
    float offsetHorizontal_ = 0;
    bool split_ = false;
};

}  // namespace Vornex::UI
