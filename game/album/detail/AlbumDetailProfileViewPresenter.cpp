/*
 * Fills the profile texts from up to three sources: the master character, the profile the entity
 * itself carries, and a profile row looked up by album kind. Sources are written from the most
 * general to the most specific, so a later write to the same label replaces an earlier one. The
 * order of the writes is therefore the order of precedence.
 */
#include "game/album/detail/AlbumDetailProfileViewPresenter.h"

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterProfileEntity.h"
#include "game/data/master/MasterCharacterProfileRepository.h"
#include "game/data/user/UserCharacterAlbumEntity.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

namespace {
// The character's first profile row of that album kind, or none.
std::shared_ptr<MasterCharacterProfileEntity> ProfileOfKind(std::int64_t characterId,
                                                            AlbumType kind) {
    // Rows are tried in the order the repository gives them. A null list and a list without a
    // matching kind both end in null, so callers test only once.
    auto rows = MasterCharacterProfileRepository::FindAllByCharacterId(characterId);
    if (!rows) return nullptr;
    for (auto& row : *rows)
        if (row->AlbumTypeId() == kind) return row;
    return nullptr;
}
}  // namespace

void AlbumDetailProfileViewPresenter::Initialize(
    const std::shared_ptr<UserCharacterGroupEntity>& group, SelectedAlbumType albumType) {
    SetFieldsFromSceneNodes();
    // Without a group the labels and the visibility of the blocks stay as the layout has them.
    if (!group) return;
    const bool unit = albumType == SelectedAlbumType::Unit;
    Texts::Show(albumCharacterProfilePresenter, unit);
    Texts::Show(weaponDetail, unit);
    auto master = group->MasterCharacter();
    if (unit) {
        // The profile block is an optional field, so a layout may lack it.
        if (AlbumCharacterProfilePresenter* block = albumCharacterProfilePresenter.Get())
            block->Initialize(group);
        // Only a fallback: when the group has a profile, its weapon text replaces this description
        // below, even if that text is empty.
        if (master) Texts::Set(weaponDetailText, master->Description());
    }
    if (auto profile = group->MasterCharacterProfile()) {
        Texts::Set(characterDetailText, profile->CharacterDetail());
        Texts::Set(weaponDetailText, profile->WeaponDetail());
    }
    // Must follow the general profile, whose character text it overrides. A familiar without a row
    // of its own kind keeps the general text.
    if (albumType == SelectedAlbumType::Familiar)
        if (auto own = ProfileOfKind(group->CharacterId(), AlbumType::Familiar))
            Texts::Set(characterDetailText, own->CharacterDetail());
}

void AlbumDetailProfileViewPresenter::Initialize(const UserEnemyAlbumEntity* enemy) {
    SetFieldsFromSceneNodes();
    if (!enemy) return;
    // The enemy's id serves as the character id in the profile table.
    if (auto own = ProfileOfKind(enemy->EnemyId(), AlbumType::Enemy))
        Texts::Set(characterDetailText, own->CharacterDetail());
    if (auto profile = enemy->MasterCharacterProfile())
        Texts::Set(weaponDetailText, profile->WeaponDetail());
    Texts::Show(weaponDetail, false);
}

}  // namespace Tarvik
