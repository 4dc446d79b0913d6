// Names every screen (level) of the client; the names are those of the screen assets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvik {

// X-list of the screens in value order; the order is the numbering and must not change.
#define TARVIK_LEVEL_STATES(X)       \
    X(Album)                         \
    X(AlbumCategory)                 \
    X(AlbumCharacterEpisodeList)     \
    X(AlbumCharacterSelect)          \
    X(AlbumDetailCharacter_Enemy)    \
    X(AlbumDetailCharacter_Familiar) \
    X(AlbumDetailCharacter_Unit)     \
    X(AlbumEnemyChrList)             \
    X(AlbumEventSelect)              \
    X(AlbumEventTop)                 \
    X(AlbumExtraSelect)              \
    X(AlbumFamiliarChrList)          \
    X(AlbumPreview)                  \
    X(AlbumScenario)                 \
    X(AlbumStorySelect)              \
    X(AlbumStoryTop)                 \
    X(AlbumUnitChrList)              \
    X(Battle)                        \
    X(BattleContinuePopup)           \
    X(BattlePausePopup)              \
    X(BattleResult)                  \
    X(BattleRetirePopup)             \
    X(Cafe)                          \
    X(CafeAbility)                   \
    X(CafeSalesDressUp)              \
    X(CafeSalesLevelUpPopup)         \
    X(CafeSalesResult)               \
    X(CafeSalesSelectCategory)       \
    X(CafeSalesSelectPlace)          \
    X(CafeSalesStartPopup)           \
    X(CafeSalesTop)                  \
    X(CafeSalesWorking)              \
    X(Common)                        \
    X(CommonAgeGroupPopup)           \
    X(CommonGem)                     \
    X(CommonGetItemPop)              \
    X(CommonTobble)                  \
    X(CommonStaminaPop)              \
    X(CommonTitleMenuPop)            \
    X(CommonTitleMigrationPop)       \
    X(CommonUserAgreementPop)        \
    X(Debug)                         \
    X(DonwloadPop)                   \
    X(Download)                      \
    X(Gacha)                         \
    X(GachaResult)                   \
    X(GachaResult10)                 \
    X(GachaResultTalk)               \
    X(GachaResultTop)                \
    X(Home)                          \
    X(HomeMission)                   \
    X(HomePresentbox)                \
    X(HomePresentboxFirstTime)       \
    X(LoginBonus)                    \
    X(LoginBonusPopup)               \
    X(Notice)                        \
    X(Other)                         \
    X(OtherBattlePop)                \
    X(OtherInquiryPop)               \
    X(OtherMigration01Pop)           \
    X(OtherMigration02Pop)           \
    X(OtherNoticcePop)               \
    X(OtherSoundPop)                 \
    X(OtherWebView)                  \
    X(Quest)                         \
    X(QuestDetailsChallengeMission)  \
    X(QuestDetailsClearReward)       \
    X(ScenarioFirstTime)             \
    X(ScenarioMenu)                  \
    X(ScenarioPostBattle)            \
    X(Shop)                          \
    X(ShopItemDetailPopup)           \
    X(Storage)                       \
    X(StorageConfirm)                \
    X(StorageConfirmAll)             \
    X(StorageFilter)                 \
    X(Story)                         \
    X(StoryChoise)                   \
    X(Title)                         \
    X(TutorialBase)                  \
    X(TutorialCommentary)            \
    X(TutorialConfirmBirthdayPop)    \
    X(TutorialFastPopup)             \
    X(TutorialMovie)                 \
    X(TutorialUser)                  \
    X(Unit)                          \
    X(UnitFilter)                    \
    X(UnitForge)                     \
    X(UnitForgeItemDetailPop)        \
    X(UnitList)                      \
    X(UnitPartySpell)                \
    X(UnitRecommendPop)              \
    X(UnitRenamePartyName)           \
    X(UnitSelectCharacter)           \
    X(UnitSort)                      \
    X(UnitStrength)                  \
    X(UserInfo)                      \
    X(UserInfoBirthDay)              \
    X(UserInfoFavoiriteList)         \
    X(UserInfoItemList)              \
    X(UserInfoPlayerName)            \
    X(UserInfoSymbol)                \
    X(GachaTicketSelect)             \
    X(GachaTicketCharacterSelect)    \
    X(GachaTicketConfirmPop)         \
    X(ArenaHome)

enum class LevelState : std::int32_t {
#define TARVIK_LEVEL_STATE_VALUE(name) name,
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_VALUE)
#undef TARVIK_LEVEL_STATE_VALUE
};

// The first 102 screens keep the numbers they have always had (0 to 101); screens added since
// follow them, so no recorded number moves.
#define TARVIK_LEVEL_STATE_ONE(name) +1
inline constexpr int kLevelStateCount = 0 TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_ONE);
#undef TARVIK_LEVEL_STATE_ONE

// The value's name exactly as the screen asset is named; empty for a value outside the enum.
std::string_view ToString(LevelState state);
// Case-sensitive parse of a value name; used by the screen stack to read its recorded names.
bool TryParse(std::string_view name, LevelState& out);
std::optional<LevelState> ParseLevelState(std::string_view name);

// Companion of LevelState: one predicate per screen and the screens' display labels.
class ExLevelState {
public:
#define TARVIK_LEVEL_STATE_PREDICATE(name)             \
    static constexpr bool Is##name(LevelState state) { \
        return state == LevelState::name;              \
    }
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_PREDICATE)
#undef TARVIK_LEVEL_STATE_PREDICATE

    // The screen's display label; a value outside the enumeration gives the album label.
    static std::string_view IdentificationName(LevelState state);
};

}  // namespace Tarvik
