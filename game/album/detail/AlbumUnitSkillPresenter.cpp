/*
 * Fills the skill block from the chain group, skill link, skill row, and stops before changing a
 * text if a link is missing. Texts come first and icons last, so a layout without the icon cell or
 * row still shows the figures. The target element icons are clones of one template cell, which is
 * hidden once they are made.
 */
#include "game/album/detail/AlbumUnitSkillPresenter.h"

#include <string>

#include "engine/assets/Resources.h"
#include "game/album/detail/AlbumDetailTexts.h"
#include "game/data/master/MasterAdminCharacterEntity.h"
#include "game/data/master/MasterAssets.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterCharacterSkillEntity.h"
#include "game/data/master/MasterSkillEntity.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

namespace Texts = AlbumDetailTexts;

void AlbumUnitSkillPresenter::Initialize(const std::shared_ptr<UserCharacterGroupEntity>& group) {
    SetFieldsFromSceneNodes();
    auto link = group ? group->MasterCharacterSkill() : nullptr;
    auto skill = link ? link->MasterSkill() : nullptr;
    if (!skill) return;
    Texts::Show(skillAttackDataObject, !skill->IsPassive());
    // Other skills keep the captions the layout came with.
    if (skill->IsHeal()) {
        Texts::Set(healTargetCountText, kHealTargetCaption);
        Texts::Set(healCountText, kHealCountCaption);
    }
    Texts::Set(firstSkillNameText, skill->Name());
    Texts::Set(skillNameText, skill->Name());
    // A stored count of 0 means no limit and shows the kAll text; 3 shows "3".
    Texts::Set(targetCountText, skill->TargetCount() == 0 ? std::string(Texts::kAll)
                                                          : std::to_string(skill->TargetCount()));
    Texts::Set(probabilityText, skill->ProbabilityToString());
    Texts::Set(skillDetailText, skill->Description());
    // A character whose battle tuning row is missing has no skill attack count to show.
    auto master = group->MasterCharacter();
    auto admin = master ? master->MasterAdminCharacterEntity() : nullptr;
    if (admin) Texts::Set(skillTargetCountText, std::to_string(admin->FirstSkillAttackCount()));
    if (engine::Image* type = skillTypeCell.Get())
        type->SetSprite(UnitIcons::DrawnSpriteName(skill->SkillIconSprite(), type->Sprite()));
    engine::Image* cell = targetElementCell.Get();
    engine::Node* row = elementIconRow.Get();
    if (!cell || !row) return;
    // One icon per target element in order; an icon that cannot be had keeps the template's.
    for (const std::string& name : skill->TargetElementIconNames()) {
        engine::Image* copy = engine::Instantiate(cell, row);
        // Activated explicitly so that a copy shows even if the template cell is inactive.
        copy->GetNode()->SetActive(true);
        auto sprite = MasterAssets::Load<engine::Texture2D>(name, std::string());
        copy->SetSprite(UnitIcons::DrawnSpriteName(sprite, cell->Sprite()));
    }
    // Hidden last, and also when there are no target elements, so the template never appears as an
    // extra icon.
    cell->GetNode()->SetActive(false);
}

}  // namespace Tarvik
