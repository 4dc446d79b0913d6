// The spirit display of the battle screen: current spirit over its limit, the rank, and the
// spirit symbol's rank-up animation.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class BattleSpiritController : public Vornex::ComponentBase {
    ENGINE_COMPONENT(BattleSpiritController)
public:
    BattleSpiritController() = default;
    BattleSpiritController(const BattleSpiritController&) = default;

    engine::Ref<engine::Text> spiritNumerator;
    engine::Ref<engine::Text> spiritDenominator;
    engine::Ref<engine::Text> spiritLevel;
    engine::Ref<engine::Animator> symbolAnimator;
    // The gauge under the figures: filled by the share of the limit.
    engine::Ref<engine::Image> spiritFill;
    VORNEX_BIND_FIELDS(BattleSpiritController, spiritNumerator, spiritDenominator, spiritLevel,
                       symbolAnimator, spiritFill)
public:
    void Bind() { SetFieldsFromSceneNodes(); }
    void SetCurrentSpirit(int currentSpirit);
    void SetSpiritLimit(int spiritLimit);
    void SetSpiritLevel(int level);
    void RankUp(int rank);
    void SetActive(bool active);
    int LastRankUp() const { return lastRankUp; }

private:
    void ShowFill();
    int lastRankUp = -1;
    int current = 0;
    int limit = 0;
};

}  // namespace Tarvik
