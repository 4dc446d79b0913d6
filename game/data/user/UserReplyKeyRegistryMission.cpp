// The reply keys of missions and their records.
#include "game/data/user/UserReplyTables.h"

#include "game/data/user/UserMissionRepository.h"

namespace Tarvik {

// Find compares whole keys, so userMissionRecordCharacter and userMissionRecordCharacterCategory
// are separate entries although one begins with the other. A misspelt key here would leave the
// real one without a table, and its rows would be skipped.
void UserReplyKeyRegistry::AddMissionTables(Builder& b) {
    Add<UserMissionRepository>(b, "userMission");
    Add<UserMissionRecordCommonRepository>(b, "userMissionRecordCommon");
    Add<UserMissionRecordCharacterCategoryRepository>(b, "userMissionRecordCharacterCategory");
    Add<UserMissionRecordCharacterRepository>(b, "userMissionRecordCharacter");
    Add<UserMissionRecordEnemyRepository>(b, "userMissionRecordEnemy");
    Add<UserMissionRecordQuestRepository>(b, "userMissionRecordQuest");
    Add<UserMissionRecordStageRepository>(b, "userMissionRecordStage");
}

}  // namespace Tarvik
