// The player's stage progress, kept in the user-data folder.
#pragma once

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/data/user/UserStageEntity.h"

namespace Tarvik {

class UserStageRepository final
    : public Vornex::RepositoryBase<UserStageEntity, UserStageRepository> {
public:
    VORNEX_COLUMN_FINDERS(StageId, &UserStageEntity::StageId)

    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }

    // The release rule: stage 0 is open from the start, any other once its row is cleared.
    static bool IsReleased(std::int64_t releaseStageId) {
        if (releaseStageId == 0) return true;
        auto row = FindByStageId(releaseStageId);
        return row && row->IsCleared();
    }
};

}  // namespace Tarvik
