// Tints a graphic with vertical and horizontal colour gradients, over the mesh or per glyph.
#pragma once

#include <vector>

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

// White is neutral in the multiplication, so a new component adds no tint until an edge colour is
// set.
class GradientColor : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(GradientColor)
public:
    static constexpr int ONE_TEXT_VERTEX = 6;

    engine::Color ColorTop() const { return colorTop_; }
    void SetColorTop(engine::Color c) { Set(colorTop_, c); }
    engine::Color ColorBottom() const { return colorBottom_; }
    void SetColorBottom(engine::Color c) { Set(colorBottom_, c); }
    engine::Color ColorLeft() const { return colorLeft_; }
    void SetColorLeft(engine::Color c) { Set(colorLeft_, c); }
    engine::Color ColorRight() const { return colorRight_; }
    void SetColorRight(engine::Color c) { Set(colorRight_, c); }
    float GradientOffsetVertical() const { return offsetVertical_; }
    void SetGradientOffsetVertical(float v);
    float GradientOffsetHorizontal() const { return offsetHorizontal_; }
    void SetGradientOffsetHorizontal(float v);
    bool SplitTextGradient() const { return split_; }
    // True measures the gradient afresh for each run of six vertices, false over the whole list.
    void SetSplitTextGradient(bool v) { Set(split_, v); }

    void ModifyMesh(engine::VertexHelper& vh) override;
    using engine::BaseMeshEffect::ModifyMesh;
    // Edits the list in place without changing its length; does nothing while the component is
    // inactive.
    void ModifyVertices(std::vector<engine::UIVertex>& list) const;

private:
    // Stores the value as given, so limits such as the offsets' -1..1 must be applied before the
    // call. Field and value must have the same type, since V is deduced from both.
    template <class V>
    void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        Refresh();
    }

    engine::Color colorTop_ = engine::Color::White();
    engine::Color colorBottom_ = engine::Color::White();
    engine::Color colorLeft_ = engine::Color::White();
    engine::Color colorRight_ = engine::Color::White();
    float offsetVertical_ = 0;
    float offsetHorizontal_ = 0;
    bool split_ = false;
};

}  // namespace Vornex::UI
