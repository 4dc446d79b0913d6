/*
 * Shows a proposed party and passes it to the caller's action on Yes. Initialize stores the
 * proposal and the action, fills the cells by slot index and starts the two button loops once. Yes
 * awaits the action before closing the pop-up, while No closes it without running anything. Opened
 * without Initialize, the pop-up builds its own proposal when it becomes active.
 */
#include "game/unit/UnitRecommendPopPresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterEntity.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void UnitRecommendUnitCellPresenter::Initialize(const UnitRecommend::Row& group) {
    SetFieldsFromSceneNodes();
    auto master = group ? group->MasterCharacter() : nullptr;
    // An empty slot sets all three fields explicitly, so a cell that showed a member before keeps
    // nothing of it.
    if (!group) {
        if (engine::Image* image = characterImage.Get()) image->SetSprite(blankCharacterSprite);
        if (engine::Image* image = attackStyleImage.Get()) image->SetSprite(blankClassIconSprite);
        if (engine::Text* label = levelText.Get()) label->SetText("");
        return;
    }
    const CharacterData view(group);
    if (engine::Image* image = characterImage.Get())
        image->SetSprite(UnitIcons::DrawnSpriteName(
            master ? master->LoadBattleIconSprite(AssetBundleCategoryType::Unit) : nullptr,
            UnitGridRowCellView::BattleIconSpriteOf(view)));
    if (engine::Image* image = attackStyleImage.Get())
        image->SetSprite(UnitGridRowCellView::AttackStyleSpriteOf(view));
    auto owned = group->UserCharacter();
    // The level is blank when the group has no owned character.
    if (engine::Text* label = levelText.Get()) label->SetText(owned ? owned->LevelToString() : "");
}

engine::Task UnitRecommendPopPresenter::Initialize(UnitRecommend::Proposal proposal,
                                                   YesAction yes) {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    // Stored before the cells are filled, because the loop below reads proposal_.
    proposal_ = std::move(proposal);
    yes_ = std::move(yes);
    // Cells beyond the end of the proposal are drawn blank: with ten cells and eight entries,
    // cells 8 and 9 get null.
    for (std::size_t i = 0; i < unitRecommendUnitCell.size(); ++i)
        if (UnitRecommendUnitCellPresenter* cell = unitRecommendUnitCell[i].Get())
            cell->Initialize(i < proposal_.size() ? proposal_[i] : nullptr);
    // Initialize may run again with a new proposal; the flag keeps each button from getting a
    // second loop.
    if (!looping_) {
        looping_ = true;
        SubscribeButtonLoop(&UnitRecommendPopPresenter::OnClickYesButton);
        SubscribeButtonLoop(&UnitRecommendPopPresenter::OnClickNoButton);
    }
    return {};
}

// Opened without the party page's hook (the gallery): the collection's proposal, no Yes action.
engine::Task UnitRecommendPopPresenter::ViewDidActive() {
    if (!initialized_) return Initialize(UnitRecommend::Build(), nullptr);
    return {};
}

engine::Task UnitRecommendPopPresenter::OnClickYesButton() {
    engine::Ref<UnitRecommendPopPresenter> self(this);
    engine::Button* button = yesButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    // A local copy keeps the action alive while it is awaited, even if the pop-up is destroyed
    // meanwhile.
    YesAction yes = self->yes_;
    // Without an action, Yes just closes. The proposal is passed by value, so the action works on
    // its own copy.
    if (yes) co_await yes(self->proposal_);
    Vornex::LevelManager::PopSubLevel();
}

engine::Task UnitRecommendPopPresenter::OnClickNoButton() {
    engine::Ref<UnitRecommendPopPresenter> self(this);
    engine::Button* button = noButton.Get();
    co_await OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
