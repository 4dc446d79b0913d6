/*
 * Fills the mission tabs and runs their receive and change buttons. Initialize collects the master
 * missions of the tab's category, copies the template row for each, attaches the click handlers
 * and then sorts the rows; subclasses steer these steps through the virtual hooks. The click flows
 * are static coroutines that hold a reference to the tab and test it again after waiting, since
 * the tab can be gone by then. Sorting reads the player's mission rows afresh each time it runs.
 */
#include "game/home/mission/MissionTabPresenters.h"

#include "framework/time/ServerTime.h"
#include "game/api/ApiCallWait.h"
#include "game/data/master/MasterCharacterRepository.h"
#include "game/data/master/MasterItemRepository.h"
#include "game/data/master/MasterMissionRepository.h"
#include "game/data/user/UserBasicInfoRepository.h"
#include "game/data/user/UserMissionRepository.h"
#include "game/home/api/ReceiveMissionRewardHttpClient.h"
#include "game/home/api/UpdateNormalMissionHttpClient.h"
#include "game/home/mission/HomeMissionPresenter.h"
#include "game/shell/ui/dialogs/DialogWait.h"

namespace Tarvik {

namespace {
constexpr const char* kRewardTitle = "任務報酬";

// Gives the missions a tab lists, as master rows in either case. With fromPlayer the player's rows
// decide which missions appear; otherwise the whole category comes from the master table. A
// missing result gives an empty vector.
std::vector<std::shared_ptr<MasterMissionEntity>> MastersOf(MissionCategoryType category,
                                                            bool fromPlayer) {
    std::vector<std::shared_ptr<MasterMissionEntity>> out;
    if (fromPlayer) {
        // Normal and Monthly are the categories meant here: with fromPlayer, any category other
        // than Normal reads the monthly rows.
        auto rows = category == MissionCategoryType::Normal
                        ? UserMissionRepository::FindAllNormalMission()
                        : UserMissionRepository::FindAllMonthlyMission();
        if (!rows) return out;
        // A player row whose mission has no master row is left out, so the result holds no null
        // from this path.
        for (const auto& row : *rows)
            if (auto master = MasterMissionRepository::FindById(row->MissionId()))
                out.push_back(master);
        return out;
    }
    std::optional<MasterMissionRepository::RowList> rows;
    switch (category) {
        case MissionCategoryType::Achieve:
            rows = MasterMissionRepository::FindAllAchievementMission();
            break;
        case MissionCategoryType::Symbol:
            rows = MasterMissionRepository::FindAllSymbolMission();
            break;
        default:
            rows = MasterMissionRepository::FindAllEventMission();
            break;
    }
    if (rows)
        for (const auto& row : *rows) out.push_back(row);
    return out;
}
}  // namespace

// Builds the text of the receive dialog. For a relation type other than Item or Character, or a
// missing master row, the reward name stays empty and the quantity is still printed; a quantity of
// 3 gives "×3" after the name.
std::string MissionTabPresenter::RewardMessage(const MasterMissionEntity& mission) {
    std::string rewardName;
    if (mission.RelationTypeId() == RelationType::Item) {
        if (auto item = MasterItemRepository::FindById(mission.RelationMasterId()))
            rewardName = item->Name().value_or("");
    } else if (mission.RelationTypeId() == RelationType::Character) {
        if (auto character = MasterCharacterRepository::FindById(mission.RelationMasterId()))
            rewardName = character->Name().value_or("");
    }
    return mission.Name().value_or("") + "の報酬として\n\n" + rewardName + "×" +
           std::to_string(mission.RewardQuantity()) + "をプレゼントボックスに送りました。";
}

void MissionTabPresenter::Initialize(HomeMissionPresenter* screen) {
    if (!bound_) {
        SetFieldsFromSceneNodes();
        bound_ = true;
    }
    homeMissionPresenter = engine::Ref<HomeMissionPresenter>(screen);
    MissionCellPresenter* original = missionCellOriginalPresenter.Get();
    // The template is hidden even when there are no missions, so it never shows as an empty row.
    if (original) original->GetNode()->SetActive(false);
    auto masters = MastersOf(Category(), RowsFromPlayer());
    if (masters.empty() || !original || !missionCellParent) return;
    for (auto& mission : masters) {
        engine::Node* node = engine::Instantiate(original->GetNode(), missionCellParent.Get());
        const std::string suffix = "_MissionId_" + std::to_string(mission->Id());
        node->SetName(NamedWithTemplate() ? original->GetNode()->Name() + suffix : suffix);
        node->SetActive(true);
        auto* cell = node->GetComponent<MissionCellPresenter>();
        // The handlers keep this reference rather than the raw pointer, so a click that arrives
        // after the tab is gone ends in an empty task.
        Self self(this);
        cell->OnClickReceive = [self](std::shared_ptr<MasterMissionEntity> m,
                                      engine::Ref<MissionCellPresenter>) -> engine::Task {
            if (!self) return {};
            return OnReceive(self, std::move(m));
        };
        // Tabs that don't support changing leave OnClickChange unset.
        if (Changes())
            cell->OnClickChange = [self](std::shared_ptr<MasterMissionEntity> m,
                                         engine::Ref<MissionCellPresenter> row) -> engine::Task {
                if (!self) return {};
                return OnChange(self, std::move(m), std::move(row));
            };
        // Virtual, because the normal tab also passes itself to its rows.
        InitializeCell(*cell, mission);
        missionCellPresenterList.emplace_back(cell);
    }
    // Sorting walks missionCellPresenterList, so it has to wait until the rows are in it.
    SortOfCellList();
}

void MissionTabPresenter::InitializeCell(MissionCellPresenter& cell,
                                         std::shared_ptr<MasterMissionEntity> mission) {
    cell.Initialize(std::move(mission));
}

void MissionNormalPresenter::InitializeCell(MissionCellPresenter& cell,
                                            std::shared_ptr<MasterMissionEntity> mission) {
    cell.Initialize(std::move(mission), this);
}

// Runs the groups in order over the whole list and looks up each row's mission again for each
// group. A row can match more than one group, and the last match sets its place. indices needs an
// entry for each group, as it is read with the same g.
void MissionTabPresenter::MoveGroups(
    const std::vector<std::function<bool(const UserMissionEntity&, bool)>>& groups,
    const std::vector<int>& indices) {
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (const auto& cell : missionCellPresenterList) {
            if (!cell || !cell->MasterMission()) continue;
            auto row = UserMissionRepository::FindByMissionId(cell->MasterMission()->Id());
            const bool exists = row != nullptr;
            // A mission without a player row is tested as a default row; exists tells the tests
            // that it isn't a real one.
            if (!row) row = std::make_shared<UserMissionEntity>();
            if (groups[g](*row, exists)) cell->GetNode()->SetSiblingIndex(indices[g]);
        }
}

void MissionTabPresenter::SortOfCellList() {
    MoveGroups({[](const UserMissionEntity& r, bool) { return r.IsClear() && !r.IsReceived(); },
                [](const UserMissionEntity& r, bool exists) { return exists && !r.IsClear(); },
                [](const UserMissionEntity& r, bool) { return r.IsReceived(); }},
               {0, 1, 2});
}

void MissionEventPresenter::SortOfCellList() {
    MoveGroups({[](const UserMissionEntity& r, bool) { return r.IsClear() && r.IsReceived(); },
                [](const UserMissionEntity& r, bool) { return r.IsClear(); },
                [](const UserMissionEntity& r, bool) { return r.IsReceived(); }},
               {0, 1, 2});
}

// Shows what was received, after asking the server first where the tab's kind calls for it. self
// is a by-value parameter, so the coroutine owns its reference while it waits.
engine::Task MissionTabPresenter::OnReceive(Self self,
                                            std::shared_ptr<MasterMissionEntity> mission) {
    if (!mission) co_return;
    // Built before the first wait, so the dialog doesn't depend on the tab still being there.
    const std::string message = RewardMessage(*mission);
    if (self->Receive() == ReceiveKind::RequestThenDialog) {
        auto client = std::make_shared<ReceiveMissionRewardHttpClient>(mission->Id());
        bool succeeded = false;
        // Captures a local by reference, which holds because this coroutine stays suspended in the
        // call below until the request ends.
        TarvikHttpClient::Callback onSuccess = [&succeeded](std::shared_ptr<ApiCallWait>) {
            succeeded = true;
            return engine::Task{};
        };
        co_await client->CallRetryAPI(onSuccess);
        // A request that did not succeed ends the flow without the reward dialog or a new sort.
        if (!succeeded) co_return;
    }
    co_await DialogWait::ShowOk(kRewardTitle, message);
    if (self && self->ReordersAfterReceive()) self->SortOfCellList();
}

// Asks the server to swap the mission and, on success, takes its row out of the tab. No row for a
// new mission is made here.
engine::Task MissionTabPresenter::OnChange(Self self, std::shared_ptr<MasterMissionEntity> mission,
                                           engine::Ref<MissionCellPresenter> cell) {
    if (!mission) co_return;
    auto client = std::make_shared<UpdateNormalMissionHttpClient>(mission->Id());
    bool succeeded = false;
    TarvikHttpClient::Callback onSuccess = [&succeeded](std::shared_ptr<ApiCallWait>) {
        succeeded = true;
        return engine::Task{};
    };
    co_await client->CallRetryAPI(onSuccess);
    if (!succeeded || !self) co_return;
    // Takes the row off the list before its node is destroyed, and drops references that are
    // already dead along the way.
    std::erase_if(self->missionCellPresenterList,
                  [&](const engine::Ref<MissionCellPresenter>& c) { return !c || c == cell; });
    if (cell) engine::Destroy(cell->GetNode());
}

// Only time still to wait counts: once the changeable date has passed (or falls on a whole
// day), a mission can be changed.
bool MissionNormalPresenter::IsMissionChanging() {
    auto user = UserBasicInfoRepository::GetCurrentUser();
    if (!user) return false;
    // At least one full second must be left: 1.5 seconds still count as waiting, 0.5 seconds do
    // not.
    return user->UpdatableMissionDate().TicksSince(Vornex::ServerTime::Now()) >=
           Vornex::DateTime::kTicksPerSecond;
}

}  // namespace Tarvik
