// An outline of four shadow copies whose distance follows a best-fit text's chosen size.
#pragma once

#include "engine/ui/MeshEffect.h"

namespace Vornex::UI {

class BestFitOutline : public engine::Shadow {
    ENGINE_COMPONENT(BestFitOutline)
public:
    // The vertex-helper entry stays the plain shadow's; this whole-mesh entry draws the outline.
    using engine::Shadow::ModifyMesh;
    void ModifyMesh(engine::Mesh& mesh) override;
};

}  // namespace Vornex::UI
