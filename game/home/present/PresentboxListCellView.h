// One row of the present box: icon, title, message, time left (or the received date) and the
// receive button; the time text refreshes each minute on the frame clock.
#pragma once

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/present/PresentboxData.h"

namespace Tarvik {

class PresentboxListCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(PresentboxListCellView)
public:
    engine::Ref<engine::Node> itemSceneNode;
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Node> expireTextSceneNode;
    engine::Ref<engine::Text> expiredDateText;
    engine::Ref<engine::Node> receiveTextSceneNode;

    void Bind();
    void SetData(std::shared_ptr<PresentboxData> data, PresentboxViewType viewType);
    const std::shared_ptr<PresentboxData>& Data() const { return presentboxData_; }
    // Times the time text was written since the last SetData.
    int TimerTicks() const { return timerTicks_; }
    bool Armed() const { return armed_; }
    void SetArmed(bool armed = true) { armed_ = armed; }

    VORNEX_PRESENTER_FIELDS(PresentboxListCellView, itemSceneNode, itemImage, characterImage,
                            titleText, descriptionText, receiveButton, expireTextSceneNode,
                            expiredDateText, receiveTextSceneNode)
public:
protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static engine::Task RefreshTimer(engine::Ref<PresentboxListCellView> self);
    void StartTimer();
    std::shared_ptr<PresentboxData> presentboxData_;
    PresentboxViewType viewType_ = PresentboxViewType::List;
    engine::TaskHandle receivedTimer_;
    int timerTicks_ = 0;
    bool bound_ = false;
    bool armed_ = false;
};

}  // namespace Tarvik
