/*
 * Registers the game server's API clients, 55 of them, in a single feature block. Each client is
 * named once as a template argument, and each has its own header included above the block,
 * whichever folder it comes from. The calls stand in runs by subject, in alphabetical order inside
 * a run, so the run does not always tell which folder a header is in.
 */
#include "game/shell/ui/presenter/FeatureRegistry.h"

#include "game/album/api/ConfirmAlbumHttpClient.h"
#include "game/album/api/ReadScenarioHttpClient.h"
#include "game/api/battle/StartBattleHttpClient.h"
#include "game/api/battle/StartMultiBattleHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/api/gacha/ResetEventGachaHttpClient.h"
#include "game/api/profile/ChangeNameHttpClient.h"
#include "game/api/profile/SetProfileBirthdayHttpClient.h"
#include "game/api/profile/SetProfileFavoriteCharaHttpClient.h"
#include "game/api/profile/SetProfileSexHttpClient.h"
#include "game/api/reward/GetMissionListHttpClient.h"
#include "game/api/reward/GetPresentListHttpClient.h"
#include "game/api/reward/GetReceivedPresentHttpClient.h"
#include "game/api/reward/ReceiveBeaconRewardHttpClient.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/scenario/ReleaseVoiceHttpClient.h"
#include "game/api/session/GetUniqueIdHttpClient.h"
#include "game/api/session/GetUpdatedInfoHttpClient.h"
#include "game/api/session/GetUserDataHttpClient.h"
#include "game/api/session/LaunchHttpClient.h"
#include "game/api/session/LoginHttpClient.h"
#include "game/arena/api/ChangeArenaPartyHttpClient.h"
#include "game/arena/api/DepartArenaHttpClient.h"
#include "game/arena/api/GetArenaRankingHttpClient.h"
#include "game/arena/api/GetArenaResultHttpClient.h"
#include "game/arena/api/GetArenaRivalListHttpClient.h"
#include "game/arena/api/RetireArenaHttpClient.h"
#include "game/battle_screen/api/ContinueBattleHttpClient.h"
#include "game/battle_screen/api/GetBattleResultHttpClient.h"
#include "game/battle_screen/api/RetireBattleHttpClient.h"
#include "game/cafe/api/ChangeDressHttpClient.h"
#include "game/cafe/api/GetSalesResultHttpClient.h"
#include "game/cafe/api/ReleasePlayerAbilityHttpClient.h"
#include "game/cafe/api/ShorteningSalesTimeHttpClient.h"
#include "game/cafe/api/StartSalesHttpClient.h"
#include "game/cafe/api/StopSalesHttpClient.h"
#include "game/cafe/api/StrengthenPlayerAbilityHttpClient.h"
#include "game/gacha/api/ExchangeCharacterHttpClient.h"
#include "game/home/api/GetScenarioListHttpClient.h"
#include "game/home/api/ReceiveMissionRewardHttpClient.h"
#include "game/home/api/ReceivePresentHttpClient.h"
#include "game/home/api/UpdateNormalMissionHttpClient.h"
#include "game/profile/api/ExecuteMigrationHttpClient.h"
#include "game/profile/api/GetMigrationUserInfoHttpClient.h"
#include "game/profile/api/IssueMigrationPassHttpClient.h"
#include "game/profile/api/SetProfileSymbolHttpClient.h"
#include "game/shop/api/SendAgeTypeHttpClient.h"
#include "game/tutorial/api/ProgressTutorialHttpClient.h"
#include "game/unit/api/ChangePartyHttpClient.h"
#include "game/unit/api/ExchangeExperienceHttpClient.h"
#include "game/unit/api/ExchangeTicketHttpClient.h"
#include "game/unit/api/ForgingWeaponHttpClient.h"
#include "game/unit/api/StrengthenFamiliarHttpClient.h"
#include "game/unit/api/StrengthenWeaponHttpClient.h"
#include "game/unit/api/UseStorageCharacterHttpClient.h"

// The body uses registry without declaring it, so the name has to come from the macro. A new
// client needs two edits here: its include, since the type is named below, and its own call. It
// matters for the login replay which names the catalogue knows: HttpClientFactory::Create returns
// null for an unknown one, and the replay then settles and drops that record with a warning,
// without sending it.
TARVIK_REGISTER_FEATURE(api) {
    // The arena run: these six headers are all in game/arena/api.
    registry.ApiClient<ChangeArenaPartyHttpClient>();
    registry.ApiClient<DepartArenaHttpClient>();
    registry.ApiClient<GetArenaRankingHttpClient>();
    registry.ApiClient<GetArenaResultHttpClient>();
    registry.ApiClient<GetArenaRivalListHttpClient>();
    registry.ApiClient<RetireArenaHttpClient>();
    // The battle run draws on two folders: the continue, result and retire clients come from
    // game/battle_screen/api, the two start clients from game/api/battle.
    registry.ApiClient<ContinueBattleHttpClient>();
    registry.ApiClient<GetBattleResultHttpClient>();
    registry.ApiClient<RetireBattleHttpClient>();
    registry.ApiClient<StartBattleHttpClient>();
    registry.ApiClient<StartMultiBattleHttpClient>();
    // The sales and player ability run, with its headers in game/cafe/api. ChangeDressHttpClient
    // is in that folder too but is registered further down, beside the profile clients.
    registry.ApiClient<GetSalesResultHttpClient>();
    registry.ApiClient<ReleasePlayerAbilityHttpClient>();
    registry.ApiClient<ShorteningSalesTimeHttpClient>();
    registry.ApiClient<StartSalesHttpClient>();
    registry.ApiClient<StopSalesHttpClient>();
    registry.ApiClient<StrengthenPlayerAbilityHttpClient>();
    // Both of these come from game/api/gacha; the third gacha header, ExchangeCharacterHttpClient,
    // belongs to the unit run below.
    registry.ApiClient<DrawGachaHttpClient>();
    registry.ApiClient<ResetEventGachaHttpClient>();
    // The migration run, with its headers in game/profile/api.
    registry.ApiClient<ExecuteMigrationHttpClient>();
    registry.ApiClient<GetMigrationUserInfoHttpClient>();
    registry.ApiClient<IssueMigrationPassHttpClient>();
    // The party, exchange and strengthening run. Its headers are in game/unit/api, except
    // ExchangeCharacterHttpClient, which is in game/gacha/api.
    registry.ApiClient<ChangePartyHttpClient>();
    registry.ApiClient<ExchangeCharacterHttpClient>();
    registry.ApiClient<ExchangeExperienceHttpClient>();
    registry.ApiClient<ExchangeTicketHttpClient>();
    registry.ApiClient<ForgingWeaponHttpClient>();
    registry.ApiClient<StrengthenFamiliarHttpClient>();
    registry.ApiClient<StrengthenWeaponHttpClient>();
    registry.ApiClient<UseStorageCharacterHttpClient>();
    // The player settings run is the most scattered one: its headers come from game/cafe/api,
    // game/api/profile, game/shop/api and, for the symbol, game/profile/api.
    registry.ApiClient<ChangeDressHttpClient>();
    registry.ApiClient<ChangeNameHttpClient>();
    registry.ApiClient<SendAgeTypeHttpClient>();
    registry.ApiClient<SetProfileBirthdayHttpClient>();
    registry.ApiClient<SetProfileFavoriteCharaHttpClient>();
    registry.ApiClient<SetProfileSexHttpClient>();
    registry.ApiClient<SetProfileSymbolHttpClient>();
    // The mission and present run: the three lists and the beacon reward are in game/api/reward,
    // the other three in game/home/api.
    registry.ApiClient<GetMissionListHttpClient>();
    registry.ApiClient<GetPresentListHttpClient>();
    registry.ApiClient<GetReceivedPresentHttpClient>();
    registry.ApiClient<ReceiveBeaconRewardHttpClient>();
    registry.ApiClient<ReceiveMissionRewardHttpClient>();
    registry.ApiClient<ReceivePresentHttpClient>();
    registry.ApiClient<UpdateNormalMissionHttpClient>();
    // The scenario, notice and voice run, taken from game/album/api, game/api/scenario and
    // game/home/api.
    registry.ApiClient<ConfirmAlbumHttpClient>();
    registry.ApiClient<GetNoticeListHttpClient>();
    registry.ApiClient<GetScenarioListHttpClient>();
    registry.ApiClient<ReadScenarioHttpClient>();
    registry.ApiClient<ReleaseVoiceHttpClient>();
    // The session run, all from game/api/session. The login call itself is registered like any
    // other client.
    registry.ApiClient<GetUniqueIdHttpClient>();
    registry.ApiClient<GetUpdatedInfoHttpClient>();
    registry.ApiClient<GetUserDataHttpClient>();
    registry.ApiClient<LaunchHttpClient>();
    registry.ApiClient<LoginHttpClient>();
    registry.ApiClient<ProgressTutorialHttpClient>();
}
