#include "game/api/HttpClientFactory.h"

#include "engine/core/Log.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/data/local/LocalLastApiRepository.h"

namespace Tarvik {

// Each client issue sets its entry's maker: {"StartBattle", &Make<StartBattleHttpClient>}.
const std::vector<HttpClientFactory::Entry>& HttpClientFactory::Table() {
    static const std::vector<Entry> table = {
        // Session and account state
        {"GetUniqueId", nullptr},
        {"GetUpdatedInfo", nullptr},
        {"GetUserData", nullptr},
        {"Launch", nullptr},
        {"Login", nullptr},
        {"ProgressTutorial", nullptr},
        // Profile
        {"ChangeDress", nullptr},
        {"ChangeName", nullptr},
        {"SendAgeType", nullptr},
        {"SetProfileBirthday", nullptr},
        {"SetProfileFavoriteChara", nullptr},
        {"SetProfileSex", nullptr},
        {"SetProfileSymbol", nullptr},
        // Account transfer
        {"ExecuteMigration", nullptr},
        {"GetMigrationUserInfo", nullptr},
        {"IssueMigrationPass", nullptr},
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
        {"GetNoticeList", &Make<GetNoticeListHttpClient>},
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
    std::shared_ptr<TarvikHttpClient> client = Create(api);
    if (!client) {
        // Nothing can send it: dropping it is better than blocking every later login.
        LocalLastApiRepository::SetSucessFlag();
        engine::Log::Warning("the unsettled call of " + api + " has no client and is dropped");
        co_return;
    }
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
