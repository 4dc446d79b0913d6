/*
 * Lists the tables of the full player state and refreshes stamina and level once they have been
 * applied.
 */
#include "game/api/session/GetUserDataHttpClient.h"

#include "game/api/ClientSteps.h"

namespace Tarvik {

const std::vector<std::string>& GetUserDataHttpClient::Keys() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid; ReplyKeys hands out a copy. Tables are applied in this order, so moving an entry
    // changes when it is applied.
    static const std::vector<std::string> keys = {
        "userBasicInfo",
        "userItem",
        "userCharacter",
        "userCharacterGroup",
        "userPresentBox",
        "userCharacterAlbum",
        "userEnemyAlbum",
        "userScenario",
        "userPartyNormal",
        "userPartyArena",
        "userLoginBonus",
        "userStorage",
        "userPlayerAbility",
        "userMission",
        "userMissionRecordCommon",
        "userMissionRecordQuest",
        "userMissionRecordStage",
        "userMissionRecordCharacter",
        "userMissionRecordCharacterCategory",
        "userMissionRecordEnemy",
        "userStage",
        "userChallenge",
        "userCharacterVoice",
        "userGacha",
        "userEventGacha",
        "userStepupGacha",
        "userGemShop",
        "userItemShop",
        "userReceiveBeaconReward",
        "userBattleRecord",
        "userDevice",
        "userMigrate",
        "userPurchase",
        "userReceiveCompensation",
        "userSales",
    };
    return keys;
}

void GetUserDataHttpClient::OnReplyApplied(const HttpResponse&) {
    // Runs after the tables are in, so the refresh can work from the new state.
    ClientSteps::RefreshStaminaAndLevel();
}

}  // namespace Tarvik
