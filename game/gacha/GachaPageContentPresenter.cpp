/*
 * Fills the lobby's page area for the chosen gacha: it sets the background, shows one of the two
 * pages, hides the other and hands the gacha to the shown one. Initialize may run many times, and
 * Subscribe may come before or after it; both end in SubscribeShownPages, so whichever comes last
 * arms the buttons of the visible page.
 */
#include "game/gacha/GachaPageContentPresenter.h"

#include <string>

#include "engine/render/Texture2D.h"
#include "game/shell/ui/views/unit/UnitIcons.h"

namespace Tarvik {

void GachaPageContentPresenter::Initialize(std::shared_ptr<MasterGachaEntity> gacha) {
    SetFieldsFromSceneNodes();
    if (!gacha) return;
    if (auto* background = gachaBackgroundImage.Get()) {
        auto texture = gacha->LoadBackgroundSprite();
        if (texture)
            background->SetSprite(
                UnitIcons::DrawnSpriteName(texture, kDefaultBackground),
                {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
        else
            background->SetSprite(kDefaultBackground);
    }
    // Read into a local while gacha is still held, since the pointer is moved into one of the
    // pages below.
    const bool extra = GachaTypeExtensions::IsExtra(gacha->Type());
    // The nodes are switched before the page is initialized, because the familiar page starts its
    // draw-count watcher only while it is active in the hierarchy.
    if (gachaExtraPresenter) gachaExtraPresenter->GetNode()->SetActive(extra);
    if (gachaRarePresenter) gachaRarePresenter->GetNode()->SetActive(!extra);
    if (extra) {
        if (gachaExtraPresenter) gachaExtraPresenter->Initialize(std::move(gacha));
    } else if (gachaRarePresenter) {
        gachaRarePresenter->Initialize(std::move(gacha));
    }
    SubscribeShownPages();
}

void GachaPageContentPresenter::Subscribe() {
    SetFieldsFromSceneNodes();
    subscribed_ = true;
    SubscribeShownPages();
}

void GachaPageContentPresenter::SubscribeShownPages() {
    // A page's buttons are armed once it is first shown: a wait armed on a hidden page
    // would end at once.
    if (!subscribed_) return;
    if (gachaExtraPresenter && gachaExtraPresenter->GetNode()->ActiveInHierarchy())
        gachaExtraPresenter->Subscribe();
    if (gachaRarePresenter && gachaRarePresenter->GetNode()->ActiveInHierarchy())
        gachaRarePresenter->Subscribe();
}

void GachaPageContentPresenter::UpdateGachaExtra() {
    if (gachaExtraPresenter) gachaExtraPresenter->UpdateUserItem();
}

}  // namespace Tarvik
