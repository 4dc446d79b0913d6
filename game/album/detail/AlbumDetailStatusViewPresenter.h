// The status tab of a detail screen: the character status and skill blocks of an owned
// character, or the enemy status block of an enemy.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/screens/PresenterFields.h"
#include "game/album/detail/AlbumCharacterStatusPresenter.h"
#include "game/album/detail/AlbumEnemyStatusPresenter.h"
#include "game/album/detail/AlbumUnitSkillPresenter.h"
#include "game/shell/core/enums/SelectedAlbumType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;
class UserEnemyAlbumEntity;

class AlbumDetailStatusViewPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumDetailStatusViewPresenter)
public:
    engine::Ref<AlbumEnemyStatusPresenter> albumEnemyStatusPresenter;
    engine::Ref<AlbumCharacterStatusPresenter> albumCharacterStatusPresenter;
    engine::Ref<AlbumUnitSkillPresenter> albumUnitFirstSkillPresenter;

    // The enemy block only for the Enemy kind, the character and skill blocks for the others;
    // the skill block hidden for a character without a skill. A block the layout lacks is
    // passed over.
    void InitializeView(SelectedAlbumType albumType,
                        const std::shared_ptr<UserCharacterGroupEntity>& group);
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group,
                    SelectedAlbumType albumType) {
        InitializeView(albumType, group);
    }
    // Fills only the enemy block; which blocks stand is the layout's.
    void InitializeView(const UserEnemyAlbumEntity* enemy);
    void Initialize(const UserEnemyAlbumEntity* enemy) { InitializeView(enemy); }

    VORNEX_PRESENTER_FIELDS(AlbumDetailStatusViewPresenter, albumEnemyStatusPresenter,
                            albumCharacterStatusPresenter, albumUnitFirstSkillPresenter)
    VORNEX_OPTIONAL_FIELDS(AlbumDetailStatusViewPresenter, albumEnemyStatusPresenter,
                           albumCharacterStatusPresenter, albumUnitFirstSkillPresenter)
};

}  // namespace Tarvik
