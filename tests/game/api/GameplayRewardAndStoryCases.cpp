// The gacha, present, mission, beacon, scenario, album, voice and notice client cases.
#include "tests/game/api/GameplayCaseParts.h"

#include <string>

#include "game/album/api/ConfirmAlbumHttpClient.h"
#include "game/album/api/ReadScenarioHttpClient.h"
#include "game/api/gacha/DrawGachaHttpClient.h"
#include "game/api/gacha/ResetEventGachaHttpClient.h"
#include "game/api/reward/GetMissionListHttpClient.h"
#include "game/api/reward/GetPresentListHttpClient.h"
#include "game/api/reward/GetReceivedPresentHttpClient.h"
#include "game/api/reward/ReceiveBeaconRewardHttpClient.h"
#include "game/api/scenario/GetNoticeListHttpClient.h"
#include "game/api/scenario/ReleaseVoiceHttpClient.h"
#include "game/home/api/GetScenarioListHttpClient.h"
#include "game/home/api/ReceiveMissionRewardHttpClient.h"
#include "game/home/api/ReceivePresentHttpClient.h"
#include "game/home/api/UpdateNormalMissionHttpClient.h"

namespace api_test::gameplay_cases {

using namespace Tarvik;

// Builds the whole table anew on each call and returns it by value, so a caller can change its
// copy freely. Every row is filled by position: the API name, a maker for the client, the JSON
// text of its data, the user tables it names, then a second list that is empty in all rows here,
// the hooks, a number and, in two rows, a flag. A value left out of the middle or swapped with its
// neighbour lands in another field or fails to compile, so add new columns at the end.
std::vector<ClientCase> RewardAndStoryCases() {
    // The arguments given to Made and the JSON beside them state the same values twice, so change
    // both together. GetReceivedPresent is made with 20 and 10 and its text holds Index 20 and
    // Length 10; ConfirmAlbum is made with 3 and the list 81, 82 and its text holds AlbumType 3
    // and AlbumId [81,82]. Clients made without arguments pair with an empty object. The
    // std::int64_t braces fix the argument's type, as a bare 10 is an int. Only GetScenarioList
    // and GetNoticeList give the last flag; the other rows leave it at its default.
    return {
        // Gacha
        {"DrawGacha",
         Made<DrawGachaHttpClient>(std::int64_t{10}, 10),
         R"({"GachaId":10,"LotteryCount":10})",
         {"userBasicInfo", "userStorage", "userItem", "userPresentBox", "userCharacterAlbum",
          "userStepupGacha", "userGacha"},
         {},
         SL,
         1},
        {"ResetEventGacha",
         Made<ResetEventGachaHttpClient>(std::int64_t{12}),
         R"({"GachaId":12})",
         {"userEventGacha"},
         {},
         Hooks::None,
         0},
        // Presents, missions and beacons
        {"GetPresentList",
         Made<GetPresentListHttpClient>(),
         "{}",
         {"userPresentBox"},
         {},
         Hooks::None,
         0},
        {"GetReceivedPresent",
         Made<GetReceivedPresentHttpClient>(20, 10),
         R"({"Index":20,"Length":10})",
         {"userPresentBox"},
         {},
         Hooks::None,
         0},
        {"ReceivePresent",
         Made<ReceivePresentHttpClient>(Longs{61}),
         R"({"PresentIds":[61]})",
         {"userBasicInfo", "userItem", "userStorage", "userCharacterAlbum", "userPresentBox"},
         {},
         SL,
         0},
        {"GetMissionList",
         Made<GetMissionListHttpClient>(),
         "{}",
         {"userMission"},
         {},
         Hooks::None,
         0},
        {"UpdateNormalMission",
         Made<UpdateNormalMissionHttpClient>(std::int64_t{401}),
         R"({"MissionId":401})",
         {"userBasicInfo"},
         {},
         SL,
         0},
        {"ReceiveMissionReward",
         Made<ReceiveMissionRewardHttpClient>(std::int64_t{402}),
         R"({"MissionId":402})",
         {"userPresentBox", "userMission", "userItem"},
         {},
         Hooks::None,
         0},
        {"ReceiveBeaconReward",
         Made<ReceiveBeaconRewardHttpClient>(3),
         R"({"BeaconId":3})",
         {"userScenario", "userStorage", "userPresentBox", "userMission", "userReceiveBeaconReward",
          "userMissionRecordCommon", "userCharacterAlbum"},
         {},
         Hooks::None,
         0},
        // Scenarios, album, voices and notices
        {"GetScenarioList",
         Made<GetScenarioListHttpClient>(),
         "{}",
         {"userScenario"},
         {},
         Hooks::None,
         0,
         true},
        {"ReadScenario",
         Made<ReadScenarioHttpClient>(std::int64_t{501}),
         R"({"ScenarioId":501})",
         {"userScenario", "userPresentBox"},
         {},
         Hooks::None,
         0},
        {"ConfirmAlbum",
         Made<ConfirmAlbumHttpClient>(3, Longs{81, 82}),
         R"({"AlbumType":3,"AlbumId":[81,82]})",
         {"userCharacterAlbum", "userEnemyAlbum"},
         {},
         Hooks::None,
         0},
        {"ReleaseVoice",
         Made<ReleaseVoiceHttpClient>(),
         "{}",
         {"userCharacterVoice"},
         {},
         Hooks::None,
         0},
        {"GetNoticeList",
         Made<GetNoticeListHttpClient>(0),
         R"({"NoticeId":0})",
         {},
         {},
         Hooks::None,
         0,
         true},
    };
}

}  // namespace api_test::gameplay_cases
