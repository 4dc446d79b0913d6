/*
 * Shows one player ability with the cost of its next level, and raises that level when the button
 * is tapped. Initialize takes the ability, and SetUserData redraws what depends on the user, so it
 * can also be called alone. A tap runs through Strengthen, which checks the cost and sends the
 * request, to the success handler, which plays the animation, redraws the page, updates the
 * stamina clock and calls the screen back. The coroutines hold the page by Ref and test it after
 * their waits, since it may be gone by then.
 */
#include "game/cafe/ability/CafeAbilityPageContent.h"

#include <utility>

#include "framework/anim/WaitForAnimation.h"
#include "framework/screens/LevelManager.h"
#include "game/cafe/api/StrengthenPlayerAbilityHttpClient.h"
#include "game/data/user/StaminaManager.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserCharacterRepository.h"
#include "game/data/user/UserItemRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void CafeAbilityPageContent::Bind() {
    if (bound_) return;
    bound_ = true;
    SetFieldsFromSceneNodes();
    // The greyed look is the kit's grey button; the enabled one is the layout's own.
    if (NormalButtonChanger* changer = strengthNormalButtonChanger.Get()) {
        // Sprites already named in the layout are kept. The button's own picture is read here,
        // before SetUserData first greys the button, or the grey one could be taken for the
        // enabled look.
        if (changer->selectedSprite.empty())
            if (auto* own = changer->GetNode()->GetComponent<engine::Image>())
                changer->selectedSprite = own->Sprite();
        if (changer->unSelectedSprite.empty()) changer->unSelectedSprite = kDisabledSprite;
    }
}

void CafeAbilityPageContent::Initialize(std::shared_ptr<PlayerAbilityData> data) {
    Bind();
    data_ = std::move(data);
    // Without an ability the old texts stay on the page, but data_ is now null, so a tap ends in
    // Strengthen before anything is sent.
    if (!data_) return;
    if (engine::Text* name = playerAbilityNameText.Get())
        name->SetText(data_->GetPlayerAbilityName());
    if (engine::Image* picture = playerAbilityImage.Get())
        UnitIcons::ShowIcon(picture, data_->GetPlayerAbilitySprite());
    SetUserData();
}

void CafeAbilityPageContent::SetUserData() {
    if (!data_) return;
    if (engine::Text* level = playerAbilityLevelText.Get())
        level->SetText(data_->GetUserPlayerAbilityLevelToString());
    if (engine::Text* quantity = requiredItemQuantityText.Get())
        quantity->SetText(data_->GetRequiredItemQuantityToString());
    if (engine::Image* icon = requiredItemImage.Get())
        UnitIcons::ShowIcon(icon, data_->GetRequiredItemSprite());
    if (engine::Text* name = requiredItemNameText.Get())
        name->SetText(data_->GetRequiredStrengthItemName());
    // At the top level the cap notice replaces the button, its label and the cost; below it, the
    // reverse.
    const bool max = data_->IsMaxLevel();
    if (engine::Node* cap = impossibleStrength.Get()) cap->SetActive(max);
    if (engine::Text* label = strengthText.Get()) label->GetNode()->SetActive(!max);
    if (engine::Button* button = strengthButton.Get()) button->GetNode()->SetActive(!max);
    if (NormalButtonChanger* changer = strengthNormalButtonChanger.Get())
        changer->GetNode()->SetActive(!max);
    if (engine::Node* cost = itemIconSceneNode.Get()) cost->SetActive(!max);
    const bool enough = data_->EnoughStrengthItemQuantity();
    if (NormalButtonChanger* changer = strengthNormalButtonChanger.Get()) {
        if (enough)
            changer->EnableButton();
        else
            changer->DisableButton(true);
    }
    // The changer reaches only the graphics shown now; a page filled while hidden must take
    // no tap either once it shows.
    if (engine::Button* button = strengthButton.Get()) {
        button->SetInteractable(enough);
        if (auto* graphic = button->GetNode()->GetComponent<engine::Image>())
            graphic->SetRaycastTarget(enough);
    }
}

void CafeAbilityPageContent::StartSubscription() {
    Bind();
    // A second loop on the same button could answer one tap twice.
    if (subscribed_) return;
    subscribed_ = true;
    SubscribeButtonLoop(&CafeAbilityPageContent::OnClickStrengthButton);
}

engine::Task CafeAbilityPageContent::OnClickStrengthButton() {
    return Strengthen(Self(this));
}

engine::Task CafeAbilityPageContent::Strengthen(Self self) {
    co_await self->OnAnimationClickAsCoroutine(self->strengthButton.Get());
    // The click animation takes time, so the page, its button and its ability are all looked at
    // again after it.
    if (!self || !IsTapTarget(self->strengthButton.Get()) || !self->data_) co_return;
    // The button's look never decides a spend: the cost is checked again here.
    if (self->data_->IsMaxLevel() || !self->data_->EnoughStrengthItemQuantity()) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeStrengthen001));
    auto client = std::make_shared<StrengthenPlayerAbilityHttpClient>(
        static_cast<std::int32_t>(self->data_->GetMasterPlayerAbilityId()));
    // The callback holds a Ref, so an answer that comes after the page is gone yields an empty
    // task.
    TarvikHttpClient::Callback onSuccess = [self](std::shared_ptr<ApiCallWait> call) {
        return self ? OnSuccessStrengthenPlayerAbilityApi(self, std::move(call)) : engine::Task();
    };
    co_await client->CallRetryAPI(onSuccess);
}

engine::Task CafeAbilityPageContent::OnSuccessStrengthenPlayerAbilityApi(
    Self self, std::shared_ptr<ApiCallWait>) {
    // Input stays off through the animation and the screen's callback. Each way out below has to
    // switch it on again, including the early return for a page that is gone.
    Vornex::LevelManager::SetActiveEventSystem(false);
    if (engine::Animator* growth = self->animator.Get()) {
        growth->Play("growth");
        // The frame lets the animator enter "growth"; a wait begun at once could still see the
        // state before it.
        co_await engine::NextFrame();
        if (self && self->animator) {
            auto played = std::make_shared<Vornex::WaitForAnimation>(self->animator.Get(), 0);
            co_await engine::WaitFor(played);
        }
    }
    if (!self) {
        Vornex::LevelManager::SetActiveEventSystem(true);
        co_return;
    }
    self->SetUserData();
    // The clock's cap first, then its period, then the stamina: a point regained on the way is
    // counted against the new cap and the new period.
    if (auto user = UserBasicInfoRepository::GetCurrentUser()) {
        StaminaManager::UpdateMaxStamina(user->MaxStamina());
        StaminaManager::UpdateStaminaRecoverySeconds(
            UserPlayerAbilityRepository::RestRecoverTime());
        StaminaManager::UpdateStamina(user->Stamina());
    }
    // The callback is copied into the coroutine, so it outlives the page if that goes during the
    // wait. An invalid task, such as the screen's empty one, means there is nothing to wait for.
    if (Callback done = self->DidStrengthPlayerAbilityApi) {
        engine::Task step = done(self->data_);
        if (step.Valid()) co_await std::move(step);
    }
    Vornex::LevelManager::SetActiveEventSystem(true);
}

}  // namespace Tarvik
