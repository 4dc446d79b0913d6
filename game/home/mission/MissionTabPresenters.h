// The older mission tabs: one row object per mission under a parent node, ordered by moving
// the rows among their siblings. One class per category; they differ in where their rows come
// from, how they are named and ordered, and what their buttons do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/screens/PresenterFields.h"
#include "game/data/master/MasterMissionEntity.h"
#include "game/home/mission/MissionCellPresenter.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class HomeMissionPresenter;

class MissionTabPresenter : public TarvikPresenter {
public:
    engine::Ref<engine::Node> missionCellParent;
    engine::Ref<MissionCellPresenter> missionCellOriginalPresenter;

    void Initialize(HomeMissionPresenter* homeMissionPresenter);
    const std::vector<engine::Ref<MissionCellPresenter>>& MissionCellPresenterList() const {
        return missionCellPresenterList;
    }
    // Moves the rows among their siblings: claimable first, then open, then received.
    virtual void SortOfCellList();

    // "任務報酬": the mission's name, then the reward's name and quantity.
    static std::string RewardMessage(const MasterMissionEntity& mission);

protected:
    using Self = engine::Ref<MissionTabPresenter>;
    enum class ReceiveKind { RequestThenDialog, Dialog };

    virtual MissionCategoryType Category() const = 0;
    // Player-row tabs list the player's missions; the others every master row of the category.
    virtual bool RowsFromPlayer() const { return false; }
    virtual bool NamedWithTemplate() const { return true; }
    virtual ReceiveKind Receive() const { return ReceiveKind::Dialog; }
    virtual bool ReordersAfterReceive() const { return false; }
    virtual bool Changes() const { return false; }
    virtual void InitializeCell(MissionCellPresenter& cell,
                                std::shared_ptr<MasterMissionEntity> mission);
    // Moves each row matching a group's test to the group's index, group after group.
    void MoveGroups(const std::vector<std::function<bool(const UserMissionEntity&, bool)>>& groups,
                    const std::vector<int>& indices);

    static engine::Task OnReceive(Self self, std::shared_ptr<MasterMissionEntity> mission);
    static engine::Task OnChange(Self self, std::shared_ptr<MasterMissionEntity> mission,
                                 engine::Ref<MissionCellPresenter> cell);

    std::vector<engine::Ref<MissionCellPresenter>> missionCellPresenterList;
    engine::Ref<HomeMissionPresenter> homeMissionPresenter;
    bool bound_ = false;
};

class MissionNormalPresenter : public MissionTabPresenter {
    ENGINE_COMPONENT(MissionNormalPresenter)
public:
    VORNEX_PRESENTER_FIELDS(MissionNormalPresenter, missionCellParent, missionCellOriginalPresenter)
public:
    // While time is left until missions can be changed again.
    static bool IsMissionChanging();

protected:
    MissionCategoryType Category() const override { return MissionCategoryType::Normal; }
    bool RowsFromPlayer() const override { return true; }
    ReceiveKind Receive() const override { return ReceiveKind::RequestThenDialog; }
    bool ReordersAfterReceive() const override { return true; }
    bool Changes() const override { return true; }
    void InitializeCell(MissionCellPresenter& cell,
                        std::shared_ptr<MasterMissionEntity> mission) override;
};

class MissionMonthlyPresenter : public MissionTabPresenter {
    ENGINE_COMPONENT(MissionMonthlyPresenter)
public:
    VORNEX_PRESENTER_FIELDS(MissionMonthlyPresenter, missionCellParent,
                            missionCellOriginalPresenter)
protected:
    MissionCategoryType Category() const override { return MissionCategoryType::Monthly; }
    bool RowsFromPlayer() const override { return true; }
};

class MissionAchievementPresenter : public MissionTabPresenter {
    ENGINE_COMPONENT(MissionAchievementPresenter)
public:
    VORNEX_PRESENTER_FIELDS(MissionAchievementPresenter, missionCellParent,
                            missionCellOriginalPresenter)
protected:
    MissionCategoryType Category() const override { return MissionCategoryType::Achieve; }
    bool NamedWithTemplate() const override { return false; }
    bool ReordersAfterReceive() const override { return true; }
};

class MissionSymbolPresenter : public MissionTabPresenter {
    ENGINE_COMPONENT(MissionSymbolPresenter)
public:
    VORNEX_PRESENTER_FIELDS(MissionSymbolPresenter, missionCellParent, missionCellOriginalPresenter)
protected:
    MissionCategoryType Category() const override { return MissionCategoryType::Symbol; }
};

class MissionEventPresenter : public MissionTabPresenter {
    ENGINE_COMPONENT(MissionEventPresenter)
public:
    VORNEX_PRESENTER_FIELDS(MissionEventPresenter, missionCellParent, missionCellOriginalPresenter)
public:
    // Cleared and received first, then cleared, then received.
    void SortOfCellList() override;

protected:
    MissionCategoryType Category() const override { return MissionCategoryType::Event; }
};

}  // namespace Tarvik
