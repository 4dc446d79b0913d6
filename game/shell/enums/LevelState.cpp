/*
 * Translates screen values to names and header labels, and names back to values, through two
 * constant tables indexed by the screen's number. The name table is expanded from the screen list,
 * while the label table is written out by hand, so the two agree only as long as the rows below
 * follow the list's order. Lookups by value go through InRange first, because an enum variable can
 * hold a number that has no row; parsing walks the name table instead.
 */
#include "game/shell/enums/LevelState.h"

#include <array>

namespace Tarvik {
namespace {

// Stringizing the list entries keeps each name identical to its enumerator, odd spellings such as
// DonwloadPop included, so correcting a spelling in the list would also change the text that
// TryParse accepts.
constexpr std::array<std::string_view, kLevelStateCount> kNames = {
#define TARVIK_LEVEL_STATE_NAME(name) #name,
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_NAME)
#undef TARVIK_LEVEL_STATE_NAME
};

constexpr std::array<std::string_view, kLevelStateCount> kLabels = {
    "図　鑑",                  // Album
    "図　鑑",                  // AlbumCategory
    "エピソード",              // AlbumCharacterEpisodeList
    "エピソード",              // AlbumCharacterSelect
    "",                        // AlbumDetailCharacter_Enemy
    "",                        // AlbumDetailCharacter_Familiar
    "詳　細",                  // AlbumDetailCharacter_Unit
    "敵図鑑",                  // AlbumEnemyChrList
    "イベント",                // AlbumEventSelect
    "イベント",                // AlbumEventTop
    "番　外",                  // AlbumExtraSelect
    "式神図鑑",                // AlbumFamiliarChrList
    "プレビュー",              // AlbumPreview
    "図　鑑",                  // AlbumScenario
    "mirelanの物語",           // AlbumStorySelect
    "mirelanの物語",           // AlbumStoryTop
    "神刀使い図鑑 ",           // AlbumUnitChrList
    "バトル",                  // Battle
    "バトル",                  // BattleContinuePopup
    "バトル",                  // BattlePausePopup
    "戦闘結果",                // BattleResult
    "バトル",                  // BattleRetirePopup
    "カフェ",                  // Cafe
    "戦時式力",                // CafeAbility
    "営　業",                  // CafeSalesDressUp
    "営　業",                  // CafeSalesLevelUpPopup
    "営　業",                  // CafeSalesResult
    "営　業",                  // CafeSalesSelectCategory
    "営　業",                  // CafeSalesSelectPlace
    "営　業",                  // CafeSalesStartPopup
    "営　業",                  // CafeSalesTop
    "営　業",                  // CafeSalesWorking
    "",                        // Common
    "",                        // CommonAgeGroupPopup
    "",                        // CommonGem
    "",                        // CommonGetItemPop
    "",                        // CommonTobble
    "",                        // CommonStaminaPop
    "",                        // CommonTitleMenuPop
    "",                        // CommonTitleMigrationPop
    "CommonUserAgreementPop",  // CommonUserAgreementPop
    "",                        // Debug
    "",                        // DonwloadPop
    "",                        // Download
    "ガチャ",                  // Gacha
    "ガチャ",                  // GachaResult
    "ガチャ",                  // GachaResult10
    "ガチャ",                  // GachaResultTalk
    "",                        // GachaResultTop
    "ホーム",                  // Home
    "任　務",                  // HomeMission
    "プレゼント",              // HomePresentbox
    "",                        // HomePresentboxFirstTime
    "",                        // LoginBonus
    "",                        // LoginBonusPopup
    "",                        // Notice
    "その他",                  // Other
    "",                        // OtherBattlePop
    "",                        // OtherInquiryPop
    "",                        // OtherMigration01Pop
    "",                        // OtherMigration02Pop
    "通　知",                  // OtherNoticcePop
    "",                        // OtherSoundPop
    "",                        // OtherWebView
    "クエスト",                // Quest
    "クエスト",                // QuestDetailsChallengeMission
    "クエスト",                // QuestDetailsClearReward
    "ガチャ",                  // ScenarioFirstTime
    "シナリオ",                // ScenarioMenu
    "シナリオ",                // ScenarioPostBattle
    "ショップ",                // Shop
    "",                        // ShopItemDetailPopup
    "貯蔵庫",                  // Storage
    "貯蔵庫",                  // StorageConfirm
    "貯蔵庫",                  // StorageConfirmAll
    "貯蔵庫",                  // StorageFilter
    "ストーリー",              // Story
    "ストーリー",              // StoryChoise
    "タイトル",                // Title
    "",                        // TutorialBase
    "",                        // TutorialCommentary
    "",                        // TutorialConfirmBirthdayPop
    "",                        // TutorialFastPopup
    "OPムービー",              // TutorialMovie
    "",                        // TutorialUser
    "編　成",                  // Unit
    "",                        // UnitFilter
    "錬　磨",                  // UnitForge
    "",                        // UnitForgeItemDetailPop
    "一　覧",                  // UnitList
    "陰陽術",                  // UnitPartySpell
    "",                        // UnitRecommendPop
    "編　成",                  // UnitRenamePartyName
    "編　成",                  // UnitSelectCharacter
    "",                        // UnitSort
    "強　化",                  // UnitStrength
    "陰陽師情報",              // UserInfo
    "",                        // UserInfoBirthDay
    "お気に入り",              // UserInfoFavoiriteList
    "アイテム一覧",            // UserInfoItemList
    "",                        // UserInfoPlayerName
    "称　号",                  // UserInfoSymbol
    "ガチャ",                  // GachaTicketSelect
    "ガチャ",                  // GachaTicketCharacterSelect
    "ガチャ",                  // GachaTicketConfirmPop
    "アリーナ",                // ArenaHome
};

// Same text as the Album row, so a caller cannot tell an unknown screen from the album by its
// label alone.
constexpr std::string_view kOutsideLabel = "図　鑑";

bool InRange(LevelState state) {
    auto v = static_cast<std::int32_t>(state);
    // Both bounds matter: a negative number such as -1 would turn into a huge index once cast to
    // std::size_t, and kLevelStateCount itself is already one past the last row.
    return v >= 0 && v < kLevelStateCount;
}

}  // namespace

std::string_view ToString(LevelState state) {
    // The views point at string literals, so they stay valid for the whole run. Outside the range
    // the result is a default view, whose data() is null, so use its size before treating it as a
    // C string.
    return InRange(state) ? kNames[static_cast<std::size_t>(state)] : std::string_view{};
}

// Scans from the first row and compares whole names, letter case included. On failure out is left
// untouched, so a caller may preset a default and must check the result before relying on a parsed
// value.
bool TryParse(std::string_view name, LevelState& out) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            // Casting the index back is right only while the enum numbers its screens from 0
            // without gaps, in list order.
            out = static_cast<LevelState>(i);
            return true;
        }
    }
    return false;
}

std::optional<LevelState> ParseLevelState(std::string_view name) {
    // The zero start value is never returned for an unknown name, since the failed parse leaves
    // through nullopt first.
    LevelState s{};
    if (!TryParse(name, s)) return std::nullopt;
    return s;
}

std::string_view ExLevelState::IdentificationName(LevelState state) {
    return InRange(state) ? kLabels[static_cast<std::size_t>(state)] : kOutsideLabel;
}

}  // namespace Tarvik
