/*
 * Flips nine filter switches held in a shared list and hands that list to a callback when the
 * pop-up closes. Initialize binds the scene buttons, fills or reuses the list, paints each switch
 * and only then registers the click handlers. Every handler forwards to one of three static
 * coroutines, All, Switch or Close, which wait out the tap animation and check the pop-up again
 * before acting. Entries are changed in place, so a list passed in by the caller holds a flip at
 * once, while the callback runs only from Close.
 */
#include "game/unit/growth/StorageFilterPresenter.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/screens/LevelManager.h"
#include "game/unit/growth/GrowthScreens.h"

namespace Tarvik {

// Shows the state as a tint on the button's own image: full white when on, grey when off. A
// missing button or image is skipped, so the state can exist without anything to paint.
void StorageFilterPresenter::FilterButtonInfo::UpdateButtonSprite() const {
    engine::Button* button = Button.Get();
    if (!button) return;
    if (auto* image = button->GetNode()->GetComponent<engine::Image>())
        image->SetColor(Enable ? engine::Color{1, 1, 1, 1}
                               : engine::Color{180 / 255.f, 180 / 255.f, 180 / 255.f, 1});
}

engine::Button* StorageFilterPresenter::GetButtonByFilterType(StorageFilterSearchType type) const {
    switch (type) {
        case StorageFilterSearchType::Weapon:
            return weaponButton.Get();
        case StorageFilterSearchType::Familiar:
            return familiarButton.Get();
        case StorageFilterSearchType::ExRare:
            return exRareButton.Get();
        case StorageFilterSearchType::Rare:
            return rareButton.Get();
        case StorageFilterSearchType::SuperRare:
            return superRareButton.Get();
        case StorageFilterSearchType::UltraRare:
            return ultraRareButton.Get();
        case StorageFilterSearchType::New:
            return newButton.Get();
        case StorageFilterSearchType::Add:
            return addButton.Get();
        case StorageFilterSearchType::Limit:
            return limitButton.Get();
    }
    // Reached only by a value outside the nine classes, since each of them returns above.
    return nullptr;
}

engine::Task StorageFilterPresenter::Initialize(std::shared_ptr<FilterList> list,
                                                OnChanged onChanged) {
    // Must come first: GetButtonByFilterType reads the button fields that this call binds.
    SetFieldsFromSceneNodes();
    // A null list is replaced by a new one, so the rest of the class can dereference it unchecked,
    // and Close passes that new list on.
    filterButtonInfoList_ = list ? std::move(list) : std::make_shared<FilterList>();
    onChanged_ = std::move(onChanged);
    if (filterButtonInfoList_->empty()) {
        // The bounds follow StorageFilterSearchType, which runs from Weapon = 1 to Limit = 9. A
        // class added to the enum needs this limit and GetButtonByFilterType extended too.
        for (int v = 1; v <= 9; ++v) {
            const auto type = static_cast<StorageFilterSearchType>(v);
            filterButtonInfoList_->push_back(
                std::make_shared<FilterButtonInfo>(GetButtonByFilterType(type), type, true));
        }
    }
    // Every switch is painted from its state, so look and state agree from the start.
    for (auto& info : *filterButtonInfoList_) {
        // A reused list can outlive the pop-up whose buttons it points to, so each entry is tied
        // again, by its Type, to this pop-up's button. Switch finds entries by button and would
        // match none without this.
        info->Button = engine::Ref<engine::Button>(GetButtonByFilterType(info->Type));
        info->UpdateButtonSprite();
    }
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickWeaponButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickFamiliarButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickExRareButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickRareButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickSuperRareButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickUltraRareButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickNewButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickAddButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickLimitButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickAllButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickNotAllButton);
    SubscribeButtonLoop(&StorageFilterPresenter::OnClickCloseButton);
    return {};
}

engine::Task StorageFilterPresenter::OnClickAllButton() {
    return All(Self(this), allButton.Get(), true);
}
engine::Task StorageFilterPresenter::OnClickNotAllButton() {
    return All(Self(this), notAllButton.Get(), false);
}
engine::Task StorageFilterPresenter::OnClickCloseButton() {
    return Close(Self(this));
}

engine::Task StorageFilterPresenter::OnClickWeaponButton() {
    return Switch(Self(this), weaponButton.Get());
}
engine::Task StorageFilterPresenter::OnClickFamiliarButton() {
    return Switch(Self(this), familiarButton.Get());
}
engine::Task StorageFilterPresenter::OnClickExRareButton() {
    return Switch(Self(this), exRareButton.Get());
}
engine::Task StorageFilterPresenter::OnClickRareButton() {
    return Switch(Self(this), rareButton.Get());
}
engine::Task StorageFilterPresenter::OnClickSuperRareButton() {
    return Switch(Self(this), superRareButton.Get());
}
engine::Task StorageFilterPresenter::OnClickUltraRareButton() {
    return Switch(Self(this), ultraRareButton.Get());
}
engine::Task StorageFilterPresenter::OnClickNewButton() {
    return Switch(Self(this), newButton.Get());
}
engine::Task StorageFilterPresenter::OnClickAddButton() {
    return Switch(Self(this), addButton.Get());
}
engine::Task StorageFilterPresenter::OnClickLimitButton() {
    return Switch(Self(this), limitButton.Get());
}

// Static, with the presenter passed as a Ref, so that after the wait the coroutine can see whether
// the presenter still exists instead of using a stale this.
engine::Task StorageFilterPresenter::All(Self self, engine::Button* button, bool enable) {
    co_await self->OnAnimationClickAsCoroutine(button);
    // Once Close has set closing_, a tap whose animation ends later must not alter the list being
    // applied.
    if (!self || !IsTapTarget(button) || self->closing_) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    for (auto& info : *self->filterButtonInfoList_) {
        info->Enable = enable;
        info->UpdateButtonSprite();
    }
}

engine::Task StorageFilterPresenter::Switch(Self self, engine::Button* button) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button) || self->closing_) co_return;
    GrowthScreens::Play(SoundNameEnum::SeOk001);
    for (auto& info : *self->filterButtonInfoList_) {
        // The tapped button identifies the entry; the first match is flipped and repainted, and
        // the search stops there.
        if (info->Button.Get() != button) continue;
        info->ReverseEnable();
        info->UpdateButtonSprite();
        break;
    }
}

engine::Task StorageFilterPresenter::Close(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    if (!self || !IsTapTarget(self->closeButton.Get()) || self->closing_) co_return;
    // Set before the callback is awaited, so another close tap in that time can neither apply the
    // list twice nor pop a second level.
    self->closing_ = true;
    GrowthScreens::Play(SoundNameEnum::SeClose001);
    if (self->onChanged_) {
        engine::Task task = self->onChanged_(self->filterButtonInfoList_);
        // The pop-up stays up until the callback's task is done. A callback may return an empty
        // task, which is not awaited.
        if (task.Valid()) co_await std::move(task);
    }
    Vornex::LevelManager::PopSubLevel();
}

}  // namespace Tarvik
