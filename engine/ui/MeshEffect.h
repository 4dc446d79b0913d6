// Mesh modifiers: components that rewrite a graphic's vertex stream on each rebuild (shadows,
// outlines).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // The whole-mesh entry: by default through a vertex helper.
    virtual void ModifyMesh(Mesh& mesh);
};

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    using IMeshModifier::ModifyMesh;
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    // Marks the graphic's vertices dirty so the mesh is rebuilt this frame.
    void Refresh();
};

// Copies the mesh offset by a distance in an effect colour, drawn underneath.
class Shadow : public BaseMeshEffect {
    ENGINE_COMPONENT(Shadow)
public:
    static constexpr float kMaxEffectDistance = 600;

    Color EffectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 EffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    bool UseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends copies of [start, end) and moves the originals by (x, y) in the colour.
    void ApplyShadowZeroAlloc(std::vector<UIVertex>& verts, Color32 color, int start, int end,
                              float x, float y) const;
    void ApplyShadow(std::vector<UIVertex>& verts, Color32 color, int start, int end, float x,
                     float y) const;

    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
