#include "game/api/HttpClientFactory.h"

#include "engine/core/Log.h"
#include "framework/screens/AlertDialog.h"
#include "framework/screens/LevelManager.h"
#include "game/api/arena/ChangeArenaPartyHttpClient.h"
#include "game/api/arena/DepartArenaHttpClient.h"
#include "game/api/arena/GetArenaRankingHttpClient.h"
#include "game/api/arena/GetArenaResultHttpClient.h"
#include "game/api/arena/GetArenaRivalListHttpClient.h"
#include "game/api/arena/RetireArenaHttpClient.h"
#include "game/api/battle/ContinueBattleHttpClient.h"
#include "game/api/battle/GetBattleResultHttpClient.h"
#include "game/api/battle/RetireBattleHttpClient.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/battle/StartMultiBattleHttpClient.h"
#include "game/api/cafe/GetSalesResultHttpClient.h"
#include "game/api/cafe/ReleasePlayerAbilityHttpClient.h"
#include "game/api/cafe/ShorteningSalesTimeHttpClient.h"
#include "game/api/cafe/StartSalesHttpClient.h"
#include "game/api/cafe/StopSalesHttpClient.h"
#include "game/api/cafe/StrengthenPlayerAbilityHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/api/gacha/ResetEventGachaHttpClient.h"
#include "game/api/migration/ExecuteMigrationHttpClient.h"
#include "game/api/migration/GetMigrationUserInfoHttpClient.h"
#include "game/api/migration/IssueMigrationPassHttpClient.h"
#include "game/api/party/ChangePartyHttpClient.h"
#include "game/api/party/ExchangeCharacterHttpClient.h"
#include "game/api/party/ExchangeExperienceHttpClient.h"
#include "game/api/party/ExchangeTicketHttpClient.h"
#include "game/api/party/ForgingWeaponHttpClient.h"
#include "game/api/party/StrengthenFamiliarHttpClient.h"
#include "game/api/party/StrengthenWeaponHttpClient.h"
#include "game/api/party/UseStorageCharacterHttpClient.h"
#include "game/api/profile/ChangeDressHttpClient.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SendAgeTypeHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/profile/SetProfileSymbolHttpClient.h"
#include "game/api/reward/GetMissionListHttpClient.h"
#include "game/api/reward/GetPresentListHttpClient.h"
#include "game/api/reward/GetReceivedPresentHttpClient.h"
#include "game/api/reward/ReceiveBeaconRewardHttpClient.h"
#include "game/api/reward/ReceiveMissionRewardHttpClient.h"
#include "game/api/reward/ReceivePresentHttpClient.h"
#include "game/api/reward/UpdateNormalMissionHttpClient.h"
#include "game/api/scenario/ConfirmAlbumHttpClient.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/scenario/GetScenarioListHttpClient.h"
#include "game/api/scenario/ReadScenarioHttpClient.h"
#include "game/api/scenario/ReleaseVoiceHttpClient.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/GetUpdatedInfoHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/api/session/ProgressTutorialHttpClient.h"
#include "game/bridges/OfferwallHelper.h"
#include "game/data/local/LocalLastApiRepository.h"
#include "game/shell/dialogs/AlertDialogUtility.h"
#include "game/shop/BuyGemHttpClient.h"
#include "game/shop/BuyItemHttpClient.h"
#include "game/shop/BuyPremiumHttpClient.h"
#include "game/shop/CheckAvailableGemShopHttpClient.h"
#include "game/shop/DeveloperPayloadHttpClient.h"
#include "game/shop/RecoverArenaPointHttpClient.h"
#include "game/shop/RecoverStaminaHttpClient.h"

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
        {"ContinueBattle", &Make<ContinueBattleHttpClient>},
        {"GetBattleResult", &Make<GetBattleResultHttpClient>},
        {"RetireBattle", &Make<RetireBattleHttpClient>},
        {"StartBattle", &Make<StartBattleHttpClient>},
        {"StartMultiBattle", &Make<StartMultiBattleHttpClient>},
        // Party, growth and storage
        {"ChangeParty", &Make<ChangePartyHttpClient>},
        {"ExchangeCharacter", &Make<ExchangeCharacterHttpClient>},
        {"ExchangeExperience", &Make<ExchangeExperienceHttpClient>},
        {"ExchangeTicket", &Make<ExchangeTicketHttpClient>},
        {"ForgingWeapon", &Make<ForgingWeaponHttpClient>},
        {"StrengthenFamiliar", &Make<StrengthenFamiliarHttpClient>},
        {"StrengthenWeapon", &Make<StrengthenWeaponHttpClient>},
        {"UseStorageCharacter", &Make<UseStorageCharacterHttpClient>},
        // Arena
        {"ChangeArenaParty", &Make<ChangeArenaPartyHttpClient>},
        {"DepartArena", &Make<DepartArenaHttpClient>},
        {"GetArenaRanking", &Make<GetArenaRankingHttpClient>},
        {"GetArenaResult", &Make<GetArenaResultHttpClient>},
        {"GetArenaRivalList", &Make<GetArenaRivalListHttpClient>},
        {"RetireArena", &Make<RetireArenaHttpClient>},
        // Gacha
        {"DrawGacha", &Make<DrawGachaHttpClient>},
        {"ResetEventGacha", &Make<ResetEventGachaHttpClient>},
        // Presents, missions and beacon rewards
        {"GetMissionList", &Make<GetMissionListHttpClient>},
        {"GetPresentList", &Make<GetPresentListHttpClient>},
        {"GetReceivedPresent", &Make<GetReceivedPresentHttpClient>},
        {"ReceiveBeaconReward", &Make<ReceiveBeaconRewardHttpClient>},
        {"ReceiveMissionReward", &Make<ReceiveMissionRewardHttpClient>},
        {"ReceivePresent", &Make<ReceivePresentHttpClient>},
        {"UpdateNormalMission", &Make<UpdateNormalMissionHttpClient>},
        // Scenario, album, voice and notices
        {"ConfirmAlbum", &Make<ConfirmAlbumHttpClient>},
        {"GetNoticeList", &Make<GetNoticeListHttpClient>},
        {"GetScenarioList", &Make<GetScenarioListHttpClient>},
        {"ReadScenario", &Make<ReadScenarioHttpClient>},
        {"ReleaseVoice", &Make<ReleaseVoiceHttpClient>},
        // Café sales and player abilities
        {"GetSalesResult", &Make<GetSalesResultHttpClient>},
        {"ReleasePlayerAbility", &Make<ReleasePlayerAbilityHttpClient>},
        {"ShorteningSalesTime", &Make<ShorteningSalesTimeHttpClient>},
        {"StartSales", &Make<StartSalesHttpClient>},
        {"StopSales", &Make<StopSalesHttpClient>},
        {"StrengthenPlayerAbility", &Make<StrengthenPlayerAbilityHttpClient>},
        // Shop and purchases
        {"BuyGem", &Make<BuyGemHttpClient>},
        {"BuyItem", &Make<BuyItemHttpClient>},
        {"BuyPremium", &Make<BuyPremiumHttpClient>},
        {"CheckAvailableGemShop", &Make<CheckAvailableGemShopHttpClient>},
        {"DeveloperPayload", &Make<DeveloperPayloadHttpClient>},
        {"RecoverArenaPoint", &Make<RecoverArenaPointHttpClient>},
        {"RecoverStamina", &Make<RecoverStaminaHttpClient>},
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
    const std::string param = record->Param();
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
