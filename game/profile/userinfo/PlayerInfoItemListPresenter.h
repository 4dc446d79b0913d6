// The held item list "UserInfoItemList": usable items and forge materials on two tabs, read
// only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/IRecyclableItemsScrollContentDataProvider.h"
#include "framework/ui/RecyclableItemsScrollContent.h"
#include "game/data/user/UserItemEntity.h"
#include "game/profile/userinfo/UserItemCellView.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace engine {
class ScrollRect;
}

namespace Tarvik {

// Serves as its own data source for the recycling scroll list: the count is read straight from
// userItemList at each call, so there is no second counter to keep in step with the rows.
class PlayerInfoItemListPresenter : public TarvikPresenter,
                                    public Vornex::UI::IRecyclableItemsScrollContentDataProvider {
    ENGINE_COMPONENT(PlayerInfoItemListPresenter)
public:
    enum class UserItemViewType { Consume = 0, ForgeMaterial = 1 };
    static constexpr float kCellSize = 138;

    PlayerInfoItemListPresenter() = default;
    // Copies only the base part. The widget references, the rows and the tab start from their
    // defaults, so a copy has no rows, counts 0 and stands on Consume, whatever the source showed.
    PlayerInfoItemListPresenter(const PlayerInfoItemListPresenter& other)
        : TarvikPresenter(other) {}

    engine::Ref<Vornex::UI::RecyclableItemsScrollContent> userItemListScroller;
    engine::Ref<UserItemCellView> userItemListCellView;
    engine::Ref<engine::Button> consumeItemButtom;
    engine::Ref<engine::Button> materialItemButton;

    engine::Task ViewDidLoad() override;
    engine::Task ViewDidCreate() override;
    engine::Task RefreshView() override;
    engine::Task OnClickOfConsumeItem();
    engine::Task OnClickOfMaterialItem();

    int DataCount() const override { return static_cast<int>(userItemList.size()); }
    // The index is ignored because the cells share one size; cells of differing sizes would need a
    // lookup here.
    float GetItemScale(int) const override { return kCellSize; }
    engine::RectTransform* GetItem(int index, engine::RectTransform* recyclableItem) override;

    UserItemViewType ViewType() const { return userItemViewType; }
    // A reference to the live list, not a snapshot: a later change to the list shows through it
    // and can invalidate iterators taken from it.
    const std::vector<std::shared_ptr<UserItemEntity>>& Rows() const { return userItemList; }

    VORNEX_PRESENTER_FIELDS(PlayerInfoItemListPresenter, userItemListScroller, userItemListCellView,
                            consumeItemButtom, materialItemButton)

private:
    using Self = engine::Ref<PlayerInfoItemListPresenter>;
    // Static with a Ref for self, so the task can test whether the presenter still exists instead
    // of relying on a bare this.
    static engine::Task Tab(Self self, engine::Button* button, UserItemViewType type);
    void ShowTabs();
    engine::ScrollRect* HostScrollRect() const;

    std::vector<std::shared_ptr<UserItemEntity>> userItemList;
    UserItemViewType userItemViewType = UserItemViewType::Consume;
};

}  // namespace Tarvik
