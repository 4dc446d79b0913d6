/*
 * Fills one set of icon slots from either of two sources, a skill's targets or a character's own
 * elements. Both overloads hide all slots before showing any, so leftovers from the previous
 * character cannot remain.
 */
#include "game/shell/ui/views/unit/UnitTargetIconPresenter.h"

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterElementEntity.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void UnitTargetIconPresenter::HideAll() {
    if (iconElementImageList.empty()) SetFieldsFromSceneNodes();
    for (auto& image : iconElementImageList)
        if (image) image->GetNode()->SetActive(false);
}

void UnitTargetIconPresenter::SetElementIconList(const UserCharacterGroupEntity* row) {
    if (!row) return;
    HideAll();
    // From here on, each early return leaves every slot hidden, whereas a null row leaves the
    // icons untouched.
    if (!row->HasSkill()) return;
    auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(row->CharacterId());
    if (!rows || rows->empty()) return;
    // Only the first skill row counts; the targets of further skills are not shown.
    auto skill = MasterSkillRepository::FindById(rows->front()->SkillId());
    if (!skill) return;
    const auto icons = skill->TargetElementSpriteList();
    for (std::size_t i = 0; i < iconElementImageList.size() && i < icons.size(); ++i)
        UnitIcons::ShowIcon(iconElementImageList[i].Get(), icons[i]);
}

void UnitTargetIconPresenter::SetElementIconList(const MasterCharacterEntity* master) {
    if (!master) return;
    HideAll();
    const auto elements = UnitIcons::ElementsOf(master->Id());
    // Stops at the shorter of slots and elements, so 3 elements in 2 slots show the first two.
    for (std::size_t i = 0; i < iconElementImageList.size() && i < elements.size(); ++i)
        UnitIcons::ShowIcon(iconElementImageList[i].Get(), elements[i]->ElementIconSprite());
}

}  // namespace Tarvik
