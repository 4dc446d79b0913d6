// One day of a login-bonus board: the reward's icon and quantity, and its received stamp.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterLoginBonusRewardEntity.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class LoginBonusItemCellPresenter : public TarvikPresenter {
    ENGINE_COMPONENT(LoginBonusItemCellPresenter)
public:
    static constexpr const char* kGetState = "Get";
    static constexpr const char* kGetAfterState = "Get_After";
    static constexpr float kGetSeconds = 0.4f;

    engine::Ref<engine::Node> itemObject;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> characterIcon;
    engine::Ref<engine::Text> quantity;
    engine::Ref<engine::Animator> animator;
    // "N日目" of the cell, and the stamp over a received day.
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Node> getMark;

    const std::shared_ptr<MasterLoginBonusRewardEntity>& MasterLoginBonusReward() const {
        return reward_;
    }

    // The day number is the cell's place on the board, counted from 1.
    void Initialize(std::shared_ptr<MasterLoginBonusRewardEntity> reward, int day);
    // Today's reward received: the "Get" state played to its end, then the sound.
    engine::Task PlayGetAnimation();
    // A day received before today.
    void PlayGetAfterAnimation();
    // The last state this cell played ("" when none).
    const std::string& PlayedState() const { return playedState_; }

    VORNEX_PRESENTER_FIELDS(LoginBonusItemCellPresenter, itemObject, itemIcon, characterIcon,
                            quantity, animator, dayText, getMark)
    VORNEX_OPTIONAL_FIELDS(LoginBonusItemCellPresenter, animator, dayText, getMark)

private:
    static engine::Task PlayGet(engine::Ref<LoginBonusItemCellPresenter> self);
    bool Play(const char* state);
    std::shared_ptr<MasterLoginBonusRewardEntity> reward_;
    std::string playedState_;
};

}  // namespace Tarvik
