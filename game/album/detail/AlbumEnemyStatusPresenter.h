// The status block of an enemy the player has met: its elements, how many the player has
// defeated, its targets and its attack style.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/unit/UnitTargetIconPresenter.h"

namespace Tarvik {

class UserEnemyAlbumEntity;

class AlbumEnemyStatusPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumEnemyStatusPresenter)
public:
    engine::Ref<UnitTargetIconPresenter> unitTargetIconPresenter;
    engine::Ref<engine::Text> defeatCountText;
    engine::Ref<engine::Text> attackTargetCountText;
    engine::Ref<engine::Text> attackStyleText;

    // The defeat count from the album row; the rest only with the enemy's master row.
    void Initialize(const UserEnemyAlbumEntity* enemy);

    VORNEX_PRESENTER_FIELDS(AlbumEnemyStatusPresenter, unitTargetIconPresenter, defeatCountText,
                            attackTargetCountText, attackStyleText)
};

}  // namespace Tarvik
