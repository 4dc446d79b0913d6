// The server's result codes, their dialog texts and one test per code, all from one table.
#pragma once

#include <string>

namespace Tarvik {

// name, value, dialog text
#define TARVIK_RESULT_CODES(X)                                                                                                            \
    X(Dummy, 0, "ダミー")                                                                                                                 \
    X(NetworkConnectionFailed, 2, "ネットワークエラーです")                                                                               \
    X(InternalServerError, 3, "サーバーエラーです")                                                                                       \
    X(InvalidArgument, 4, "送信されたパラメータが不正です")                                                                               \
    X(ParseFailed, 5, "パースエラーです")                                                                                                 \
    X(Maintenance, 6, "ただいまメンテナンス中です\nメンテナンスが終了するまでお待ちください")                                             \
    X(VersionNotSupported, 7, "未対応のバージョンです")                                                                                   \
    X(AccessDenied, 8, "このユーザーIDは別の端末に引き継ぎが完了しています")                                                              \
    X(AuthenticationFailed, 9, "認証エラーです\nアプリを再起動し、再度ログインしてください")                                              \
    X(AccountLock, 10, "アカウントがロックされています")                                                                                  \
    X(SessionTimeout, 11, "日付が変わりました\nタイトル画面へ戻ります")                                                                   \
    X(NeedApplicationUpdate, 12,                                                                                                          \
      "新しいバージョンがあります\nApp Store（Google Play "                                                                 \
      "ストア）から\nバージョンアップを行ってく"                                                                       \
      "ださい\n\nアプリを削除するとセーブデータが削除されます\n必ずストアから更新を行ってくださ" \
      "い")                                                                                                                               \
    X(NumberOfCharactersIsTooLong, 13, "文字数がオーバーしています\n再度入力してください")                                                \
    X(UserNotFound, 14, "対戦相手が見つかりませんでした")                                                                                 \
    X(NotSync, 15, "同期エラーです")                                                                                                      \
    X(RequestParameterIsNull, 16, "リクエストパラメータが見つかりませんでした")                                                           \
    X(ShardingKeyOutOfRange, 17, "ユーザーIDの値が異常です")                                                                              \
    X(StaminaNotEnough, 18, "スタミナが不足しています")                                                                                   \
    X(NgWordInculded, 19, "禁止用語が含まれています")                                                                                     \
    X(CanNotPlayStage, 20, "未開放のクエストです")                                                                                        \
    X(APINotCallOrder, 21, "APIの呼び出し順序が不正です")                                                                                 \
    X(GemNotEnough, 22, "幻金石が不足しています")                                                                                         \
    X(CharacterNotExist, 23, "所持していないキャラクターが選ばれています")                                                                \
    X(SpellNotExist, 24, "所持していない陰陽術が選ばれています")                                                                          \
    X(CanNotEquipWeapon, 25, "装備できない神刀が指定されています")                                                                        \
    X(CanNotSetCharacter, 26, "同一キャラクターが編成されています")                                                                       \
    X(EmptyTeamCharacter, 27, "編成が空です")                                                                                             \
    X(NotFindPresent, 28, "プレゼントが見つかりませんでした")                                                                             \
    X(ExperienceNotEnough, 29, "EXPが不足しています")                                                                                     \
    X(ItemNotEnough, 30, "アイテムが不足しています")                                                                                      \
    X(NotOpenGacha, 31, "指定されたガチャは開催されていません")                                                                           \
    X(GemOrItemNotEnough, 32, "幻金石、アイテムが不足しています")                                                                         \
    X(CanNotResetEventGacha, 33, "イベントガチャをリセットできません")                                                                    \
    X(AlreadyMaxLevelCharacter, 34, "レベル上限に達しています")                                                                           \
    X(AlreadyMaxAdditionalPoint, 35, "＋値上限に達しています")                                                                            \
    X(LevelNotEnough, 36, "レベルが不足しています")                                                                                       \
    X(ArenaPointNotEnough, 37, "APが不足しています")                                                                                      \
    X(AlreadyGotoSales, 38, "終了していない営業があります\n営業を開始できません")                                                         \
    X(NotGotoSales, 39, "営業を開始していません")                                                                                         \
    X(OverSalesEndTime, 40, "すでに営業が終了しています")                                                                                 \
    X(NotOverSalesEndTime, 41, "終了していない営業があります")                                                                            \
    X(CanNotRecoverAnyMore, 42, "これ以上回復できません")                                                                                 \
    X(OutOfSalesTerm, 43, "販売期間外です")                                                                                               \
    X(NotOpenRankupShop, 44, "段位が不足しています")                                                                                      \
    X(RockedScenario, 45, "未開放のシナリオです")                                                                                         \
    X(AlreadyCloseGacha, 46, "指定されたガチャは終了しています")                                                                          \
    X(AlreadyStartedBattle, 47, "すでにアリーナバトルが開始しています")                                                                   \
    X(Expired, 48, "この引き継ぎコードは有効期限が切れています\n発効から1年以上経過しています")                                           \
    X(NumberOfCharactersIsTooSmall, 49, "文字数がオーバーしています\n再度入力してください")                                               \
    X(PaymentAlreadyReceived, 50, "既に購入が完了済みのレシートです")                                                                     \
    X(PaymentFailed, 51, "購入情報が不正です")                                                                                            \
    X(AlreadySet, 52, "すでに誕生日は設定されています")                                                                                   \
    X(ArenaCoinNotEnough, 53, "アリーナコインが不足しています")                                                                           \
    X(AccessIntervalShort, 54, " ")                                                                                                       \
    X(OutOfReceiveTerm, 55, "報酬受け取り期間外です")                                                                                     \
    X(TheDailyLimitHasBeenReached, 56, "一日の制限回数に達しました")                                                                      \
    X(AlreadyReceivedId, 57, "すでに受け取り済みです")                                                                                    \
    X(NotClearId, 58, "任務が達成されていません")                                                                                         \
    X(NotUpdatableMission, 59, "任務の更新が可能な時間になっていません")                                                                  \
    X(NotHaveItem, 60, "所持していない衣装です")                                                                                          \
    X(IsOldVersion, 61, "バージョンが古いです")                                                                                           \
    X(IsOldResourceData, 62, "リソースデータのバージョンが古いです")                                                                      \
    X(TargetIdIsNotPrepared, 63, "指定されたキャラクターは交換できません")                                                                \
    X(IsUpperLimit, 64, "購入回数が上限に達しています\nこれ以上購入できません")                                                           \
    X(IsCafeLocked, 65, "カフェは解放されていません\n陰陽師段位を50以上にしてください")                                                   \
    X(AlreadyMaxLevelAbility, 66, "この戦時式力はレベル上限に達しています")                                                               \
    X(IsNotPlayableDaysOfWeek, 67, "指定されたクエストは開催されていません")                                                              \
    X(ItExceedsThePurchaseLimitOfThisMonth, 68, "今月の購入限度額を超えています")

// 32-bit; 1 is unused, and a reply may carry a number outside the table.
enum class ResultCodeType : int {
// Keeps a row's name and number and drops its text, so the row for 22 becomes GemNotEnough = 22.
// The number is written out and does not follow from the row's position: moving a row changes
// nothing, but changing a number breaks the match with what the server sends. Because the enum has
// a fixed underlying type, casting any int to it is well defined. HttpResponse::Parse relies on
// that when it casts a code such as 999, which then equals none of the enumerators.
#define TARVIK_RESULT_CODE_ENUM(name, value, text) name = value,
    // Gives 68 enumerators: 0, then 2 to 68. A new row here also produces its dialog text, its
    // name and its test, so nothing else has to be edited by hand. The name must be a valid
    // identifier, and its spelling is visible outside the enum: Name returns it and the test
    // functions carry it, so correcting a spelling changes both. Dummy, at 0, is the code of an
    // accepted reply and also the initial value in HttpResponse, so the code alone does not tell
    // whether a reply has been parsed.
    TARVIK_RESULT_CODES(TARVIK_RESULT_CODE_ENUM)
#undef TARVIK_RESULT_CODE_ENUM
};

// Holds no state; everything is static and derived from the table. HttpResponse::Parse takes
// DialogMessage as the default text of a refused call and replaces it when the reply brings a
// message of its own. Code that shows the result must therefore cope with an empty text, which a
// number outside the table gives. AccessIntervalShort is a different case: its text is a single
// blank, so a test for emptiness does not catch it.
class ResultCodeTypeExtensions {
public:
    // The class serves only as a scope for the static functions, so creating an object of it is
    // refused at compile time.
    ResultCodeTypeExtensions() = delete;
    // The table's text; empty for 1 and every number outside the table.
    static std::string DialogMessage(ResultCodeType code);
    // The value's name; empty outside the table.
    static std::string Name(ResultCodeType code);

// Pastes "Is" in front of the row's name, so GemNotEnough gives IsGemNotEnough, true for 22 alone.
// Names that already begin with "Is" get it twice: the test for IsOldVersion is IsIsOldVersion,
// and the same goes for IsOldResourceData, IsUpperLimit, IsCafeLocked and IsNotPlayableDaysOfWeek.
// A number outside the table makes all of these tests false, so a chain of them needs a final
// branch for unknown codes.
#define TARVIK_RESULT_CODE_TEST(name, value, text) \
    static bool Is##name(ResultCodeType code) {    \
        return code == ResultCodeType::name;       \
    }
    // The functions are defined inside the class and so are implicitly inline, which lets several
    // source files include this header without clashing at link time. The helper macro is
    // undefined right after use, but TARVIK_RESULT_CODES must stay defined past the end of the
    // header, because the source file expands it again for the texts and names.
    TARVIK_RESULT_CODES(TARVIK_RESULT_CODE_TEST)
#undef TARVIK_RESULT_CODE_TEST
};

}  // namespace Tarvik
