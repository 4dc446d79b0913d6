// Names every screen (level) of the client; the names are those of the screen assets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvik {

// X-list of the screens in value order, each with its label (the header title; empty for a
// screen that keeps the title of the one below). The order is the numbering and must not change.
#define TARVIK_LEVEL_STATES(X)                          \
    X(Album, "図　鑑")                                  \
    X(AlbumCategory, "図　鑑")                          \
    X(AlbumCharacterEpisodeList, "エピソード")          \
    X(AlbumCharacterSelect, "エピソード")               \
    X(AlbumDetailCharacter_Enemy, "")                   \
    X(AlbumDetailCharacter_Familiar, "")                \
    X(AlbumDetailCharacter_Unit, "詳　細")              \
    X(AlbumEnemyChrList, "敵図鑑")                      \
    X(AlbumEventSelect, "イベント")                     \
    X(AlbumEventTop, "イベント")                        \
    X(AlbumExtraSelect, "番　外")                       \
    X(AlbumFamiliarChrList, "式神図鑑")                 \
    X(AlbumPreview, "プレビュー")                       \
    X(AlbumScenario, "図　鑑")                          \
    X(AlbumStorySelect, "mirelanの物語")                \
    X(AlbumStoryTop, "mirelanの物語")                   \
    X(AlbumUnitChrList, "神刀使い図鑑 ")                \
    X(Battle, "バトル")                                 \
    X(BattleContinuePopup, "バトル")                    \
    X(BattlePausePopup, "バトル")                       \
    X(BattleResult, "戦闘結果")                         \
    X(BattleRetirePopup, "バトル")                      \
    X(Cafe, "カフェ")                                   \
    X(CafeAbility, "戦時式力")                          \
    X(CafeSalesDressUp, "営　業")                       \
    X(CafeSalesLevelUpPopup, "営　業")                  \
    X(CafeSalesResult, "営　業")                        \
    X(CafeSalesSelectCategory, "営　業")                \
    X(CafeSalesSelectPlace, "営　業")                   \
    X(CafeSalesStartPopup, "営　業")                    \
    X(CafeSalesTop, "営　業")                           \
    X(CafeSalesWorking, "営　業")                       \
    X(Common, "")                                       \
    X(CommonAgeGroupPopup, "")                          \
    X(CommonGem, "")                                    \
    X(CommonGetItemPop, "")                             \
    X(CommonTobble, "")                                 \
    X(CommonStaminaPop, "")                             \
    X(CommonTitleMenuPop, "")                           \
    X(CommonTitleMigrationPop, "")                      \
    X(CommonUserAgreementPop, "CommonUserAgreementPop") \
    X(Debug, "")                                        \
    X(DonwloadPop, "")                                  \
    X(Download, "")                                     \
    X(Gacha, "ガチャ")                                  \
    X(GachaResult, "ガチャ")                            \
    X(GachaResult10, "ガチャ")                          \
    X(GachaResultTalk, "ガチャ")                        \
    X(GachaResultTop, "")                               \
    X(Home, "ホーム")                                   \
    X(HomeMission, "任　務")                            \
    X(HomePresentbox, "プレゼント")                     \
    X(HomePresentboxFirstTime, "")                      \
    X(LoginBonus, "")                                   \
    X(LoginBonusPopup, "")                              \
    X(Notice, "")                                       \
    X(Other, "その他")                                  \
    X(OtherBattlePop, "")                               \
    X(OtherInquiryPop, "")                              \
    X(OtherMigration01Pop, "")                          \
    X(OtherMigration02Pop, "")                          \
    X(OtherNoticcePop, "通　知")                        \
    X(OtherSoundPop, "")                                \
    X(OtherWebView, "")                                 \
    X(Quest, "クエスト")                                \
    X(QuestDetailsChallengeMission, "クエスト")         \
    X(QuestDetailsClearReward, "クエスト")              \
    X(ScenarioFirstTime, "ガチャ")                      \
    X(ScenarioMenu, "シナリオ")                         \
    X(ScenarioPostBattle, "シナリオ")                   \
    X(Shop, "ショップ")                                 \
    X(ShopItemDetailPopup, "")                          \
    X(Storage, "貯蔵庫")                                \
    X(StorageConfirm, "貯蔵庫")                         \
    X(StorageConfirmAll, "貯蔵庫")                      \
    X(StorageFilter, "貯蔵庫")                          \
    X(Story, "ストーリー")                              \
    X(StoryChoise, "ストーリー")                        \
    X(Title, "タイトル")                                \
    X(TutorialBase, "")                                 \
    X(TutorialCommentary, "")                           \
    X(TutorialConfirmBirthdayPop, "")                   \
    X(TutorialFastPopup, "")                            \
    X(TutorialMovie, "OPムービー")                      \
    X(TutorialUser, "")                                 \
    X(Unit, "編　成")                                   \
    X(UnitFilter, "")                                   \
    X(UnitForge, "錬　磨")                              \
    X(UnitForgeItemDetailPop, "")                       \
    X(UnitList, "一　覧")                               \
    X(UnitPartySpell, "陰陽術")                         \
    X(UnitRecommendPop, "")                             \
    X(UnitRenamePartyName, "編　成")                    \
    X(UnitSelectCharacter, "編　成")                    \
    X(UnitSort, "")                                     \
    X(UnitStrength, "強　化")                           \
    X(UserInfo, "陰陽師情報")                           \
    X(UserInfoBirthDay, "")                             \
    X(UserInfoFavoiriteList, "お気に入り")              \
    X(UserInfoItemList, "アイテム一覧")                 \
    X(UserInfoPlayerName, "")                           \
    X(UserInfoSymbol, "称　号")                         \
    X(GachaTicketSelect, "ガチャ")                      \
    X(GachaTicketCharacterSelect, "ガチャ")             \
    X(GachaTicketConfirmPop, "ガチャ")                  \
    X(ArenaHome, "アリーナ")

// Screen numbers come from the position in the list, with no explicit values: Album is 0, Battle
// 17, Home 49, UserInfoSymbol 101 and ArenaHome 105. An entry inserted in the middle would raise
// every number after it, so new screens go at the end. The fixed std::int32_t base lets a cast
// hold any 32-bit number, named or not, which is why ToString and IdentificationName test the
// range before they index their tables.
enum class LevelState : std::int32_t {
// Only the name becomes an enumerator; the label is dropped here and picked up by the label table
// in the .cpp file. The helper macro is undefined right after use so that it does not leak into
// files that include this header.
#define TARVIK_LEVEL_STATE_VALUE(name, label) name,
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_VALUE)
#undef TARVIK_LEVEL_STATE_VALUE
};

// The first 102 screens keep the numbers they have always had (0 to 101); screens added since
// follow them, so no recorded number moves.
#define TARVIK_LEVEL_STATE_ONE(name, label) +1
// Each entry expands to +1, so the expression reads 0 +1 +1 and so on and comes to 106, one above
// the last value, ArenaHome at 105. The count sizes the name and label arrays and is the upper
// bound of the range test, so a new list entry adjusts all of them with no number to edit by hand.
inline constexpr int kLevelStateCount = 0 TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_ONE);
#undef TARVIK_LEVEL_STATE_ONE

// The value's name exactly as the screen asset is named; empty for a value outside the enum.
std::string_view ToString(LevelState state);
// Case-sensitive parse of a value name; used by the screen stack to read its recorded names.
bool TryParse(std::string_view name, LevelState& out);
// Wraps TryParse for callers that want an optional: an unknown name, an empty one or one in
// another letter case gives nullopt, so a failure cannot be mistaken for Album, whose value is 0.
std::optional<LevelState> ParseLevelState(std::string_view name);

// Companion of LevelState: one predicate per screen and the screens' display labels.
class ExLevelState {
public:
// Token pasting builds the method name from the entry, so Home gives IsHome and
// AlbumDetailCharacter_Enemy gives IsAlbumDetailCharacter_Enemy. Each test is for equality with
// exactly one value: IsBattle is true for Battle but false for BattlePausePopup and BattleResult,
// so code that means a group of screens has to test each member. Being constexpr, the predicates
// also work in constant expressions.
#define TARVIK_LEVEL_STATE_PREDICATE(name, label)      \
    static constexpr bool Is##name(LevelState state) { \
        return state == LevelState::name;              \
    }
    // Declares one static method per entry, 106 in all. Renaming a screen in the list therefore
    // renames its predicate, its enumerator and the text ToString returns together; callers of the
    // old predicate stop compiling, and a name recorded under the old spelling no longer parses.
    TARVIK_LEVEL_STATES(TARVIK_LEVEL_STATE_PREDICATE)
#undef TARVIK_LEVEL_STATE_PREDICATE

    // The screen's display label; a value outside the enumeration gives the album label.
    static std::string_view IdentificationName(LevelState state);
};

}  // namespace Tarvik
