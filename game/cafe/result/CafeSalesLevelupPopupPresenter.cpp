/*
 * Fills the level-up pop from the master row of the level reached, then serves its close button.
 * Initialize writes the message, count and icon and starts the button loop. A tap goes through
 * OnClickCloseButton to Close, which runs the caller's step or, without one, pops the level.
 */
#include "game/cafe/result/CafeSalesLevelupPopupPresenter.h"

#include <utility>

#include "framework/ext/ExString.h"
#include "framework/screens/LevelManager.h"
#include "game/data/master/MasterCafeStaffRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/shell/ui/views/unit/UnitIcons.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

// The item sentence needs a row, a nonzero item id and an item row; otherwise the level alone is
// told. A quantity of 1 drops the count, while 3 gives "{name}×3を獲得しました" on the second line.
std::string CafeSalesLevelupPopupPresenter::MessageFor(std::int32_t salesLevel) {
    auto row = MasterCafeStaffRepository::FindByLevel(salesLevel);
    const std::int32_t level = row ? row->Level() : salesLevel;
    auto item = row && row->ItemId() != 0 ? MasterItemRepository::FindById(row->ItemId()) : nullptr;
    if (!item) return Vornex::ExString::Format("アイドルのレベルが{0}になった", level);
    if (row->ItemQuantity() == 1)
        return Vornex::ExString::Format("アイドルのレベルが{0}になった\n{1}を獲得しました", level,
                                        item->NameText());
    return Vornex::ExString::Format("アイドルのレベルが{0}になった\n{1}×{2}を獲得しました", level,
                                    item->NameText(), row->ItemQuantity());
}

engine::Task CafeSalesLevelupPopupPresenter::Initialize(std::int32_t salesLevel,
                                                        CloseStep onClickCloseButton) {
    SetFieldsFromSceneNodes();
    onClickCloseButton_ = std::move(onClickCloseButton);
    if (engine::Text* label = message.Get()) label->SetText(MessageFor(salesLevel));
    auto row = MasterCafeStaffRepository::FindByLevel(salesLevel);
    auto item = row && row->ItemId() != 0 ? MasterItemRepository::FindById(row->ItemId()) : nullptr;
    // Hidden as a whole when nothing is granted, so the icon and count below need setting only for
    // an item.
    if (engine::Node* group = itemRootObject.Get()) group->SetActive(item != nullptr);
    if (item) {
        if (engine::Text* count = itemQuantity.Get())
            count->SetText(row->ItemQuantity() == 1
                               ? std::string()
                               : Vornex::ExString::Format("×{0}", row->ItemQuantity()));
        if (engine::Image* icon = itemIcon.Get()) {
            UnitIcons::ShowIcon(icon, item->LoadIconSprite(AssetBundleCategoryType::Cafe));
            icon->SetNativeSize();
        }
    }
    // A second Initialize may replace the texts and the close step, but must not start another
    // loop on the same button.
    if (!looping_) {
        looping_ = true;
        SubscribeButtonLoop(&CafeSalesLevelupPopupPresenter::OnClickCloseButton);
    }
    return {};
}

engine::Task CafeSalesLevelupPopupPresenter::OnClickCloseButton() {
    return Close(engine::Ref<CafeSalesLevelupPopupPresenter>(this));
}

// Static, holding a Ref instead of this: the pop may go while the click animation is awaited, and
// self then tests false.
engine::Task CafeSalesLevelupPopupPresenter::Close(
    engine::Ref<CafeSalesLevelupPopupPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->buttonClose.Get());
    if (!self || !IsTapTarget(self->buttonClose.Get())) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    // A local copy keeps the step alive even if running it destroys the pop and its member.
    CloseStep close = self->onClickCloseButton_;
    if (!close) {
        Vornex::LevelManager::PopSubLevel();
        co_return;
    }
    engine::Task step = close();
    if (step.Valid()) co_await std::move(step);
}

}  // namespace Tarvik
