// The item-get pop-up: a window listing what the player has just received, with a close button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "game/data/master/GetItemData.h"
#include "game/shell/ui/dialogs/GetItemPopCellView.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/views/CommonWindowAnimatorController.h"

namespace engine {
class ScrollRect;
}

namespace Tarvik {

class CommonGetItemPopPresenter : public TarvikPresenter,
                                  public Vornex::UI::IRecyclableItemsScrollContentDataProvider {
    ENGINE_COMPONENT(CommonGetItemPopPresenter)
public:
    using CloseTask = std::function<engine::Task()>;
    static constexpr float kRowHeight = 90;

    CommonGetItemPopPresenter() = default;
    CommonGetItemPopPresenter(const CommonGetItemPopPresenter& other)
        : TarvikPresenter(other),
          titleText(other.titleText),
          closeButton(other.closeButton),
          scroller(other.scroller),
          commonGetItemCellView(other.commonGetItemCellView),
          commonWindowAnimatorController(other.commonWindowAnimatorController) {}
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(titleText);
        map.Remap(closeButton);
        map.Remap(scroller);
        map.Remap(commonGetItemCellView);
        map.Remap(commonWindowAnimatorController);
    }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<Vornex::UI::RecyclableItemsScrollContent> scroller;
    // The cell template the list copies; kept hidden itself.
    engine::Ref<GetItemPopCellView> commonGetItemCellView;
    engine::Ref<CommonWindowAnimatorController> commonWindowAnimatorController;

    // Run from the push's view-did-load hook; ends at once. No rows give an empty window that
    // still closes. Without a close task the close button pops the pop-up; with one, that
    // task decides.
    engine::Task Initialize(std::vector<GetItemData> getItemDataList, const std::string& title,
                            CloseTask onClickCloseButton);

    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;

    int DataCount() const override { return static_cast<int>(getItemDataList_.size()); }
    float GetItemScale(int /*index*/) const override { return kRowHeight; }
    engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) override;

    engine::Task OnClickCloseButton();

    const std::vector<GetItemData>& GetItemDataList() const { return getItemDataList_; }

    VORNEX_PRESENTER_FIELDS(CommonGetItemPopPresenter, titleText, closeButton, scroller,
                            commonGetItemCellView, commonWindowAnimatorController)

private:
    void BindOnce();
    // The scroll view around the list, looked up whether or not the view is shown yet.
    engine::ScrollRect* HostScrollRect() const;
    static engine::Task CloseHandler(engine::Ref<CommonGetItemPopPresenter> self);

    bool bound_ = false;
    std::vector<GetItemData> getItemDataList_;
    CloseTask onClickCloseButton_;
};

}  // namespace Tarvik
