/*
 * Draws the forging panel for one unit and works out whether it can be forged. SetData reads the
 * owned row, the master row and the materials on each call, so calling it again after a change is
 * enough to update both the look and the answer. The answer also goes through SetForgeEnabled,
 * which keeps the stored flag and the button's look in step.
 */
#include "game/unit/growth/UnitForgeView.h"

#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/master/MasterForgeMaterialRepository.h"
#include "game/data/master/MasterGameConstantRepository.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/unit/growth/ForgeMaterialData.h"
#include "game/unit/growth/GrowthScreens.h"
#include "game/unit/growth/StorageConversion.h"

namespace Tarvik {

// Binding comes first, since the button changer and the cells are reached through the bound
// fields.
void UnitForgeView::Initialize() {
    SetFieldsFromSceneNodes();
    StorageConversion::KeepButtonLook(forgeButtonNormalButtonChanger.Get());
    for (auto& cell : forgeMaterialPresenterList)
        if (ForgeMaterialPresenter* c = cell.Get()) c->Initialize();
}

void UnitForgeView::SetForgeEnabled(bool enabled) {
    // Stored even when there is no changer to show it, so ForgeEnabled() still answers.
    forgeEnabled_ = enabled;
    if (NormalButtonChanger* changer = forgeButtonNormalButtonChanger.Get())
        changer->SetActiveButton(enabled);
}

// Clears what the previous unit left: one with two materials after one with four would otherwise
// keep two stale cells.
void UnitForgeView::HideCells() {
    for (auto& cell : forgeMaterialPresenterList)
        if (ForgeMaterialPresenter* c = cell.Get()) c->GetNode()->SetActive(false);
    if (engine::Node* n = impossibleForgeText.Get()) n->SetActive(false);
}

// Returns false for a missing unit, for one without materials, at the point maximum, and when a
// material is short.
bool UnitForgeView::SetData(const CharacterData* character) {
    auto owned = character ? character->GetUserCharacter() : nullptr;
    auto master = character ? character->GetMasterCharacter() : nullptr;
    if (!owned || !master) {
        SetDefaultData();
        return false;
    }
    // A picture that cannot be drawn shows the kit's placeholder; the rest still follows.
    GrowthScreens::FillPanel(unitDetailPresenter.Get(), characterImage.Get(), character);
    GrowthScreens::SetText(levelText.Get(), owned->LevelToString());
    // Stands before the early returns below, so those cases show no cells from the unit before.
    HideCells();
    auto materials = MasterForgeMaterialRepository::FindAllByCharacterId(master->Id());
    if (!materials || materials->empty()) {
        SetForgeEnabled(false);
        return false;
    }
    // Meeting the maximum is enough: if it were 5, a unit at 4 goes on to the materials and one at
    // 5 stops here.
    if (owned->AdditionalPoint() >= MasterGameConstantRepository::MaximumAdditionalPoint()) {
        if (engine::Node* n = impossibleForgeText.Get()) n->SetActive(true);
        SetForgeEnabled(false);
        return false;
    }
    // With four materials and three cells, the fourth is not drawn, but if it is short the button
    // still stays off. A short material does not end the loop, so later cells are filled too.
    bool all = true;
    for (std::size_t i = 0; i < materials->size(); ++i) {
        ForgeMaterialData data((*materials)[i]);
        all = all && data.IsHold();  // materials past the last cell count too
        if (i >= forgeMaterialPresenterList.size()) continue;
        if (ForgeMaterialPresenter* cell = forgeMaterialPresenterList[i].Get()) {
            cell->GetNode()->SetActive(true);
            cell->SetData(data);
        }
    }
    SetForgeEnabled(all);
    return all;
}

void UnitForgeView::SetDefaultData() {
    GrowthScreens::FillPanel(unitDetailPresenter.Get(), characterImage.Get(), nullptr);
    GrowthScreens::SetText(levelText.Get(), "????");
    SetForgeEnabled(false);
    if (UnitCursorController* cursor = unitCursorController.Get()) cursor->SetActiveCursor(false);
    HideCells();
}

void UnitForgeView::ResetAnimation() {
    if (engine::Node* n = forgeEffectObject.Get()) n->SetActive(false);
}

void UnitForgeView::PlayForgeEffectAnimator() {
    if (engine::Node* n = forgeEffectObject.Get()) n->SetActive(true);
}

void UnitForgeView::SetSortName(const std::string& name) {
    GrowthScreens::SetText(sortText.Get(), name);
}

}  // namespace Tarvik
