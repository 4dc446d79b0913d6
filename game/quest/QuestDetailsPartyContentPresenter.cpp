/*
 * Fills the party panel from a party number. The panel looks up the party row, sets the spell
 * picture and hands each cell the group at that cell's own index; the cell turns the group into
 * icon, cost and attack style. Panel and cell bind their scene nodes on the first call and keep a
 * flag for it, so both can be filled again and again.
 */
#include "game/quest/QuestDetailsPartyContentPresenter.h"

#include <string>

#include "game/data/local/LocalUserRepository.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterSpellEntity.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserPartyNormalRepository.h"

namespace Tarvik {

void QuestDetailCellPresenter::Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group) {
    if (!bound) {
        SetFieldsFromSceneNodes();
        bound = true;
    }
    // The member's icon by its character id, also while its master row is missing.
    auto master = group ? group->MasterCharacter() : nullptr;
    shownCharacterId = group ? group->CharacterId() : 0;
    if (characterImage)
        characterImage->SetSprite(shownCharacterId
                                      ? "Icon/chara_" + std::to_string(shownCharacterId)
                                      : kBlankCharacterSprite);
    // Text and icon are cleared without a master row, so a refilled cell does not keep the
    // previous member's values.
    if (costText) costText->SetText(master ? std::to_string(master->SortieCost()) : "");
    if (attackStyleImage)
        attackStyleImage->SetSprite(master ? master->AttackStyleIconPath() : kBlankClassIconSprite);
}

void QuestDetailsPartyContentPresenter::Initialize() {
    UpdateView(LocalUserRepository::LastSelectPartyNumber());
}

void QuestDetailsPartyContentPresenter::UpdateView(std::int32_t partyNumber) {
    if (!bound) {
        SetFieldsFromSceneNodes();
        bound = true;
    }
    auto party = UserPartyNormalRepository::FindByPartyNumber(partyNumber);
    auto spell = party ? party->MasterSpell() : nullptr;
    if (spellImage) spellImage->SetSprite(spell ? "Kit/icon_spell" : "Kit/white");
    for (std::size_t i = 0; i < characterCell.size(); ++i) {
        auto* cell = characterCell[i].Get();
        if (!cell) continue;
        std::shared_ptr<UserCharacterGroupEntity> group;
        // A cell past position 9, or any cell when the party is missing, gets a null group and is
        // therefore blanked instead of skipped.
        if (party && i < 10) group = party->UserCharacterGroup(static_cast<int>(i));
        cell->Initialize(group);
    }
}

}  // namespace Tarvik
