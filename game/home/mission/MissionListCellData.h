// One mission of the mission lists: the master row joined with the player's mission row, its
// progress, fill amount, visibility and claim state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tarvik {

class MasterMissionEntity;
class UserMissionEntity;

class MissionListCellData {
public:
    // Looks up the player's row of the mission once, now.
    explicit MissionListCellData(std::shared_ptr<MasterMissionEntity> masterMission);

    const std::shared_ptr<MasterMissionEntity>& MasterMission() const { return masterMission_; }
    const std::shared_ptr<UserMissionEntity>& UserMission() const { return userMission_; }
    bool ExistUserMission() const { return userMission_ != nullptr; }

    std::string GetMissionTitle() const;
    std::string GetMissionDescriptin() const;
    // "{0} × {1}": the reward's name and quantity.
    std::string GetRewardName() const;
    // The reward's icon resource: the item's or the character's; empty for other rewards.
    std::string GetMissionIcon() const;
    std::int32_t GetMissionPriority() const;
    // Only normal missions can be exchanged for another.
    bool IsShowChangeButton() const;

    // How far the player has come, counted from the player's tables by achievement type; a
    // missing row counts 0. Never capped.
    std::int32_t GetCurrentMissionProgress() const;
    // "{0} / {1}": the smaller of progress and target, then the target.
    std::string GetMissionProgressToString() const;
    // Progress over target, computed on first use and then kept; a target of 0 or less is full.
    float GetMissionFillAmount();
    bool IsMaxFillAmount() { return GetMissionFillAmount() >= 1.0f; }

    bool IsUserMissionCleard() const;
    bool IsUserMissionReceived() const;
    // The prerequisite stage, when set, is cleared, and the prerequisite mission, when set, is
    // cleared; a missing row counts as not met.
    bool IsShow() const;
    // Full or cleared by the server, and not received yet.
    bool IsReceivable();

private:
    std::shared_ptr<MasterMissionEntity> masterMission_;
    std::shared_ptr<UserMissionEntity> userMission_;
    float missionFillAmount_ = -1.0f;
};

}  // namespace Tarvik
