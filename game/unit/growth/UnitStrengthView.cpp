/*
 * Draws the strengthening panel from what the presenter hands it and keeps no copy of the
 * character or the amounts. SetData fills the panel and falls back to SetDefaultData when there is
 * nothing to show. The level-up effects form a pool in which a node's active flag marks it as
 * busy.
 */
#include "game/unit/growth/UnitStrengthView.h"

#include "framework/ext/ExString.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/unit/CharacterGridScreen.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

// The panel can be asked to draw before its fields are bound, so an empty requiredExpText triggers
// the binding.
void UnitStrengthView::SetData(const CharacterData* character, std::int64_t holdExperience) {
    if (!requiredExpText) SetFieldsFromSceneNodes();
    if (!character || !character->GetMasterCharacter()) {
        SetDefaultData();
        return;
    }
    const std::int64_t cost = character->LevelUpCost();
    const bool max = character->IsLevelMax();
    // The warning colour means that no level can be bought. With a cost of 800, holding 500 warns
    // and holding 800 does not; at the maximum level it warns whatever is held, and the text
    // replaces the cost.
    if (engine::Text* text = requiredExpText.Get()) {
        text->SetColor(holdExperience < cost || max ? GameColor::WarningFontColor
                                                    : GameColor::NormalValueTextColor);
        text->SetText(max ? kLevelMaxText : Vornex::ExString::WithComma(cost));
    }
    GrowthScreens::SetText(heldExpText.Get(), Vornex::ExString::WithComma(holdExperience));
    GrowthScreens::FillPanel(unitDetailPresenter.Get(), characterImage.Get(), character);
    GrowthScreens::SetText(levelText.Get(), character->LevelToString());
}

void UnitStrengthView::SetDefaultData() {
    if (!requiredExpText) SetFieldsFromSceneNodes();
    if (engine::Text* text = requiredExpText.Get()) {
        text->SetColor(GameColor::NormalValueTextColor);
        text->SetText("??????????");
    }
    GrowthScreens::SetText(heldExpText.Get(), "??????????");
    GrowthScreens::FillPanel(unitDetailPresenter.Get(), characterImage.Get(), nullptr);
    GrowthScreens::SetText(levelText.Get(), "????");
    // With no character shown, the cursor would mark a cell that means nothing.
    if (UnitCursorController* cursor = unitCursorController.Get()) cursor->SetActiveCursor(false);
}

// With two effects in the list, a third call before kEffectSeconds has passed finds both active
// and returns false without a sound.
bool UnitStrengthView::PlayGrowthEffectAnimator() {
    for (auto& effect : growthEffectList) {
        engine::Node* node = effect.Get();
        if (!node || node->ActiveSelf()) continue;
        node->SetActive(true);
        StartCoroutine(HideLater(effect));
        GrowthScreens::Play(SoundNameEnum::SeStrengthen001);
        return true;
    }
    return false;
}

// Hiding the node is what frees it for the next call. The Ref is tested because the node may be
// destroyed during the wait.
engine::Task UnitStrengthView::HideLater(engine::Ref<engine::Node> effect) {
    co_await engine::WaitForSeconds(kEffectSeconds);
    if (effect) effect->SetActive(false);
}

void UnitStrengthView::SetSortName(UnitViewType view) {
    GrowthScreens::SetText(sortText.Get(), CharacterGridScreen::SortLabel(view));
}

// Each dummy belongs to the tab that is not shown: the weapon view turns on dummyFamiliarObject
// and turns off dummyUnitObject.
void UnitStrengthView::SetActiveDummyObject(UnitViewType view) {
    if (engine::Node* n = dummyUnitObject.Get())
        n->SetActive(view == UnitViewType::FamiliarAndArticat);
    if (engine::Node* n = dummyFamiliarObject.Get()) n->SetActive(view == UnitViewType::Weapon);
}

}  // namespace Tarvik
