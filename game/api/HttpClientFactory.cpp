#include "game/api/HttpClientFactory.h"

#include "engine/core/Log.h"
#include "game/api/migration/ExecuteMigrationHttpClient.h"
#include "game/api/migration/GetMigrationUserInfoHttpClient.h"
#include "game/api/migration/IssueMigrationPassHttpClient.h"
#include "game/api/profile/ChangeDressHttpClient.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SendAgeTypeHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/profile/SetProfileSymbolHttpClient.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/GetUpdatedInfoHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/api/session/ProgressTutorialHttpClient.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/data/local/LocalLastApiRepository.h"

namespace Tarvik {

// Each client issue sets its entry's maker: {"StartBattle", &Make<StartBattleHttpClient>}.
const std::vector<HttpClientFactory::Entry>& HttpClientFactory::Table() {
    static const std::vector<Entry> table = {
        // Session and account state
        {"GetUniqueId", &Make<GetUniqueIdHttpClient>},
        {"GetUpdatedInfo", &Make<GetUpdatedInfoHttpClient>},
        {"GetUserData", &Make<GetUserDataHttpClient>},
        {"Launch", &Make<LaunchHttpClient>},
        {"Login", &Make<LoginHttpClient>},
        {"ProgressTutorial", &Make<ProgressTutorialHttpClient>},
        // Profile
        {"ChangeDress", &Make<ChangeDressHttpClient>},
        {"ChangeName", &Make<ChangeNameHttpClient>},
        {"SendAgeType", &Make<SendAgeTypeHttpClient>},
        {"SetProfileBirthday", &Make<SetProfileBirthdayHttpClient>},
        {"SetProfileFavoriteChara", &Make<SetProfileFavoriteCharaHttpClient>},
        {"SetProfileSex", &Make<SetProfileSexHttpClient>},
        {"SetProfileSymbol", &Make<SetProfileSymbolHttpClient>},
        // Account transfer
        {"ExecuteMigration", &Make<ExecuteMigrationHttpClient>},
        {"GetMigrationUserInfo", &Make<GetMigrationUserInfoHttpClient>},
        {"IssueMigrationPass", &Make<IssueMigrationPassHttpClient>},
        // Battle
        {"ContinueBattle", nullptr},
        {"GetBattleResult", nullptr},
        {"RetireBattle", nullptr},
        {"StartBattle", nullptr},
        {"StartMultiBattle", nullptr},
        // Party, growth and storage
        {"ChangeParty", nullptr},
        {"ExchangeCharacter", nullptr},
        {"ExchangeExperience", nullptr},
        {"ExchangeTicket", nullptr},
        {"ForgingWeapon", nullptr},
        {"StrengthenFamiliar", nullptr},
        {"StrengthenWeapon", nullptr},
        {"UseStorageCharacter", nullptr},
        // Arena
        {"ChangeArenaParty", nullptr},
        {"DepartArena", nullptr},
        {"GetArenaRanking", nullptr},
        {"GetArenaResult", nullptr},
        {"GetArenaRivalList", nullptr},
        {"RetireArena", nullptr},
        // Gacha
        {"DrawGacha", nullptr},
        {"ResetEventGacha", nullptr},
        // Presents, missions and beacon rewards
        {"GetMissionList", nullptr},
        {"GetPresentList", nullptr},
        {"GetReceivedPresent", nullptr},
        {"ReceiveBeaconReward", nullptr},
        {"ReceiveMissionReward", nullptr},
        {"ReceivePresent", nullptr},
        {"UpdateNormalMission", nullptr},
        // Scenario, album, voice and notices
        {"ConfirmAlbum", nullptr},
        {"GetNoticeList", nullptr},
        {"GetScenarioList", nullptr},
        {"ReadScenario", nullptr},
        {"ReleaseVoice", nullptr},
        // Café sales and player abilities
        {"GetSalesResult", nullptr},
        {"ReleasePlayerAbility", nullptr},
        {"ShorteningSalesTime", nullptr},
        {"StartSales", nullptr},
        {"StopSales", nullptr},
        {"StrengthenPlayerAbility", nullptr},
        // Shop and purchases
        {"BuyGem", nullptr},
        {"BuyItem", nullptr},
        {"BuyPremium", nullptr},
        {"CheckAvailableGemShop", nullptr},
        {"DeveloperPayload", nullptr},
        {"RecoverArenaPoint", nullptr},
        {"RecoverStamina", nullptr},
    };
    return table;
}

std::vector<std::string> HttpClientFactory::Names() {
    std::vector<std::string> names;
    for (const Entry& entry : Table()) names.emplace_back(entry.name);
    return names;
}

std::shared_ptr<TarvikHttpClient> HttpClientFactory::Create(
    const std::optional<std::string>& apiName) {
    if (!apiName) return nullptr;
    for (const Entry& entry : Table())
        if (*apiName == entry.name) return entry.make ? entry.make() : nullptr;
    return nullptr;
}

engine::Task HttpClientFactory::ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome) {
    *outcome = ReplayOutcome::Continue;
    if (!LocalLastApiRepository::IsLastApiFailure()) co_return;
    auto record = LocalLastApiRepository::GetLastApi();
    const std::string api = record->Api();
    const std::string param = record->Param();
    std::shared_ptr<TarvikHttpClient> client = Create(api);
    if (!client) {
        // Nothing can send it: dropping it is better than blocking every later login.
        LocalLastApiRepository::SetSucessFlag();
        engine::Log::Warning("the unsettled call of " + api + " has no client and is dropped");
        co_return;
    }
    OfferwallHelper::SetTrackEvent(CustomEventType::Api, CustomEventName::RecoveryApi, api, 0);
    for (;;) {
        // Each attempt sends the stored body unchanged, to the current address.
        std::shared_ptr<ApiCallWait> wait =
            ApiCallWait::Start(client->CallAPI(record->GetRequestUrl(), param));
        if (!wait->IsDone()) co_await engine::WaitFor(wait);
        if (!wait->IsFailed()) {
            LocalLastApiRepository::SetSucessFlag();
            co_return;
        }
        Vornex::LevelManager::SetActiveEventSystem(true);
        if (TarvikHttpClient::IsJudged(wait->Error())) {
            // The server has answered it: never send it again.
            LocalLastApiRepository::SetSucessFlag();
            *outcome = ReplayOutcome::Stop;
            co_return;
        }
        // Lost on the way: the player retries, as with any other call.
        engine::Ref<Vornex::AlertDialog> dialog(AlertDialogUtility::ShowHttpErrorRetryDialog(
            TarvikHttpClient::GetErrorMessage(wait->Error())));
        auto pressed = Vornex::AlertDialog::WaitForSelect(dialog.Get());
        co_await pressed;
        if (dialog) dialog->Dismiss();
    }
}

}  // namespace Tarvik
