#include "game/shell/ui/presenter/FeatureRegistry.h"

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

TARVIK_REGISTER_FEATURE(api) {
    registry.ApiClient<StartBattleHttpClient>();
    registry.ApiClient<StartMultiBattleHttpClient>();
    registry.ApiClient<DrawGachaHttpClient>();
    registry.ApiClient<ResetEventGachaHttpClient>();
    registry.ApiClient<ChangeNameHttpClient>();
    registry.ApiClient<SetProfileBirthdayHttpClient>();
    registry.ApiClient<SetProfileFavoriteCharaHttpClient>();
    registry.ApiClient<SetProfileSexHttpClient>();
    registry.ApiClient<GetMissionListHttpClient>();
    registry.ApiClient<GetPresentListHttpClient>();
    registry.ApiClient<GetReceivedPresentHttpClient>();
    registry.ApiClient<ReceiveBeaconRewardHttpClient>();
    registry.ApiClient<GetNoticeListHttpClient>();
    registry.ApiClient<ReleaseVoiceHttpClient>();
    registry.ApiClient<GetUniqueIdHttpClient>();
    registry.ApiClient<GetUpdatedInfoHttpClient>();
    registry.ApiClient<GetUserDataHttpClient>();
    registry.ApiClient<LaunchHttpClient>();
    registry.ApiClient<LoginHttpClient>();
}
