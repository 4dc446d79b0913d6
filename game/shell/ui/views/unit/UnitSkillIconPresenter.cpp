/*
 * Fills a fixed row of icon slots with a character's skills, in the order the repository returns
 * them.
 */
#include "game/shell/ui/views/unit/UnitSkillIconPresenter.h"

#include "engine/core/Node.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterSkillRepository.h"
#include "game/data/master/MasterSkillRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void UnitSkillIconPresenter::SetSkillIconList(const MasterCharacterEntity* master) {
    if (!master) return;
    if (iconSkillImageList.empty()) SetFieldsFromSceneNodes();
    // Slots are cleared first, since the previous character may have had more skills: 2 rows in 4
    // slots leave the last two hidden.
    for (auto& image : iconSkillImageList)
        if (image) image->GetNode()->SetActive(false);
    auto rows = MasterCharacterSkillRepository::FindAllByCharacterId(master->Id());
    if (!rows) return;
    for (std::size_t i = 0; i < iconSkillImageList.size() && i < rows->size(); ++i) {
        auto skill = MasterSkillRepository::FindById((*rows)[i]->SkillId());
        // An unknown skill still takes its slot, showing the placeholder.
        UnitIcons::ShowIcon(iconSkillImageList[i].Get(),
                            skill ? skill->SkillIconSprite() : nullptr);
    }
}

}  // namespace Tarvik
