// The profile tab of a detail screen: a unit's profile block, the character text and, for a
// unit, the weapon text.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/album/detail/AlbumCharacterProfilePresenter.h"
#include "game/shell/core/enums/SelectedAlbumType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class UserCharacterGroupEntity;
class UserEnemyAlbumEntity;

class AlbumDetailProfileViewPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumDetailProfileViewPresenter)
public:
    engine::Ref<AlbumCharacterProfilePresenter> albumCharacterProfilePresenter;
    engine::Ref<engine::Node> characterDetail;
    engine::Ref<engine::Node> weaponDetail;
    engine::Ref<engine::Text> characterDetailText;
    engine::Ref<engine::Text> weaponDetailText;

    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group,
                    SelectedAlbumType albumType);
    // The enemy's own profile text; no weapon text.
    void Initialize(const UserEnemyAlbumEntity* enemy);

    VORNEX_PRESENTER_FIELDS(AlbumDetailProfileViewPresenter, albumCharacterProfilePresenter,
                            characterDetail, weaponDetail, characterDetailText, weaponDetailText)
    VORNEX_OPTIONAL_FIELDS(AlbumDetailProfileViewPresenter, albumCharacterProfilePresenter)
};

}  // namespace Tarvik
