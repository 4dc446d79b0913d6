// The analytics events, with the labels under which they are reported.
#pragma once

#include <string>

#include "game/shell/core/enums/GameEnum.h"

// Fifty events, numbered 0 to 49 without a gap. Zero is BeaconGetCount, so a zero-initialised
// value is a real event and can't stand for "no event". The rows are mostly grouped by the prefix
// of their names, such as Album at 30 to 34 and UserInfo at 35 to 43, but the numbers are written
// out, so a new event can take 50 without renumbering the others. The list carries no label text:
// an event added here also needs its label in IdentificationName, or it has nothing to be reported
// under.
#define TARVIK_CUSTOM_EVENT_NAME_VALUES(X)        \
    X(BeaconGetCount, 0)                          \
    X(ShopBuyCount, 1)                            \
    X(HomeCharacterTapCount, 2)                   \
    X(HomeBannerTapCount, 3)                      \
    X(QuestBattleStartCount, 4)                   \
    X(QuestUseFormationNumber, 5)                 \
    X(QuestPlotButtonTapCount, 6)                 \
    X(QuestUnitEditButtonTapCount, 7)             \
    X(QuestClearRewardCheckCount, 8)              \
    X(QuestChallengeMissionCheckCount, 9)         \
    X(UnitStrengthCount, 10)                      \
    X(UnitForgeCount, 11)                         \
    X(UnitRecommendedButtonTapCount, 12)          \
    X(UnitResetButtonTapCount, 13)                \
    X(UnitSortButtonTapCount, 14)                 \
    X(UnitFilterButtonTapCount, 15)               \
    X(BattleClearCount, 16)                       \
    X(BattleContinueCount, 17)                    \
    X(BattleUseSpellCount, 18)                    \
    X(BattleUseQuickCount, 19)                    \
    X(CafeSalesShortenCount, 20)                  \
    X(CafeSalseCancelCount, 21)                   \
    X(CafeSalesIdleLevel, 22)                     \
    X(CafeIdleTapCount, 23)                       \
    X(CafeSalesCount, 24)                         \
    X(CafeUnitTapCount, 25)                       \
    X(DrawGachaCount, 26)                         \
    X(GachaSkipCount, 27)                         \
    X(ScenarioSkipBittonTapCount, 28)             \
    X(ScenarioLogButtonTapCount, 29)              \
    X(AlbumCharacterScenarioWatchCount, 30)       \
    X(AlbumWatchCount, 31)                        \
    X(AlbumUseZoomCount, 32)                      \
    X(AlbumCharacterFirstTimeEpisodeGetCount, 33) \
    X(AlbumCharacterLevelMaxEpisodeGetCount, 34)  \
    X(UserInfoUserRank, 35)                       \
    X(UserInfoPaidGemCount, 36)                   \
    X(UserInfoFeeGemCount, 37)                    \
    X(UserInfoStaminaRecoverCount, 38)            \
    X(UserInfoAgeGroup, 39)                       \
    X(UserInfoFavoriteCharacterChangeCount, 40)   \
    X(UserInfoSymbolName, 41)                     \
    X(UserInfoTotalLoginCount, 42)                \
    X(UserInfoItemButtonTapCount, 43)             \
    X(OtherSoundSetting, 44)                      \
    X(OtherBattleSetting, 45)                     \
    X(OtherNotificationSetting, 46)               \
    X(TutorialStep, 47)                           \
    X(StrengthenPlayerAbilityCount, 48)           \
    X(RecoveryApi, 49)

namespace Tarvik {

// Takes only the names and numbers from the list; the reported labels come from the class below.
TARVIK_GAME_ENUM(CustomEventName, TARVIK_CUSTOM_EVENT_NAME_VALUES)

class ExCustomEventName {
public:
    // The class only groups a static function, so callers write
    // ExCustomEventName::IdentificationName(name) and need no object.
    ExCustomEventName() = delete;

    // The reported label; the empty text for a value that is no event.
    static std::string IdentificationName(CustomEventName name);
};

}  // namespace Tarvik
