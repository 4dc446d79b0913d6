#include "game/data/user/UserGachaRepository.h"

#include "game/data/master/MasterGachaStepupRepository.h"

namespace Tarvik {

std::int32_t UserGachaRepository::GetRollQty(std::int64_t gachaId) {
    auto rows = FindAllByGachaId(gachaId);
    return rows ? static_cast<std::int32_t>(rows->size()) : 0;
}

std::shared_ptr<MasterGachaStepupEntity> UserStepupGachaEntity::MasterGachaStepup() const {
    return MasterGachaStepupRepository::FindByGachaId(gachaId);
}

std::shared_ptr<MasterGachaStepupEntity> UserStepupGachaEntity::NextMasterGachaStepup() const {
    auto next = NextStep();
    auto gacha = gachaId;
    return MasterGachaStepupRepository::FindBy([gacha, next](const MasterGachaStepupEntity& row) {
        return row.GachaId() == gacha && row.StepUpCount() == next;
    });
}

std::int32_t UserStepupGachaRepository::NextStep(std::int64_t gachaId) {
    auto row = FindByGachaId(gachaId);
    return (row ? row->Count() : 0) + 1;
}

}  // namespace Tarvik
