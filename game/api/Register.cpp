#include "game/shell/presenter/FeatureRegistry.h"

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

TARVIK_REGISTER_FEATURE(api) {
    registry.ApiClient<ChangeArenaPartyHttpClient>();
    registry.ApiClient<DepartArenaHttpClient>();
    registry.ApiClient<GetArenaRankingHttpClient>();
    registry.ApiClient<GetArenaResultHttpClient>();
    registry.ApiClient<GetArenaRivalListHttpClient>();
    registry.ApiClient<RetireArenaHttpClient>();
    registry.ApiClient<ContinueBattleHttpClient>();
    registry.ApiClient<GetBattleResultHttpClient>();
    registry.ApiClient<RetireBattleHttpClient>();
    registry.ApiClient<StartBattleHttpClient>();
    registry.ApiClient<StartMultiBattleHttpClient>();
    registry.ApiClient<GetSalesResultHttpClient>();
    registry.ApiClient<ReleasePlayerAbilityHttpClient>();
    registry.ApiClient<ShorteningSalesTimeHttpClient>();
    registry.ApiClient<StartSalesHttpClient>();
    registry.ApiClient<StopSalesHttpClient>();
    registry.ApiClient<StrengthenPlayerAbilityHttpClient>();
    registry.ApiClient<DrawGachaHttpClient>();
    registry.ApiClient<ResetEventGachaHttpClient>();
    registry.ApiClient<ExecuteMigrationHttpClient>();
    registry.ApiClient<GetMigrationUserInfoHttpClient>();
    registry.ApiClient<IssueMigrationPassHttpClient>();
    registry.ApiClient<ChangePartyHttpClient>();
    registry.ApiClient<ExchangeCharacterHttpClient>();
    registry.ApiClient<ExchangeExperienceHttpClient>();
    registry.ApiClient<ExchangeTicketHttpClient>();
    registry.ApiClient<ForgingWeaponHttpClient>();
    registry.ApiClient<StrengthenFamiliarHttpClient>();
    registry.ApiClient<StrengthenWeaponHttpClient>();
    registry.ApiClient<UseStorageCharacterHttpClient>();
    registry.ApiClient<ChangeDressHttpClient>();
    registry.ApiClient<ChangeNameHttpClient>();
    registry.ApiClient<SendAgeTypeHttpClient>();
    registry.ApiClient<SetProfileBirthdayHttpClient>();
    registry.ApiClient<SetProfileFavoriteCharaHttpClient>();
    registry.ApiClient<SetProfileSexHttpClient>();
    registry.ApiClient<SetProfileSymbolHttpClient>();
    registry.ApiClient<GetMissionListHttpClient>();
    registry.ApiClient<GetPresentListHttpClient>();
    registry.ApiClient<GetReceivedPresentHttpClient>();
    registry.ApiClient<ReceiveBeaconRewardHttpClient>();
    registry.ApiClient<ReceiveMissionRewardHttpClient>();
    registry.ApiClient<ReceivePresentHttpClient>();
    registry.ApiClient<UpdateNormalMissionHttpClient>();
    registry.ApiClient<ConfirmAlbumHttpClient>();
    registry.ApiClient<GetNoticeListHttpClient>();
    registry.ApiClient<GetScenarioListHttpClient>();
    registry.ApiClient<ReadScenarioHttpClient>();
    registry.ApiClient<ReleaseVoiceHttpClient>();
    registry.ApiClient<GetUniqueIdHttpClient>();
    registry.ApiClient<GetUpdatedInfoHttpClient>();
    registry.ApiClient<GetUserDataHttpClient>();
    registry.ApiClient<LaunchHttpClient>();
    registry.ApiClient<LoginHttpClient>();
    registry.ApiClient<ProgressTutorialHttpClient>();
}
