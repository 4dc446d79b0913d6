// One row of the mission lists: name, condition, reward, progress gauge, the claimable and
// received marks, and the receive and change buttons.
#pragma once

#include <optional>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/component/ComponentBase.h"
#include "framework/screens/PresenterFields.h"
#include "game/home/mission/MissionListCellData.h"

namespace Tarvik {

// Owns the cell it shows and the references to its scene parts. It shows and hides the buttons but
// attaches no click handling to them; code that does can use the armed flag to keep track.
class MissionListCellPresenter : public Vornex::ComponentBase {
    ENGINE_COMPONENT(MissionListCellPresenter)
public:
    engine::Ref<engine::Text> missionTitleText;
    engine::Ref<engine::Text> missionConditionText;
    engine::Ref<engine::Text> missionRewardText;
    engine::Ref<engine::Text> missionProgressText;
    engine::Ref<engine::Image> missionProgressFillImage;
    engine::Ref<engine::Image> missionIconImage;
    // The only field listed as optional below; the row can do without it, because Show skips an
    // unset reference.
    engine::Ref<engine::Button> changeButton;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Node> clearMarkObject;
    engine::Ref<engine::Node> getMarkObject;
    engine::Ref<engine::Node> blockImage;

    VORNEX_PRESENTER_FIELDS(MissionListCellPresenter, missionTitleText, missionConditionText,
                            missionRewardText, missionProgressText, missionProgressFillImage,
                            missionIconImage, changeButton, receiveButton, clearMarkObject,
                            getMarkObject, blockImage)
    VORNEX_OPTIONAL_FIELDS(MissionListCellPresenter, changeButton)
public:
    // Safe to repeat, as bound_ lets only the first call search the scene; Initialize calls it
    // too.
    void Bind();
    void Initialize(MissionListCellData cellData);
    // Empty until Initialize has run, so test it before reading the cell.
    const std::optional<MissionListCellData>& MissionListCellInfo() const {
        return missionListCellInfo;
    }
    bool Armed() const { return armed_; }
    // There is no way back to false here, and Initialize leaves the flag alone, so a row filled
    // again stays armed.
    void SetArmed() { armed_ = true; }

private:
    std::optional<MissionListCellData> missionListCellInfo;
    bool bound_ = false;
    bool armed_ = false;
};

}  // namespace Tarvik
