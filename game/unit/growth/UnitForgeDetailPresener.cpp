/*
 * Fills a pop-up from one forge material row and takes it off the screen when its close button is
 * tapped. The scene fields are bound first, because both the subscription and the texts go through
 * them.
 */
#include "game/unit/growth/UnitForgeDetailPresener.h"

#include "framework/screens/LevelManager.h"
#include "framework/trigger/ExTrigger.h"
#include "game/data/master/MasterItemEntity.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

engine::Task UnitForgeDetailPresener::Initialize(
    std::shared_ptr<const MasterForgeMaterialEntity> material) {
    SetFieldsFromSceneNodes();
    // Despite its name, the flag records that the close loop is subscribed; a second Initialize
    // must not add another.
    if (!closing_) {
        closing_ = true;
        SubscribeButtonLoop(&UnitForgeDetailPresener::OnClickCloseButton);
    }
    // Comes after the subscription, so a pop-up without a row can still be closed.
    if (!material) return {};
    if (engine::Image* image = itemImage.Get())
        image->SetSprite(GrowthScreens::ItemIconSprite(material->MaterialId()));
    if (auto item = material->MasterItem()) {
        GrowthScreens::SetText(itemNameText.Get(), item->NameText());
        GrowthScreens::SetText(itemDescriptionText.Get(), item->Description().value_or(""));
    }
    return {};
}

engine::Task UnitForgeDetailPresener::OnClickCloseButton() {
    return Close(engine::Ref<UnitForgeDetailPresener>(this));
}

engine::Task UnitForgeDetailPresener::Close(engine::Ref<UnitForgeDetailPresener> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    // The click animation was awaited, so the presenter or its button may be gone by now.
    if (!self || !IsTapTarget(self->closeButton.Get())) co_return;
    GrowthScreens::Play(SoundNameEnum::SeClose001);
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
