// A cell of the stage list: the stage's name, number text, cost, new mark, reward and challenge
// icons, and the tap that selects the stage and opens its detail.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"

namespace Tarvik {

class MasterStageEntity;

class QuestStageListCellView : public Vornex::ComponentBase {
    ENGINE_COMPONENT(QuestStageListCellView)
public:
    static constexpr double kSelectWaitSeconds = 0.5;
    static constexpr const char* kMaxStaminaTitle = "スタミナ最大値不足";
    static constexpr const char* kMaxStaminaMessage = "スタミナの最大値が不足しています";

    using SelectStageAndSnap = std::function<bool(std::int64_t)>;

    engine::Ref<engine::Node> iconNew;
    engine::Ref<engine::Node> mission01;
    engine::Ref<engine::Node> mission02;
    engine::Ref<engine::Node> mission03;
    engine::Ref<engine::Node> treasure01;
    engine::Ref<engine::Node> treasure02;
    engine::Ref<engine::Node> treasure03;
    engine::Ref<engine::Text> stageNameText;
    engine::Ref<engine::Text> stageNumberText;
    engine::Ref<engine::Text> consumeStaminaText;
    engine::Ref<engine::Button> stageButton;

    void Initialize();
    // A switched-off component's tasks stop: the tap loop starts again when the cell is shown.
    void OnEnable() override { Arm(); }
    void SetData(std::shared_ptr<MasterStageEntity> stage, SelectStageAndSnap selectStageAndSnap);
    void RefreshCellView();
    const std::shared_ptr<MasterStageEntity>& MasterStage() const { return masterStage; }

    VORNEX_BIND_FIELDS(QuestStageListCellView, iconNew, mission01, mission02, mission03, treasure01,
                       treasure02, treasure03, stageNameText, stageNumberText, consumeStaminaText,
                       stageButton)

private:
    void Arm();
    static engine::Task OnClickStageButton(engine::Ref<QuestStageListCellView> self);

    std::shared_ptr<MasterStageEntity> masterStage;
    bool initialized_ = false;
    engine::TaskHandle loop_;
    SelectStageAndSnap selectStageAndSnap;
};

}  // namespace Tarvik
