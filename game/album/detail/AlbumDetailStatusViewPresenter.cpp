/*
 * Decides which status blocks stand for an album kind and hands the group or the enemy on to them.
 * Visibility and filling are separate steps: the character block is initialised even while hidden,
 * and with a null group too.
 */
#include "game/album/detail/AlbumDetailStatusViewPresenter.h"

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/user/UserCharacterEntity.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

void AlbumDetailStatusViewPresenter::InitializeView(
    SelectedAlbumType albumType, const std::shared_ptr<UserCharacterGroupEntity>& group) {
    SetFieldsFromSceneNodes();
    const bool enemy = albumType == SelectedAlbumType::Enemy;
    Texts::Show(albumEnemyStatusPresenter, enemy);
    Texts::Show(albumCharacterStatusPresenter, !enemy);
    Texts::Show(albumUnitFirstSkillPresenter, !enemy);
    if (AlbumCharacterStatusPresenter* status = albumCharacterStatusPresenter.Get())
        status->Initialize(group);
    AlbumUnitSkillPresenter* skill = albumUnitFirstSkillPresenter.Get();
    if (!skill) return;
    // Comes after the Show calls so that this hiding wins over them. A null group is treated like
    // a character without a skill.
    if (group && group->HasSkill())
        skill->Initialize(group);
    else
        skill->GetNode()->SetActive(false);
}

void AlbumDetailStatusViewPresenter::InitializeView(const UserEnemyAlbumEntity* enemy) {
    SetFieldsFromSceneNodes();
    // A null enemy is passed on as it is; the block then returns without writing its labels.
    if (AlbumEnemyStatusPresenter* status = albumEnemyStatusPresenter.Get())
        status->Initialize(enemy);
}

}  // namespace Tarvik
