// The help pop-up "TutorialFastPopup": the help pages of one topic with previous, next and a
// page indicator; opening it marks the topic read on the device.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/screens/PresenterFields.h"
#include "framework/ui/PageIndicator.h"
#include "game/data/master/MasterGameExplanationEntity.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class TutorialFastPopupPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(TutorialFastPopupPresenter)
public:
    using CloseTask = std::function<engine::Task()>;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> previousButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<Vornex::UI::PageIndicator> pageIndicator;

    TutorialFastPopupPresenter() = default;
    TutorialFastPopupPresenter(const TutorialFastPopupPresenter& other) : TarvikPresenter(other) {}

    engine::Task Initialize(GameExplanationType gameExplanationType, CloseTask onClickCloseButton);
    engine::Task ViewWillUnload() override;
    void SetData();
    // One page on (+1) or back (-1), kept within the pages.
    void Turn(int step);

    GameExplanationType ExplanationType() const { return type_; }
    int CurrentIndex() const { return currentIndex; }
    int PageCount() const { return static_cast<int>(gameExplanationList.size()); }

    VORNEX_PRESENTER_FIELDS(TutorialFastPopupPresenter, image, closeButton, previousButton,
                            nextButton, pageIndicator)

private:
    engine::Task OnClickCloseButton();
    static engine::Task Close(engine::Ref<TutorialFastPopupPresenter> self);

    GameExplanationType type_{};
    CloseTask onClickCloseButton;
    std::vector<std::shared_ptr<MasterGameExplanationEntity>> gameExplanationList;
    int currentIndex = 0;
    bool started = false;
};

}  // namespace Tarvik
