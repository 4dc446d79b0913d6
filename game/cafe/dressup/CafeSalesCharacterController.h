// Keeps one café idol figure of a layout in the outfit the account wears, and plays its wait
// and move motions when the layout's animation asks for them.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/component/ComponentBase.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

class CafeSalesCharacterController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(CafeSalesCharacterController)
public:
    CafeSalesCharacterController() = default;
    CafeSalesCharacterController(const CafeSalesCharacterController& o)
        : ComponentBase(o), idolId(o.idolId), skeletonGraphicPlayer(o.skeletonGraphicPlayer) {}
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(skeletonGraphicPlayer); }

    std::int64_t idolId = 0;
    // The player on this node when the layout leaves it empty.
    engine::Ref<SkeletonGraphicPlayer> skeletonGraphicPlayer;
    bool isWait = false;
    bool isMove = false;

    std::int64_t ShownDressId() const { return shownDressId_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Dress(std::int64_t dressId);
    std::int64_t shownDressId_ = -1;
    bool wasWaiting_ = false;
    bool wasMoving_ = false;
};

}  // namespace Tarvik
