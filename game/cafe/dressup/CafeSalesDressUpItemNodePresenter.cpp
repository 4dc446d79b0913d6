/*
 * Fills one cell of the dress list with an item's icon and runs its tap. A tap plays the click
 * animation and sound, moves the shared mark here, then awaits the registered handlers one after
 * another with the item's id.
 */
#include "game/cafe/dressup/CafeSalesDressUpItemNodePresenter.h"

#include "game/data/master/MasterItemRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void CafeSalesDressUpItemNodePresenter::Initialize(std::int64_t masterItemId) {
    SetFieldsFromSceneNodes();
    itemId_ = masterItemId;
    auto item = MasterItemRepository::FindById(masterItemId);
    if (engine::Image* icon = image.Get())
        UnitIcons::ShowIcon(icon,
                            item ? item->LoadIconSprite(AssetBundleCategoryType::Cafe) : nullptr);
    // Initialize may run again to show another item; a second subscription would handle each tap
    // twice.
    if (!looping_) {
        looping_ = true;
        SubscribeButtonLoop(&CafeSalesDressUpItemNodePresenter::OnClickButton);
    }
}

engine::Task CafeSalesDressUpItemNodePresenter::OnClickButton() {
    // Click is static and takes a Ref, so the coroutine can tell after a wait whether the cell
    // still exists.
    return Click(engine::Ref<CafeSalesDressUpItemNodePresenter>(this));
}

engine::Task CafeSalesDressUpItemNodePresenter::Click(
    engine::Ref<CafeSalesDressUpItemNodePresenter> cell) {
    co_await cell->OnAnimationClickAsCoroutine(cell->button.Get());
    // The cell may have gone, or stopped being a tap target, while the animation ran.
    if (!cell || !IsTapTarget(cell->button.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    cell->SetCursor();
    const std::int64_t itemId = cell->itemId_;
    // The id and handlers are copied because a handler may wait, during which the cell can be
    // destroyed or its list changed.
    const std::vector<DressHandler> handlers = cell->OnClickDressUpItem;
    for (const DressHandler& handler : handlers) {
        if (!handler) continue;
        engine::Task step = handler(itemId);
        if (step.Valid()) co_await std::move(step);
    }
}

void CafeSalesDressUpItemNodePresenter::SetCursor() {
    engine::Node* mark = cursor.Get();
    engine::RectTransform* own = self.Get();
    if (!mark || !own) return;
    mark->SetParent(own->GetNode(), false);
    // The mark arrives from another cell, so its place and scale are reset to sit at this cell's
    // origin.
    mark->SetLocalPosition({0, 0, 0});
    mark->SetLocalScale({1, 1, 1});
    mark->SetActive(true);
}

}  // namespace Tarvik
