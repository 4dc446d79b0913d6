// The café dress-up: the player's dresses, a preview of the chosen one on the three idols, and
// the choice stored with the server on leaving when it changed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/cafe/dressup/CafeSalesDressUpItemNodePresenter.h"
#include "game/shell/ui/presenter/IBackButtonHandler.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"
#include "game/shell/ui/skeleton/SkeletonGraphicPlayer.h"

namespace Tarvik {

class CafeSalesDressUpPresenter : public TarvikPresenter, public IBackButtonHandler {
    ENGINE_COMPONENT(CafeSalesDressUpPresenter)
public:
    engine::Ref<engine::Text> dressName;
    engine::Ref<engine::Text> dressText;
    engine::Ref<engine::RectTransform> itemCellParent;
    engine::Ref<CafeSalesDressUpItemNodePresenter> itemCell;
    engine::Ref<SkeletonGraphicPlayer> gionSkeletonGraphicPlayer;
    engine::Ref<SkeletonGraphicPlayer> aoiSkeletonGraphicPlayer;
    engine::Ref<SkeletonGraphicPlayer> taimuSkeletonGraphicPlayer;

    engine::Task ViewDidLoad() override;
    // Selects a dress: its name and description, and the three idols in it.
    engine::Task WaitForClickOfItemButton(std::int64_t itemId);
    // The common back button's handler, while this screen is the front one.
    engine::Task OnClickBackButton() override;

    std::int64_t SelectedDressId() const { return selectedDressId_; }
    const std::vector<engine::Ref<CafeSalesDressUpItemNodePresenter>>& Cells() const {
        return cells_;
    }

    VORNEX_PRESENTER_FIELDS(CafeSalesDressUpPresenter, dressName, dressText, itemCellParent,
                            itemCell, gionSkeletonGraphicPlayer, aoiSkeletonGraphicPlayer,
                            taimuSkeletonGraphicPlayer)

private:
    using Self = engine::Ref<CafeSalesDressUpPresenter>;
    static engine::Task Leave(Self self);
    void Dress(std::int64_t itemId);

    std::int64_t selectedDressId_ = 0;
    bool leaving_ = false;
    std::vector<engine::Ref<CafeSalesDressUpItemNodePresenter>> cells_;
};

}  // namespace Tarvik
