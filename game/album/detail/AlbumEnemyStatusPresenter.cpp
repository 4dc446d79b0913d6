/*
 * Writes an enemy's album entry into the status labels in two stages, first what the entry itself
 * knows and then what its master character adds. If the master is missing, the labels of the
 * second stage keep their earlier content.
 */
#include "game/album/detail/AlbumEnemyStatusPresenter.h"

#include <string>

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterAlbumEntity.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

void AlbumEnemyStatusPresenter::Initialize(const UserEnemyAlbumEntity* enemy) {
    SetFieldsFromSceneNodes();
    if (!enemy) return;
    // Written ahead of the master lookup, so the count appears even if that lookup finds nothing.
    Texts::Set(defeatCountText, std::to_string(enemy->KillNum()));
    auto master = enemy->MasterCharacter();
    if (!master) return;
    if (UnitTargetIconPresenter* icons = unitTargetIconPresenter.Get())
        icons->SetElementIconList(master.get());
    Texts::Set(attackTargetCountText, std::to_string(master->GetAttackTargetCount()));
    Texts::Set(attackStyleText, ExAttackStyle::ToName(master->AttackStyleId()));
}

}  // namespace Tarvik
