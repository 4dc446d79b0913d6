/*
 * Fills one material cell from a ForgeMaterialData and opens the material's detail pop-up on
 * touch. Initialize wires the button and SetData shows the counts and keeps the master row. Touch
 * later hands that row to the pop-up through the load hook.
 */
#include "game/unit/growth/ForgeMaterialPresenter.h"

#include "framework/screens/LevelData.h"
#include "framework/screens/LevelManager.h"
#include "framework/screens/LevelManagerExtentions.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/core/constants/GameColor.h"
#include "game/shell/ui/presenter/LevelConfigFor.h"
#include "game/unit/growth/GrowthScreens.h"
#include "game/unit/growth/UnitForgeDetailPresener.h"

namespace Tarvik {

void ForgeMaterialPresenter::Initialize() {
    SetFieldsFromSceneNodes();
    // The fields are set on each call, but the button loop is subscribed once, so a repeated
    // Initialize does not add a second handler.
    if (initialized_) return;
    initialized_ = true;
    SubscribeButtonLoop(&ForgeMaterialPresenter::OnClickMaterialButton);
}

void ForgeMaterialPresenter::SetData(const ForgeMaterialData& data) {
    forgeMaterial_ = data.MasterForgeMaterial();
    // All texts are reset first, because the branches below fill only one side; a reused cell
    // would otherwise keep the numbers of its former material.
    GrowthScreens::SetText(fontCountText.Get(), "×0");
    GrowthScreens::SetText(fontOldText.Get(), "0");
    GrowthScreens::SetText(fontNewText.Get(), "0");
    GrowthScreens::SetText(warningText.Get(), "0");
    if (engine::Image* icon = materialIcon.Get())
        icon->SetSprite(
            GrowthScreens::ItemIconSprite(forgeMaterial_ ? forgeMaterial_->MaterialId() : 0));
    if (forgeMaterial_)
        GrowthScreens::SetText(fontCountText.Get(), forgeMaterial_->QuantityToString());
    const bool hold = data.IsHold();
    // Exactly one of the two states is on, so the held counts and the missing count do not show
    // together.
    if (engine::Node* n = normalState.Get()) n->SetActive(hold);
    if (engine::Node* n = warningState.Get()) n->SetActive(!hold);
    if (hold) {
        GrowthScreens::SetText(fontOldText.Get(), std::to_string(data.HeldItemQuantity()));
        GrowthScreens::SetText(fontNewText.Get(), std::to_string(data.SpentHeldQuantity()));
    } else if (engine::Text* warning = warningText.Get()) {
        warning->SetColor(GameColor::WarningFontColor);
        warning->SetText(data.WarningQuantityToString());
    }
}

// The static coroutine gets a Ref instead of using this, so it can test after the wait whether the
// cell still exists.
engine::Task ForgeMaterialPresenter::OnClickMaterialButton() {
    return Touch(engine::Ref<ForgeMaterialPresenter>(this));
}

engine::Task ForgeMaterialPresenter::Touch(engine::Ref<ForgeMaterialPresenter> self) {
    engine::Button* button = self->materialButton.Get();
    if (!IsTapTarget(button)) {
        // Gives up one frame before ending, so a loop that runs the handler again at once does not
        // spin within the same frame while the button cannot be tapped.
        co_await engine::NextFrame();
        co_return;
    }
    // The flag is shared with the callback, so it stays valid for whichever of the two lives
    // longer. It stays false when the wait ends without a node, and then nothing opens.
    auto touched = std::make_shared<bool>(false);
    engine::TaskHandle wait = Vornex::ExTrigger::OnTapDownAsCoroutine(
        button, [touched](engine::Node* node) { *touched = node != nullptr; });
    co_await wait;
    // Opens on the touch itself, not on the release.
    if (!self || !*touched || !IsTapTarget(self->materialButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOpen001);
    // The hook captures the row and not the cell: the pop-up loads later, when the cell may be
    // gone or show another material.
    std::shared_ptr<const MasterForgeMaterialEntity> material = self->forgeMaterial_;
    // The hook is set before the push, so the detail receives its material while loading. If the
    // presenter is not found, an empty task is returned.
    auto& manager = Vornex::LevelManager::OnViewDidLoad([material](Vornex::LevelData& pop) {
        if (auto* detail = pop.FindPresenter<UnitForgeDetailPresener>())
            return detail->Initialize(material);
        return engine::Task();
    });
    Vornex::LevelManagerExtentions::WithPushSubLevel(
        manager, LevelConfigFor(LevelState::UnitForgeItemDetailPop), true);
}

}  // namespace Tarvik
