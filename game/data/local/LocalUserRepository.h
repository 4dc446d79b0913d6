// The device record table: one row, saved after every change.
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"
#include "framework/ext/DateTime.h"
#include "game/data/local/LocalRepositoryBase.h"
#include "game/data/local/LocalUserEntity.h"

namespace Tarvik {

// Readers answer the empty text, 0 or false without a record; every writer creates the
// record with its defaults when it is missing, then saves the table.
class LocalUserRepository : public LocalRepositoryBase<LocalUserEntity, LocalUserRepository> {
public:
    static std::string UuId();
    // The empty text without a record; null when the last reply carried a null session id.
    static std::optional<std::string> SessionId();
    static std::int32_t LastSelectPartyNumber();
    static std::int32_t LastRank();
    // No value without a record, for an empty text, or for a text that reads as no date (the
    // next login writes it anew).
    static std::optional<Vornex::DateTime> LoginTime();
    // The stored text read back: the invariant form this client writes, else the culture text
    // earlier builds wrote (the current culture's separators), else no value.
    static std::optional<Vornex::DateTime> ParseLoginTime(const std::string& text);
    static GameState GameStateInTutorial();
    static GameState CurrentGameStateInTutorial();
    static bool IsNewUser();
    static bool HasMigrated();
    // The player agreed to the terms on this device (a record written before the column
    // existed reads false).
    static bool HasAgreedTerms();
    // The tutorial-completion event went out for this device's account.
    static bool HasSentTutorialCompletion();
    static bool ShouldGetUserData();
    static bool IsDownloadedFirstTime();
    static bool IsReadHelpByGameExplanationType(GameExplanationType type);

    // The "uuid" of a reply's result dictionary.
    static void SaveUUId(const engine::JsonValue& result);
    static void SaveUUId(const std::string& uuid);
    static void SaveSessionId(const std::optional<std::string>& sessionId);
    static void SaveLastSelectPartyNumber(std::int32_t number);
    static void SaveLastRank(std::int32_t rank);
    static void SaveShouldGetUserData(bool value);
    static void SaveGameStateInTutorial(GameState state);
    static void SaveReadHelp(GameExplanationType type);
    static void SetMigrationFlag(bool value);
    static void SaveAgreedTerms(bool value);
    static void SaveSentTutorialCompletion();
    static void CompletedFirstTimeDownlad();
    static void SaveLoginTime(const Vornex::DateTime& timeStamp);
    static void DisableFirstTimeDownload();

    static bool IsRangeUserRankRequired(std::int32_t targetRank);
    static bool IsChangeNumberOfPartyByUserRank();
    static bool IsOpenedCafeByUserRank();

private:
    static LocalUserEntity& Record();
};

}  // namespace Tarvik
