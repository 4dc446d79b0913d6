/*
 * Fills the status block from three rows: the master character gives most values, the owned row
 * the level and bonus points, and the admin row the attack count and range. The points decide for
 * level, HP and attack alike whether a bonus is appended.
 */
#include "game/album/detail/AlbumCharacterStatusPresenter.h"

#include <string>

#include "game/album/detail/AlbumDetailTexts.h"
#include "game/battle/SoldierEffectManager.h"
#include "game/data/master/MasterAdminCharacterEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/core/enums/CharacterRarityType.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

namespace {
// The value, followed by the bonus in green when the character has bonus points.
std::string WithBonus(long long value, long long bonus, bool hasBonus) {
    return std::to_string(value) + (hasBonus ? Texts::BonusSuffix(bonus) : "");
}
}  // namespace

void AlbumCharacterStatusPresenter::Initialize(
    const std::shared_ptr<UserCharacterGroupEntity>& group) {
    SetFieldsFromSceneNodes();
    auto master = group ? group->MasterCharacter() : nullptr;
    if (!master) return;
    auto owned = group->UserCharacter();
    // Without an owned row the points are 0, so no bonus is appended and levelText is left alone.
    const std::int32_t points = owned ? owned->AdditionalPoint() : 0;
    const bool hasBonus = points != 0;
    Texts::Set(rarityTypeText, ExCharacterRarityType::ToName(master->RarityId()));
    Texts::Set(attackStyleText, ExAttackStyle::ToName(master->AttackStyleId()));
    if (owned) Texts::Set(levelText, WithBonus(owned->Level(), points, hasBonus));
    Texts::Set(costText, std::to_string(master->SortieCost()));
    if (TargetIconPresenter* icons = targetIconPresenter.Get()) icons->Initialize(group.get());
    const std::int32_t hp = master->GetReinforcedHpOnlyLevel();
    const std::int32_t attack = master->GetReinforcedAttackOnlyLevel();
    // The bonus is what reinforcement adds to the level-only value: 1000 by level and 1200
    // reinforced give 1000 followed by the suffix for 200. With 0 points the text is just 1000,
    // whatever the difference.
    Texts::Set(hpText, WithBonus(hp, master->GetReinforcedHp() - hp, hasBonus));
    Texts::Set(attackText, WithBonus(attack, master->GetReinforcedAttack() - attack, hasBonus));
    // A count of 0 means no limit on targets, so it is shown as a word and not as a number.
    Texts::Set(attackTargetCountText, master->AttackTargetCount() == 0
                                          ? std::string(Texts::kAll)
                                          : std::to_string(master->AttackTargetCount()));
    auto admin = master->MasterAdminCharacterEntity();
    if (!admin) return;
    Texts::Set(attackCountText, std::to_string(admin->AttackCount()));
    Texts::Set(rangeText, std::to_string(admin->Range()));
    Texts::Set(moveSpeedText, std::to_string(master->MoveSpeed()));
}

}  // namespace Tarvik
