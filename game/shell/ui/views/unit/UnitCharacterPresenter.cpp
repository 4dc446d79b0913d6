/*
 * Fills one party slot and handles its taps. UpdateCharacter stores the row and draws either the
 * blank or the character; the click handler later reads that stored row and the position.
 * ViewDidLoad starts the click loop. A single tap pushes the member selection, whose load hook
 * calls the function given to ProvideSelectInitializer, and a long tap on a filled slot opens the
 * detail screen.
 */
#include "game/shell/ui/views/unit/UnitCharacterPresenter.h"

#include <atomic>

#include "engine/core/Node.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/data/unit/CharacterData.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/shell/core/enums/LevelState.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/shell/ui/views/unit/WeaponCellPresenter.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {
// The same function for every runtime: set by the registration, never per runtime.
std::atomic<UnitCharacterPresenter::SelectInitializer> selectInitializer{nullptr};
}  // namespace

// A later call replaces the earlier function. The hook loads it when it runs, so a selection that
// is still loading gets the newest one.
void UnitCharacterPresenter::ProvideSelectInitializer(SelectInitializer initializer) {
    selectInitializer.store(initializer);
}

// Empty when the row has no master record.
std::string UnitCharacterPresenter::PictureAssetName(const UserCharacterGroupEntity& row) {
    auto master = row.MasterCharacter();
    if (!master) return {};
    return master->IsUnit() ? master->DetailIconAssetName() : master->BattleIconAssetName();
}

void UnitCharacterPresenter::Initialize(Row row, int position) {
    SetFieldsFromSceneNodes();
    // Must be set before UpdateCharacter, which picks the blank sprite by position.
    partyPosition = position;
    UpdateCharacter(std::move(row));
}

void UnitCharacterPresenter::UpdateCharacter(Row row) {
    // A slot cloned inside a screen binds its own children the first time it is filled.
    if (!characterButton) SetFieldsFromSceneNodes();
    userCharacterGroup_ = std::move(row);
    // Null for an empty slot, but also for a filled one without a master record, so the cost and
    // picture below test it again.
    auto master = userCharacterGroup_ ? userCharacterGroup_->MasterCharacter() : nullptr;
    // An empty slot shows only its position's blank: no style mark, no level or cost captions.
    const bool filled = userCharacterGroup_ != nullptr;
    if (engine::Image* image = attackStyleImage.Get()) image->GetNode()->SetActive(filled);
    if (engine::Node* plate = costPlate.Get()) plate->SetActive(filled);
    if (!filled) {
        // Position 4 still gets the character blank, position 5 the familiar one.
        if (engine::Image* image = unitImage.Get())
            image->SetSprite(partyPosition <= 4 ? blankPartyCharacterSprite
                                                : blankPartyFamiliarSprite);
        if (engine::Text* label = characterLevelText.Get()) label->SetText("");
        if (engine::Text* label = characterCostText.Get()) label->SetText("");
        return;
    }
    const CharacterData view(userCharacterGroup_);
    if (engine::Image* image = unitImage.Get()) {
        auto picture = master ? (master->IsUnit()
                                     ? master->LoadDetailIconSprite(AssetBundleCategoryType::Unit)
                                     : master->LoadBattleIconSprite(AssetBundleCategoryType::Unit))
                              : nullptr;
        image->SetSprite(
            UnitIcons::DrawnSpriteName(picture, UnitGridRowCellView::BattleIconSpriteOf(view)));
    }
    UnitGridRowCellView::ShowAttackStyle(attackStyleImage.Get(), view);
    // A row without an owned character shows an empty level; the cost comes from the master record
    // and does not depend on it.
    auto owned = userCharacterGroup_->UserCharacter();
    if (engine::Text* label = characterLevelText.Get())
        label->SetText(owned ? owned->LevelToString() : "");
    if (engine::Text* label = characterCostText.Get())
        label->SetText(master ? std::to_string(master->SortieCost()) : "");
}

engine::Task UnitCharacterPresenter::ViewDidLoad() {
    StartTapLoop();
    return {};
}

void UnitCharacterPresenter::StartTapLoop() {
    // A second call must not subscribe again, or one tap would be handled by two loops.
    if (looping_) return;
    looping_ = true;
    // The button loop waits for the slot's node to be active (it loads switched off).
    SubscribeButtonLoop(&UnitCharacterPresenter::OnClickCharacterButton);
}

engine::Task UnitCharacterPresenter::OnClickCharacterButton() {
    // The presenter can be destroyed while the coroutine waits. This reference is tested after the
    // wait, before any member is read.
    Self self(this);
    if (!characterButton) SetFieldsFromSceneNodes();
    engine::Button* button = characterButton.Get();
    if (!button) co_return;
    auto wait = Vornex::ExTrigger::OnSingleOrLongClickToYieldInstruction(button, 0.5f);
    co_await engine::WaitFor(wait);
    if (!self || !wait->HasResult() || !wait->Result()) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // A copy of the shared pointer keeps this row alive and unchanged for the rest of the handler,
    // even if the slot is refilled.
    Row row = self->userCharacterGroup_;
    if (wait->Result()->IsSingleTap()) {
        // An empty slot passes a null view, so a single tap still opens the selection for it; a
        // long tap there only plays the sound.
        auto view = row ? std::make_shared<CharacterData>(row) : nullptr;
        auto config = LevelConfigFor(LevelState::UnitSelectCharacter);
        if (!config) co_return;  // a build without member selection
        const int position = self->partyPosition;
        // The hook captures position and view by value, so it does not depend on this coroutine or
        // the slot still existing when it runs.
        auto& manager = Vornex::LevelManager::OnViewDidLoad(
            [position, view](Vornex::LevelData& level) -> engine::Task {
                SelectInitializer init = selectInitializer.load();
                return init ? init(level, position, view) : engine::Task();
            });
        Vornex::LevelManagerExtentions::WithPushLevel(manager, config, false);
    } else if (wait->Result()->IsLongTap() && row) {
        WeaponCellPresenter::OpenCharacterDetail(row);
    }
}

}  // namespace Tarvik
