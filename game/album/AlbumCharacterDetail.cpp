/*
 * Fills the detail panels of two album presenters, one for units and one for familiars, from a
 * user's character group. InitializeOn finds the presenter in a level and looks the group up by
 * id; Initialize keeps the group and lets AlbumCharacterDetailFields::Show write the picture and
 * texts. Both presenters share that one method, so a change there shows in both panels.
 */
#include "game/album/AlbumCharacterDetail.h"

#include <string>

#include "framework/screens/LevelData.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/views/unit/UnitGridRowCellView.h"
#include "game/shell/views/unit/UnitIcons.h"

namespace Tarvik {

namespace {
constexpr const char* kUnknown = "？？？";

void SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

void AlbumCharacterDetailFields::Show(
    const std::shared_ptr<UserCharacterGroupEntity>& group) const {
    auto master = group ? group->MasterCharacter() : nullptr;
    // A null group and a group without master data end alike: placeholder picture, unknown name,
    // and the other texts emptied so that values from an earlier call do not linger.
    if (!master) {
        if (characterImage) characterImage->SetSprite("Kit/missing");
        SetText(characterNameText, kUnknown);
        SetText(weaponNameText, "");
        SetText(levelText, "");
        SetText(costText, "");
        return;
    }
    const CharacterData view(group);
    // The detail icon's name and the battle icon's are both handed to DrawnSpriteName, which
    // returns the one name set here.
    if (characterImage)
        characterImage->SetSprite(
            UnitIcons::DrawnSpriteName(master->LoadDetailIconSprite(AssetBundleCategoryType::Unit),
                                       UnitGridRowCellView::BattleIconSpriteOf(view)));
    SetText(characterNameText, view.GetCharacterName());
    SetText(weaponNameText, master->GetWeaponName());
    SetText(levelText, view.LevelToString());
    SetText(costText, std::to_string(master->SortieCost()));
}

engine::Task AlbumCharacterUnitDetailPresenter::Initialize(
    SelectedAlbumType albumType, std::shared_ptr<UserCharacterGroupEntity> group) {
    // The field refs are read further down, so this call has to stay ahead of them.
    SetFieldsFromSceneNodes();
    albumType_ = albumType;
    group_ = std::move(group);
    // A short-lived bundle of raw pointers, used for this one call. It shows group_, since group
    // has been moved from.
    AlbumCharacterDetailFields{characterImage.Get(), characterNameText.Get(), weaponNameText.Get(),
                               levelText.Get(), costText.Get()}
        .Show(group_);
    return {};
}

engine::Task AlbumCharacterUnitDetailPresenter::InitializeOn(Vornex::LevelData& level,
                                                             std::int64_t groupId) {
    auto* detail = level.FindPresenter<AlbumCharacterUnitDetailPresenter>();
    if (!detail) return {};
    // The lookup result is passed on unchecked; a null group gives the unknown display.
    return detail->Initialize(SelectedAlbumType::Unit,
                              UserCharacterGroupRepository::FindById(groupId));
}

engine::Task AlbumCharacterFamiliarDetailPresenter::Initialize(
    std::shared_ptr<UserCharacterGroupEntity> group) {
    SetFieldsFromSceneNodes();
    group_ = std::move(group);
    AlbumCharacterDetailFields{characterImage.Get(), characterNameText.Get(), weaponNameText.Get(),
                               levelText.Get(), costText.Get()}
        .Show(group_);
    return {};
}

engine::Task AlbumCharacterFamiliarDetailPresenter::InitializeOn(Vornex::LevelData& level,
                                                                 std::int64_t groupId) {
    auto* detail = level.FindPresenter<AlbumCharacterFamiliarDetailPresenter>();
    // A level without this presenter is no error: nothing is shown and a default task is returned.
    if (!detail) return {};
    return detail->Initialize(UserCharacterGroupRepository::FindById(groupId));
}

}  // namespace Tarvik
