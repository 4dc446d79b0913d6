// The header of a character detail screen: the category and character names with their
// readings, the character's icon and its attack-style icon.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/core/enums/SelectedAlbumType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MasterCharacterEntity;
class UserCharacterGroupEntity;
class UserEnemyAlbumEntity;

class AlbumIconAndNamePresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumIconAndNamePresenter)
public:
    engine::Ref<engine::Text> characterCategoryNameText;
    engine::Ref<engine::Text> characterCategoryNameRubyText;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> characterNameRubyText;
    engine::Ref<engine::Image> unitImage;
    engine::Ref<engine::Image> classIconImage;

    // A unit shows its category's names over its own; a familiar (or any other kind) its own
    // names in the category labels and no character names. Nothing without a master row.
    void Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group,
                    SelectedAlbumType albumType);
    // As a familiar, with the enemy's master character.
    void Initialize(const UserEnemyAlbumEntity* enemy);

    // The icon an image shows for the character: its downloaded battle icon, else the kit's.
    static std::string IconSpriteOf(const MasterCharacterEntity& master);

    VORNEX_PRESENTER_FIELDS(AlbumIconAndNamePresenter, characterCategoryNameText,
                            characterCategoryNameRubyText, characterNameText, characterNameRubyText,
                            unitImage, classIconImage)

private:
    void ShowOwnNames(const MasterCharacterEntity& master);
    void ShowIcons(const MasterCharacterEntity& master,
                   const std::shared_ptr<UserCharacterGroupEntity>& group);
};

}  // namespace Tarvik
