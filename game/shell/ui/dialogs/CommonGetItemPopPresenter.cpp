/*
 * Fills a pop-up with received items and closes it on request. Initialize stores the rows and the
 * close task and hands the presenter to the recycling list as its data provider, which supplies
 * the row count, the row height and the cells. Cells are copies of one hidden template, reused
 * through GetItem. Initialize, ViewDidCreate and RefreshView each go through BindOnce, so any of
 * them may come first.
 */
#include "game/shell/ui/dialogs/CommonGetItemPopPresenter.h"

#include <utility>

#include "engine/core/Node.h"
#include "engine/rx/Observable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/screens/LevelManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

void CommonGetItemPopPresenter::BindOnce() {
    if (bound_) return;
    bound_ = true;
    SetFieldsFromSceneNodes();
    if (GetItemPopCellView* cell = commonGetItemCellView.Get()) cell->GetNode()->SetActive(false);
}

engine::ScrollRect* CommonGetItemPopPresenter::HostScrollRect() const {
    Vornex::UI::RecyclableItemsScrollContent* list = scroller.Get();
    // Walks up from the list's own node, so the nearest enclosing scroll view wins; without a list
    // or a scroll view the result is null.
    for (engine::Node* n = list ? list->GetNode() : nullptr; n; n = n->Parent())
        if (auto* scroll = n->GetComponent<engine::ScrollRect>()) return scroll;
    return nullptr;
}

engine::Task CommonGetItemPopPresenter::Initialize(std::vector<GetItemData> getItemDataList,
                                                   const std::string& title,
                                                   CloseTask onClickCloseButton) {
    BindOnce();
    getItemDataList_ = std::move(getItemDataList);
    onClickCloseButton_ = std::move(onClickCloseButton);
    if (engine::Text* label = titleText.Get()) label->SetText(title);
    if (getItemDataList_.empty()) return {};
    if (auto* list = scroller.Get()) list->Initialize(this);

    // The list stays at the top while the window opens; it scrolls freely once it is open.
    engine::ScrollRect* scroll = HostScrollRect();
    CommonWindowAnimatorController* window = commonWindowAnimatorController.Get();
    if (scroll && window) {
        engine::Ref<engine::ScrollRect> pinned(scroll);
        // The connection is shared so that the window's callback can cut it when the opening ends;
        // the listener itself holds only a Ref, as the scroll view may be destroyed first.
        auto pin = std::make_shared<engine::Connection>(
            scroll->OnValueChanged().AddListener([pinned](engine::Vector2) {
                if (engine::ScrollRect* s = pinned.Get()) s->SetVerticalNormalizedPosition(1);
            }));
        window->onOpenAnimationComplete = [pin] { pin->Disconnect(); };
    }
    return {};
}

engine::Task CommonGetItemPopPresenter::ViewDidCreate() {
    BindOnce();
    SubscribeButtonLoop(&CommonGetItemPopPresenter::OnClickCloseButton);
    return {};
}

engine::Task CommonGetItemPopPresenter::RefreshView() {
    BindOnce();
    if (auto* list = scroller.Get()) list->Initialize(this);
    if (engine::ScrollRect* scroll = HostScrollRect()) scroll->SetVerticalNormalizedPosition(1);
    return {};
}

engine::RectTransform* CommonGetItemPopPresenter::GetItem(int index,
                                                          engine::RectTransform* recyclableItem) {
    GetItemPopCellView* cell = nullptr;
    if (recyclableItem) {
        cell = recyclableItem->GetNode()->GetComponent<GetItemPopCellView>();
    } else if (GetItemPopCellView* cellTemplate = commonGetItemCellView.Get()) {
        engine::Node* parent = scroller ? scroller->GetNode() : GetNode();
        cell = engine::Instantiate(cellTemplate, parent);
        // The template is never bound itself: each copy finds its own icon and label.
        if (cell) cell->Initialize();
    }
    // No cell comes from a missing template, which gives null, or from a recycled item without the
    // cell component, which goes back unchanged.
    if (!cell) return recyclableItem;
    const bool inRange = index >= 0 && index < DataCount();
    // With 3 rows, indexes 0 to 2 bind a row; -1 or 3 pass null, and SetData then leaves the cell
    // as it was.
    cell->SetData(inRange ? &getItemDataList_[static_cast<std::size_t>(index)] : nullptr);
    return cell->GetNode()->GetOrAddComponent<engine::RectTransform>();
}

engine::Task CommonGetItemPopPresenter::OnClickCloseButton() {
    return CloseHandler(engine::Ref<CommonGetItemPopPresenter>(this));
}

engine::Task CommonGetItemPopPresenter::CloseHandler(engine::Ref<CommonGetItemPopPresenter> self) {
    co_await self->OnAnimationClickAsCoroutine(self->closeButton.Get());
    // The presenter can be destroyed during the click wait; the Ref then tests false and no member
    // is read.
    if (!self) co_return;
    SoundManager::Instance()->Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeClose001));
    // The copy keeps the callable alive in this coroutine even if the close task destroys the
    // presenter. A task that is not valid is not awaited.
    if (CloseTask close = self->onClickCloseButton_) {
        if (engine::Task task = close(); task.Valid()) co_await std::move(task);
    } else {
        Vornex::LevelManager::PopForefrontLevel(false);
    }
}

}  // namespace Tarvik
