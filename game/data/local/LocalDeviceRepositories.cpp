#include "game/data/local/LocalDeviceRepositories.h"

#include "framework/time/ServerTime.h"
#include "game/data/master/MasterBeaconRepository.h"

namespace Tarvik {

bool LocalUserNoticeEntity::InEffect() const {
    return InEffectAt(Vornex::ServerTime::Now());
}

// By the date, not the time of day: a notice is in effect from its first day to its last, so
// one ending today keeps its mark until the day ends. The date is the server clock's, as the
// notice list's own: a device whose date is off by days must neither hide a fresh notice's mark
// nor keep an ended one's.
bool LocalUserNoticeEntity::InEffectAt(const Vornex::DateTime& now) const {
    const Vornex::DateTime today = now.Date();
    return startDate <= today && today <= endDate;
}

std::shared_ptr<MasterBeaconEntity> LocalUserBeaconReceiveEntity::MasterBeacon() const {
    return MasterBeaconRepository::FindById(masterBeaconId);
}

void LocalBattleRepository::Initialize() {
    FirstOrAdd()->SetStageId(1).SetTeamNumber(1);
    SaveSync(true);
}
void LocalBattleRepository::SaveStartBattleInfomation(std::int64_t stageId, std::int32_t teamNumber,
                                                      bool enableAmuletAutoFamiliar,
                                                      bool enableAmuletTreasureButton,
                                                      bool enableAmuletExperience,
                                                      bool enableAmuletSniper) {
    auto row = FirstOrAdd();
    row->SetStageId(stageId).SetTeamNumber(teamNumber);
    row->SetBattleItem(enableAmuletAutoFamiliar, enableAmuletTreasureButton, enableAmuletExperience,
                       enableAmuletSniper);
    SaveSync(true);
}
void LocalBattleRepository::SaveStageId(std::int32_t stageId) {
    FirstOrAdd()->SetStageId(stageId);
    SaveSync(true);
}
void LocalBattleRepository::SaveTeamNumber(std::int32_t teamNumber) {
    FirstOrAdd()->SetTeamNumber(teamNumber);
    SaveSync(true);
}

void LocalUserNoticeRepository::SaveNotice(std::int64_t noticeId, const Vornex::DateTime& startDate,
                                           const Vornex::DateTime& endDate) {
    auto row = FindById(noticeId);
    if (!row) {
        row = std::make_shared<LocalUserNoticeEntity>();
        Insert(row);
    }
    row->SetNotice(noticeId, startDate, endDate);
    SaveSync(true);
}
bool LocalUserNoticeRepository::HasNewBatch() {
    for (auto& row : EntityList())
        if (row->NotRead() && row->InEffect()) return true;
    return false;
}
void LocalUserNoticeRepository::SetRead(std::int64_t noticeId) {
    auto row = FindById(noticeId);
    if (!row) return;
    row->SetRead();
    SaveSync(true);
}

LocalUserBeaconReceiveRepository::EntityPtr LocalUserBeaconReceiveRepository::FindByMasterBeaconId(
    std::int64_t masterBeaconId) {
    return FindBy([masterBeaconId](const LocalUserBeaconReceiveEntity& row) {
        return static_cast<std::int64_t>(row.MasterBeaconId()) == masterBeaconId;
    });
}

}  // namespace Tarvik
