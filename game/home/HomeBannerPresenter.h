// The home screen's banner strip: the running banners, one at a time, advancing by themselves
// on a loop, with a dot per banner.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/PageIndicator.h"
#include "game/data/master/MasterHomeBannerEntity.h"
#include "game/home/HomeBannerCellView.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class HomeBannerPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(HomeBannerPresenter)
public:
    static constexpr float kScrollAnimationSpeed = 0.5f;
    static constexpr double kWaitScrollAnimation = 1.0;
    static constexpr double kWaitScrollAnimationReverberation = 1.5;

    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::ScrollRect> homeBannerScroller;
    engine::Ref<HomeBannerCellView> homeBannerCellView;
    engine::Ref<Vornex::UI::PageIndicator> homeBannerPageIndicator;

    // The running banners bound anew; without any the strip is left empty and still.
    void Initialize();
    // Starts the advance loop when there is a banner, and the arrows' tap loops.
    void PlayBannerScroll();
    // The arrows step one banner back or on; the advance goes on from there.
    engine::Task OnClickPrevButton();
    engine::Task OnClickNextButton();
    void StepBy(int delta);
    // The strip moves only by itself; taps still reach the banners.
    void DisableScrolling();

    const std::vector<std::shared_ptr<MasterHomeBannerEntity>>& Banners() const {
        return masterHomeBannerEntityList;
    }
    int NextJumpDataIndex() const { return nextJumpDataIndex; }
    // The banner the strip stands on (or moves to).
    int CurrentDataIndex() const { return currentDataIndex_; }
    // The index after `index` among `count` banners, wrapping to the first.
    static int NextIndex(int index, int count);
    int NumberOfCells() const { return static_cast<int>(masterHomeBannerEntityList.size()); }

    VORNEX_PRESENTER_FIELDS(HomeBannerPresenter, prevButton, nextButton, homeBannerScroller,
                            homeBannerCellView, homeBannerPageIndicator)
    VORNEX_OPTIONAL_FIELDS(HomeBannerPresenter, prevButton, nextButton)

private:
    static engine::Task InternalPlayBannerScroll(engine::Ref<HomeBannerPresenter> self);
    static engine::Task ArrowRound(engine::Ref<HomeBannerPresenter> self, bool next);
    static engine::Task ArrowLoop(engine::Ref<HomeBannerPresenter> self, bool next);
    void ReloadCells();
    void SetUpIndicator();
    void JumpTo(int index);
    float CellSize() const;
    engine::Node* Content() const;

    std::vector<std::shared_ptr<MasterHomeBannerEntity>> masterHomeBannerEntityList;
    std::vector<engine::Ref<HomeBannerCellView>> cells_;
    engine::TaskHandle prevLoop_;
    engine::TaskHandle nextLoop_;
    int nextJumpDataIndex = 1;
    bool arrowStepped_ = false;
    int currentDataIndex_ = 0;
    bool bound_ = false;
};

}  // namespace Tarvik
