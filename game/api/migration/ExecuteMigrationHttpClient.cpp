/*
 * Sends the migration code, password and platform, then takes over the account's tables from the
 * reply. The reply must carry a uuid before any table is touched, and server errors end in one
 * shared failure dialog instead of the base class's dialogs per code.
 */
#include "game/profile/api/ExecuteMigrationHttpClient.h"

#include "framework/screens/LevelManager.h"
#include "game/api/ClientSteps.h"
#include "game/api/session/AccountHooks.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/profile/api/MigrationFailedDialog.h"

namespace Tarvik {

// Built on the first call and returned by reference, so the list lives until the program ends.
const std::vector<std::string>& ExecuteMigrationHttpClient::Keys() {
    static const std::vector<std::string> keys = {
        "userBasicInfo",
        "userBattleRecord",
        "userChallenge",
        "userCharacterAlbum",
        "userCharacterGroup",
        "userCharacter",
        "userCharacterVoice",
        "userEnemyAlbum",
        "userGacha",
        "userItem",
        "userLoginBonus",
        "userMissionRecordCharacterCategory",
        "userMissionRecordCharacter",
        "userMissionRecordCommon",
        "userMissionRecordEnemy",
        "userMissionRecordQuest",
        "userMissionRecordStage",
        "userMission",
        "userPartyArena",
        "userPartyNormal",
        "userPlayerAbility",
        "userPresentBox",
        "userScenario",
        "userStage",
        "userStepupGacha",
        "userStorage",
        "userDevice",
        "userItemShop",
        "userEventGacha",
        "userGemShop",
        "userPurchase",
        "userReceiveBeaconReward",
        "userSales",
        "userReceiveCompensation",
    };
    return keys;
}

engine::JsonDict ExecuteMigrationHttpClient::RequestData() const {
    return {{"MigrationCode", AccountHooks::Text(migrationCode)},
            {"Password", AccountHooks::Text(password)},
            {"Platform", platform}};
}

// Does not call the base handler, so no code here leads to the title or sets the migration flag.
void ExecuteMigrationHttpClient::OnTarvikException(const TarvikException& error) {
    // Never recorded: settling here would settle another call's record.
    if (error.ResultCode() != ResultCodeType::NetworkConnectionFailed && !IsExcludeLastApiList())
        LocalLastApiRepository::SetSucessFlag();
    // The base handler would have switched input back on; here it must be done before the dialog
    // opens.
    Vornex::LevelManager::SetActiveEventSystem(true);
    MigrationFailedDialog::Show();
}

// ApplyReply calls this ahead of the table update, so a reply without a uuid cannot leave another
// account's rows in the tables.
void ExecuteMigrationHttpClient::CheckResult(const HttpResponse& reply) const {
    const engine::JsonValue* uuid = reply.Result() ? reply.Result()->Find("uuid") : nullptr;
    // A missing result, a missing uuid, a number such as 12 and an empty string are all refused.
    // The type test must precede AsString.
    if (!uuid || !uuid->IsString() || uuid->AsString().empty())
        throw ReplyFormatError("ExecuteMigration: the reply's result carries no uuid");
}

void ExecuteMigrationHttpClient::OnReplyApplied(const HttpResponse&) {
    ClientSteps::RefreshStaminaAndLevel();
}

}  // namespace Tarvik
