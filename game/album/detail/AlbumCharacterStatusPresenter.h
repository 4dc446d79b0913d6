// The status block of an owned character: rarity, style, level and bonus, cost, elements, HP and
// attack with their bonus, targets, attack count, range and speed.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/TargetIconPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;

class AlbumCharacterStatusPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterStatusPresenter)
public:
    engine::Ref<engine::Text> rarityTypeText;
    engine::Ref<engine::Text> attackStyleText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> costText;
    engine::Ref<TargetIconPresenter> targetIconPresenter;
    engine::Ref<engine::Text> hpText;
    engine::Ref<engine::Text> attackText;
    engine::Ref<engine::Text> attackTargetCountText;
    engine::Ref<engine::Text> attackCountText;
    engine::Ref<engine::Text> rangeText;
    engine::Ref<engine::Text> moveSpeedText;

    // Nothing without the group's master row; the attack count, range and speed only where the
    // character has its battle tuning row.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group);

    VORNEX_PRESENTER_FIELDS(AlbumCharacterStatusPresenter, rarityTypeText, attackStyleText,
                            levelText, costText, targetIconPresenter, hpText, attackText,
                            attackTargetCountText, attackCountText, rangeText, moveSpeedText)
};

}  // namespace Tarvik
