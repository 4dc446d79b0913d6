/*
 * Shows one gacha as a banner and reports taps on it to the owner's callback. Initialize fills the
 * picture and name and registers the click round once; each round waits for a visible button and a
 * click, then plays the sound and awaits the callback with the banner's index. Highlighting and
 * the animator state change together, so the choice and default looks stay in step.
 */
#include "game/gacha/GachaBannerPresenter.h"

#include "engine/render/Texture2D.h"
#include "framework/trigger/ExTrigger.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void GachaBannerPresenter::Initialize(std::shared_ptr<MasterGachaEntity> gacha, int index,
                                      OnClick onClick) {
    SetFieldsFromSceneNodes();
    // A second call replaces the gacha, index and callback while the existing click loop goes on
    // with the new values.
    masterGacha = std::move(gacha);
    index_ = index;
    onClickGachaBanner = std::move(onClick);
    auto texture = masterGacha ? masterGacha->LoadBannerSprite() : nullptr;
    // The art is the downloaded picture, known to the sprites once drawn.
    if (gachaBanner && texture)
        gachaBanner->SetSprite(
            UnitIcons::DrawnSpriteName(texture, gachaBanner->Sprite()),
            {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
    // The name stays readable over the art.
    if (gachaBannerName) {
        gachaBannerName->SetText(masterGacha ? masterGacha->Name().value_or("") : "");
        gachaBannerName->GetNode()->SetActive(true);
    }
    // One click loop per banner; it outlives the lobby being covered by another level.
    if (!subscribed_) {
        subscribed_ = true;
        SubscribeButtonLoop(&GachaBannerPresenter::ClickRound);
    }
}

engine::Task GachaBannerPresenter::ClickRound() {
    return WaitForClick(Self(this));
}

engine::Task GachaBannerPresenter::WaitForClick(Self self) {
    // While the lobby is covered or the banner hidden there is nothing to click.
    engine::Ref<engine::Button> button = self->gachaBannerButton;
    // A destroyed button also counts as shown, which ends the wait and lets the check below finish
    // the round instead of waiting forever.
    auto shown = [button] { return !button || button->GetNode()->ActiveInHierarchy(); };
    co_await engine::WaitUntil(shown);
    if (!self || !button) co_return;
    engine::TaskHandle click = Vornex::ExTrigger::OnClickAsCoroutine(self->gachaBannerButton.Get());
    co_await click;
    if (!self || !IsTapTarget(self->gachaBannerButton.Get())) co_return;
    // The index is read after the click, so a banner initialized again during the wait reports its
    // new one.
    co_await Click(self, self->index_);
}

engine::Task GachaBannerPresenter::OnClickGachaBannerButton(int index) {
    return Click(Self(this), index);
}

engine::Task GachaBannerPresenter::Click(Self self, int index) {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // Without a callback the tap still sounds but selects nothing.
    if (!self->onClickGachaBanner) co_return;
    co_await self->onClickGachaBanner(index);
}

void GachaBannerPresenter::Disable() {
    // The default state is restored before the node goes inactive, so the banner does not keep its
    // selected look.
    StopGachaBannerAnimator();
    GetNode()->SetActive(false);
}

void GachaBannerPresenter::SetHighlight(bool selected) {
    engine::Button* button = gachaBannerButton.Get();
    if (auto* image = button ? button->GetNode()->GetComponent<engine::Image>() : nullptr)
        image->SetColor(selected ? engine::Color::White() : engine::Color{0.55f, 0.55f, 0.6f, 1});
}

void GachaBannerPresenter::StopGachaBannerAnimator() {
    SetHighlight(false);
    if (auto* animator = gachaBannerAnimator.Get()) {
        animator->Rebind();
        animator->Play(kDefaultState);
    }
}

void GachaBannerPresenter::PlayGachaBannerAnimator() {
    SetHighlight(true);
    if (auto* animator = gachaBannerAnimator.Get()) {
        animator->SetSpeed(1);
        animator->Rebind();
        animator->Play(kChoiceState);
    }
}

}  // namespace Tarvik
