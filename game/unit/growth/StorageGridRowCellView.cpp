/*
 * Fills one grid slot from a stored row and runs a loop that opens the confirmation pop-up on each
 * tap. SetData swaps the row whenever the grid reuses the slot, while the loop keeps running and
 * reads the current row only after a tap. Initialize starts the loop, and OnEnable starts it again
 * if it has stopped.
 */
#include "game/unit/growth/StorageGridRowCellView.h"

#include "engine/core/Node.h"
#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterCharacterEntity.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/shell/ui/views/unit/UnitGridRowCellView.h"
#include "game/unit/growth/GrowthScreens.h"
#include "game/unit/growth/StorageConfirmationPresenter.h"

namespace Tarvik {

namespace {

bool IsTapTarget(const engine::Button* button) {
    return button && !button->IsDestroyed() && button->GetNode()->ActiveInHierarchy();
}

}  // namespace

// A new reference field has to be added here as well as to the bound fields in the header, or a
// cloned slot would keep pointing at its source's node.
void StorageGridRowCellView::RemapReferences(const engine::CloneMap& map) {
    map.Remap(container);
    map.Remap(characterIconButton);
    map.Remap(newIcon);
    map.Remap(attackStyleImage);
    map.Remap(exRareImage);
    map.Remap(rareImage);
    map.Remap(superRareImage);
    map.Remap(ultraRareImage);
}

void StorageGridRowCellView::Initialize() {
    SetFieldsFromSceneNodes();
    initialized_ = true;
    StartTapLoop();
}

void StorageGridRowCellView::OnEnable() {
    // Enabling can come before Initialize, when the button is not bound yet; the loop would then
    // find no button and end.
    if (initialized_) StartTapLoop();
}

void StorageGridRowCellView::StartTapLoop() {
    // Allows one loop at a time, since two would each open a pop-up for the same tap.
    if (loop_ && loop_.IsRunning()) return;
    if (!GetNode()->ActiveInHierarchy()) return;
    loop_ = StartCoroutine(TapLoop(Self(this)));
}

void StorageGridRowCellView::SetData(std::shared_ptr<StorageGridCellData> row) {
    engine::Node* content = container.Get();
    if (content) content->SetActive(true);
    if (!row || row->IsNull()) {
        // The previous row stays in storageGridCellData_, so TapLoop relies on its tap-target
        // check, not on a null row, to ignore a hidden slot.
        if (content) content->SetActive(false);
        return;
    }
    storageGridCellData_ = std::move(row);
    // The pictures the unit grids show for the same character.
    const CharacterData& view = storageGridCellData_->CharacterView();
    if (engine::Button* button = characterIconButton.Get())
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(UnitGridRowCellView::BattleIconSpriteOf(view));
    UnitGridRowCellView::ShowAttackStyle(attackStyleImage.Get(), view);
    if (engine::Node* mark = newIcon.Get()) mark->SetActive(storageGridCellData_->IsNewCharacter());
    const int rarity = storageGridCellData_->GetCharacterRarityType();
    engine::Image* marks[] = {exRareImage.Get(), rareImage.Get(), superRareImage.Get(),
                              ultraRareImage.Get()};
    // Marks are listed in rarity order starting at 1: rarity 3 lights index 2, superRareImage, and
    // rarity 0 hides all four.
    for (int i = 0; i < 4; ++i)
        if (marks[i]) marks[i]->GetNode()->SetActive(i + 1 == rarity);
}

engine::Task StorageGridRowCellView::TapLoop(Self self) {
    while (self) {
        engine::Button* button = self->characterIconButton.Get();
        if (!button) co_return;
        if (!IsTapTarget(button)) {
            // A hidden slot waits for its row; its button can start no wait.
            co_await engine::NextFrame();
            continue;
        }
        co_await Vornex::ExTrigger::OnClickAsCoroutine(button);
        // The slot can be destroyed during the wait, so self is tested before its fields are read.
        if (!self) co_return;
        // Read after the tap, because the slot may have been given another row while waiting. The
        // lambda below holds its own copy, so a later SetData cannot change what the pop-up shows.
        std::shared_ptr<StorageGridCellData> row = self->storageGridCellData_;
        if (!row || !IsTapTarget(button)) {
            // A hidden slot ends its wait at once: wait a frame, not a spin.
            co_await engine::NextFrame();
            continue;
        }
        GrowthScreens::Play(SoundNameEnum::SeOpen001);
        auto& manager = Vornex::LevelManager::OnViewDidLoad([row](Vornex::LevelData& pop) {
            if (auto* confirm = pop.FindPresenter<StorageConfirmationPresenter>())
                return confirm->Initialize(row);
            return engine::Task();
        });
        Vornex::LevelManagerExtentions::WithPushSubLevel(
            manager, LevelConfigFor(LevelState::StorageConfirm), true);
        // Waits a frame before listening again, so one frame cannot open two pop-ups.
        co_await engine::NextFrame();
    }
}

}  // namespace Tarvik
