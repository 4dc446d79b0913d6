// An outline of eight shadow copies around a graphic, scaled with a best-fit text's size.
#pragma once

#include <vector>

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

class NicerOutline : public engine::BaseMeshEffect {
    ENGINE_COMPONENT(NicerOutline)
public:
    static constexpr float kMaxEffectDistance = 600;

    engine::Color EffectColor() const { return effectColor_; }
    void SetEffectColor(engine::Color c);
    engine::Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(engine::Vector2 d);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v);

    // Appends unchanged copies of [start, end) and turns the originals into shadows moved by
    // (x, y): the shadows are drawn first, the copies on top.
    void ApplyShadowZeroAlloc(std::vector<engine::UIVertex>& verts, engine::Color32 color,
                              int start, int end, float x, float y) const;
    void ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color, int start,
                     int end, float x, float y) const;

    void ModifyMesh(engine::VertexHelper& vh) override;
    using engine::BaseMeshEffect::ModifyMesh;

private:
    engine::Color effectColor_{0, 0, 0, 0.5f};
    engine::Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace Vornex::UI
