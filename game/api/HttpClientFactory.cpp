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
#include "game/bridges/OfferwallHelper.h"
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
    std::shared_ptr<TarvikHttpClient> client;
    if (LocalLastApiRepository::IsLastApiFailure())
        client = Create(LocalLastApiRepository::GetLastApi()->Api());
    return ReplayLastApi(std::move(outcome), std::move(client));
}

engine::Task HttpClientFactory::ReplayLastApi(std::shared_ptr<ReplayOutcome> outcome,
                                              std::shared_ptr<TarvikHttpClient> client) {
    *outcome = ReplayOutcome::Continue;
    if (!LocalLastApiRepository::IsLastApiFailure()) co_return;
    auto record = LocalLastApiRepository::GetLastApi();
    const std::string api = record->Api();
    if (!client) {
        // Nothing can send it: dropping it is better than blocking every later login.
        LocalLastApiRepository::SetSucessFlag();
        engine::Log::Warning("the unsettled call of " + api + " has no client and is dropped");
        co_return;
    }
    OfferwallHelper::SetTrackEvent(CustomEventType::Api, CustomEventName::RecoveryApi, api, 0);
    std::shared_ptr<ApiCallWait> wait =
        ApiCallWait::Start(client->CallAPI(record->GetRequestUrl(), record->Param()));
    if (!wait->IsDone()) co_await engine::WaitFor(wait);
    if (!wait->IsFailed()) {
        LocalLastApiRepository::SetSucessFlag();
        co_return;
    }
    if (TarvikHttpClient::IsJudged(wait->Error())) LocalLastApiRepository::SetSucessFlag();
    *outcome = ReplayOutcome::Stop;
}

}  // namespace Tarvik
