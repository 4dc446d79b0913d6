/*
 * Shows one offer's name and description in a pop-up that closes on its button. ShopPresenter
 * pushes it and hands over the offer through Initialize; ViewDidCreate then starts the button
 * loop, whose press runs Close.
 */
#include "game/shop/ShopItemDetailPresenter.h"

#include "framework/screens/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

std::string ShopItemDetailPresenter::NameOnOneLine(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    // In UTF-8 no multi-byte character contains the line break's byte, so walking byte by byte
    // leaves Japanese names intact. "A\nB" becomes "A", two spaces, "B".
    for (char c : name) {
        if (c == '\n')
            out += "  ";
        else
            out += c;
    }
    return out;
}

engine::Task ShopItemDetailPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    return {};
}

engine::Task ShopItemDetailPresenter::Initialize(std::shared_ptr<MasterItemShopEntity> offer) {
    // Binds the fields here too, so the labels can be written whether or not ViewDidLoad has run.
    SetFieldsFromSceneNodes();
    masterItemShopEntity = std::move(offer);
    if (!masterItemShopEntity) return {};
    if (auto* label = nameText.Get())
        label->SetText(NameOnOneLine(masterItemShopEntity->Name().value_or("")));
    if (auto* label = detailsText.Get())
        label->SetText(masterItemShopEntity->Description().value_or(""));
    return {};
}

engine::Task ShopItemDetailPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&ShopItemDetailPresenter::OnClickButton);
    return {};
}

engine::Task ShopItemDetailPresenter::OnClickButton() {
    return Close(engine::Ref(this));
}

// Static with a Ref rather than a member coroutine: the pop-up can go away during the press
// animation, and self then tests as empty instead of leaving a dangling this.
engine::Task ShopItemDetailPresenter::Close(engine::Ref<ShopItemDetailPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->button.Get());
    if (!self || !IsTapTarget(self->button.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    co_await Vornex::LevelManager::PopSubLevelAsCoroutine();
}

}  // namespace Tarvik
