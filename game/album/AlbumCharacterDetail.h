// The album's character detail screens in their least form: the owned character a long tap
// opened them on, with its picture, names, level and cost.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/shell/enums/SelectedAlbumType.h"
#include "game/shell/presenter/TarvikPresenter.h"

namespace Vornex {
class LevelData;
}

namespace Tarvik {

class UserCharacterGroupEntity;

// The fields both detail screens show; a missing row or master row leaves the placeholder.
struct AlbumCharacterDetailFields {
    engine::Image* characterImage = nullptr;
    engine::Text* characterNameText = nullptr;
    engine::Text* weaponNameText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* costText = nullptr;
    void Show(const std::shared_ptr<UserCharacterGroupEntity>& group) const;
};

class AlbumCharacterUnitDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterUnitDetailPresenter)
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> costText;

    engine::Task Initialize(SelectedAlbumType albumType,
                            std::shared_ptr<UserCharacterGroupEntity> group);
    SelectedAlbumType AlbumType() const { return albumType_; }
    const std::shared_ptr<UserCharacterGroupEntity>& Group() const { return group_; }
    // The load hook of a push by owned group id (0 or an unknown id: the empty screen).
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t groupId);

    VORNEX_PRESENTER_FIELDS(AlbumCharacterUnitDetailPresenter, characterImage, characterNameText,
                            weaponNameText, levelText, costText)

private:
    SelectedAlbumType albumType_ = SelectedAlbumType::Unit;
    std::shared_ptr<UserCharacterGroupEntity> group_;
};

class AlbumCharacterFamiliarDetailPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(AlbumCharacterFamiliarDetailPresenter)
public:
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> characterNameText;
    engine::Ref<engine::Text> weaponNameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> costText;

    engine::Task Initialize(std::shared_ptr<UserCharacterGroupEntity> group);
    const std::shared_ptr<UserCharacterGroupEntity>& Group() const { return group_; }
    static engine::Task InitializeOn(Vornex::LevelData& level, std::int64_t groupId);

    VORNEX_PRESENTER_FIELDS(AlbumCharacterFamiliarDetailPresenter, characterImage,
                            characterNameText, weaponNameText, levelText, costText)

private:
    std::shared_ptr<UserCharacterGroupEntity> group_;
};

}  // namespace Tarvik
