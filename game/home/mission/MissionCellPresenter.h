// One row of the older mission tabs: it draws its mission, watches the player's mission row
// every frame for the clear and receive marks, and runs its receive and change buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterMissionEntity.h"
#include "game/data/user/UserMissionEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class MissionNormalPresenter;

class MissionCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(MissionCellPresenter)
public:
    using Handler = std::function<engine::Task(std::shared_ptr<MasterMissionEntity>,
                                               engine::Ref<MissionCellPresenter>)>;

    engine::Ref<engine::Text> missionNameText;
    engine::Ref<engine::Image> rewardItemImage;
    engine::Ref<engine::Image> rewardCharacterImage;
    engine::Ref<engine::Node> itemIcon;
    engine::Ref<engine::Node> characterIcon;
    engine::Ref<engine::Text> rewardNameText;
    engine::Ref<engine::Text> conditionText;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Text> characterCountText;
    engine::Ref<engine::Image> progressGauge;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Button> changeButton;
    engine::Ref<engine::Image> changeButtonImage;
    engine::Ref<engine::Button> receiveButton;
    engine::Ref<engine::Node> clearMark;

    VORNEX_PRESENTER_FIELDS(MissionCellPresenter, missionNameText, rewardItemImage,
                            rewardCharacterImage, itemIcon, characterIcon, rewardNameText,
                            conditionText, itemCountText, characterCountText, progressGauge,
                            progressText, changeButton, changeButtonImage, receiveButton, clearMark)
    VORNEX_OPTIONAL_FIELDS(MissionCellPresenter, missionNameText, rewardItemImage,
                           rewardCharacterImage, itemIcon, characterIcon, rewardNameText,
                           conditionText, itemCountText, characterCountText, progressGauge,
                           progressText, changeButton, changeButtonImage, receiveButton, clearMark)
public:
    Handler OnClickReceive;
    Handler OnClickChange;

    void Initialize(std::shared_ptr<MasterMissionEntity> masterMission);
    // The normal tab's rows: the change button follows the time left until missions can be
    // changed again.
    void Initialize(std::shared_ptr<MasterMissionEntity> masterMission,
                    MissionNormalPresenter* missionNormalPresenter);
    void OnForceClickReceive();
    void OnForceClickChange();

    const std::shared_ptr<MasterMissionEntity>& MasterMission() const { return masterMission; }
    // The player's row of the mission, or a blank one (not cleared, not received).
    std::shared_ptr<UserMissionEntity> UserMission() const;
    void UpdateCell();
    void ChangeReceiveButton();

    // Progress and target of a mission as the older rows count them.
    static std::int32_t CurrentOf(const MasterMissionEntity& mission);
    static std::int32_t TargetOf(const MasterMissionEntity& mission);
    bool ChangeTaskRunning() const { return currentStream.IsRunning(); }

    void Update() override;

private:
    using Self = engine::Ref<MissionCellPresenter>;
    static engine::Task ReceiveLoop(Self self);
    static engine::Task ChangeLoop(Self self);
    void Bind();

    std::shared_ptr<MasterMissionEntity> masterMission;
    engine::Ref<MissionNormalPresenter> missionNormalPresenter;
    std::int64_t masterMissionIdRP = 0;
    engine::TaskHandle currentStream;
    engine::TaskHandle receiveStream;
    bool watchesChange_ = false;
    bool wasClear_ = false;
    bool wasReceived_ = false;
    bool watching_ = false;
    bool seenOnce_ = false;
    bool bound_ = false;
};

}  // namespace Tarvik
