/*
 * Shows the user's items under two tabs, consumables and forge materials, in a recycling list that
 * gets its cells from GetItem. A tab tap changes userItemViewType, and both the tab images and the
 * rows follow from that one value. Cells are copies of a template that stays hidden in the scene.
 */
#include "game/profile/userinfo/PlayerInfoItemListPresenter.h"

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/user/UserItemRepository.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

engine::Task PlayerInfoItemListPresenter::ViewDidLoad() {
    SetFieldsFromSceneNodes();
    // The template itself is never a row; GetItem copies it and switches the copies on.
    if (UserItemCellView* cell = userItemListCellView.Get()) cell->GetNode()->SetActive(false);
    userItemViewType = UserItemViewType::Consume;
    ShowTabs();
    return RefreshView();
}

engine::Task PlayerInfoItemListPresenter::ViewDidCreate() {
    SubscribeButtonLoop(&PlayerInfoItemListPresenter::OnClickOfConsumeItem);
    SubscribeButtonLoop(&PlayerInfoItemListPresenter::OnClickOfMaterialItem);
    return {};
}

engine::Task PlayerInfoItemListPresenter::RefreshView() {
    auto rows = userItemViewType == UserItemViewType::Consume
                    ? UserItemRepository::FindAllUseItemSortedById()
                    : UserItemRepository::FindAllForgeItemSortedById();
    // The rows must be in place before Initialize hands this presenter to the list, since GetItem
    // reads userItemList by index.
    userItemList.assign(rows.begin(), rows.end());
    if (auto* list = userItemListScroller.Get()) {
        list->ScrollToTop();
        list->Initialize(this);
    }
    // The scroll view around the list keeps a position of its own, so it is reset too; 1 is the
    // top. Otherwise a new tab could open part of the way down.
    if (engine::ScrollRect* scroll = HostScrollRect()) scroll->SetVerticalNormalizedPosition(1);
    return {};
}

engine::ScrollRect* PlayerInfoItemListPresenter::HostScrollRect() const {
    Vornex::UI::RecyclableItemsScrollContent* list = userItemListScroller.Get();
    // The search starts at the list's own node and climbs, so the nearest scroll view wins. A
    // missing list or no scroll view on the way up gives null.
    for (engine::Node* n = list ? list->GetNode() : nullptr; n; n = n->Parent())
        if (auto* scroll = n->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

void PlayerInfoItemListPresenter::ShowTabs() {
    const bool consume = userItemViewType == UserItemViewType::Consume;
    auto look = [](engine::Button* button, bool selected) {
        if (!button) return;
        if (auto* image = button->GetNode()->GetComponent<engine::Image>())
            image->SetSprite(selected ? "Kit/tab_on" : "Kit/tab_off");
    };
    // Both tabs are painted from the same flag, so one is shown as selected and the other is not.
    look(consumeItemButtom.Get(), consume);
    look(materialItemButton.Get(), !consume);
}

engine::Task PlayerInfoItemListPresenter::OnClickOfConsumeItem() {
    return Tab(Self(this), consumeItemButtom.Get(), UserItemViewType::Consume);
}

engine::Task PlayerInfoItemListPresenter::OnClickOfMaterialItem() {
    return Tab(Self(this), materialItemButton.Get(), UserItemViewType::ForgeMaterial);
}

engine::Task PlayerInfoItemListPresenter::Tab(Self self, engine::Button* button,
                                              UserItemViewType type) {
    co_await self->OnAnimationClickAsCoroutine(button);
    if (!self || !IsTapTarget(button)) co_return;
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
    // The type is set first because ShowTabs and RefreshView both read it. Tapping the tab already
    // open reloads its rows and returns to the top.
    self->userItemViewType = type;
    self->ShowTabs();
    co_await self->RefreshView();
}

engine::RectTransform* PlayerInfoItemListPresenter::GetItem(int index,
                                                            engine::RectTransform* recyclableItem) {
    UserItemCellView* cell = nullptr;
    // A cell handed back by the list is reused with new data; a copy of the template is made only
    // when there is none to reuse.
    if (recyclableItem) {
        cell = recyclableItem->GetNode()->GetComponent<UserItemCellView>();
    } else if (UserItemCellView* cellTemplate = userItemListCellView.Get()) {
        engine::Node* parent = userItemListScroller ? userItemListScroller->GetNode() : GetNode();
        cell = engine::Instantiate(cellTemplate, parent);
        if (cell) {
            cell->Initialize();
            // The copy comes from an inactive template, so it has to be switched on or the row
            // would stay invisible.
            cell->GetNode()->SetActive(true);
        }
    }
    // Without a cell the argument goes back as it came, which is null when no copy could be made.
    if (!cell) return recyclableItem;
    // An index outside the rows leaves the cell's data alone, but the cell is still returned.
    if (index >= 0 && index < DataCount())
        cell->SetData(userItemList[static_cast<std::size_t>(index)]);
    return cell->GetNode()->GetOrAddComponent<engine::RectTransform>();
}

}  // namespace Tarvik
