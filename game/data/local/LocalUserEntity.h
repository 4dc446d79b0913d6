// The device record row: uuid, session id, tutorial and download flags, last rank, login time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/GameExplanationType.h"
#include "game/shell/core/enums/GameState.h"

namespace Tarvik {

#define TARVIK_LOCAL_USER_COLUMNS(KEY, COL, DATE)                   \
    COL(std::string, uuid, Uuid)                                    \
    COL(std::optional<std::string>, sessionId, SessionId)           \
    COL(std::int32_t, lastSelectPartyNumber, LastSelectPartyNumber) \
    COL(std::int32_t, lastRank, LastRank)                           \
    COL(GameState, gameStateInTutorial, GameStateInTutorial)        \
    COL(std::string, loginTime, LoginTimeText)                      \
    COL(bool, hasMigrated, HasMigrated)                             \
    COL(bool, isDownloadedFirstTime, IsDownloadedFirstTime)         \
    COL(bool, shouldGetUserData, ShouldGetUserData)                 \
    COL(bool, isReadHelpForQuestTop, IsReadHelpForQuestTop)         \
    COL(bool, isReadHelpForHome, IsReadHelpForHome)                 \
    COL(bool, hasAgreedTerms, HasAgreedTerms)                       \
    COL(bool, hasSentTutorialCompletion, HasSentTutorialCompletion)

class LocalUserEntity : public Vornex::EntityBase<LocalUserEntity> {
    TARVIK_ROW_COLUMNS(LocalUserEntity, TARVIK_LOCAL_USER_COLUMNS)

public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    LocalUserEntity& SetUuid(std::string value);
    // Null when the last reply carried none; sent back as null.
    LocalUserEntity& SetSessionId(std::optional<std::string> value);
    LocalUserEntity& SetLastSelectPartyNumber(std::int32_t value);
    LocalUserEntity& SetLastRank(std::int32_t value);
    LocalUserEntity& SetMigrationFlag(bool value);
    LocalUserEntity& SetHasSentTutorialCompletion(bool value) {
        hasSentTutorialCompletion = value;
        return *this;
    }
    LocalUserEntity& SetHasAgreedTerms(bool value) {
        hasAgreedTerms = value;
        return *this;
    }
    // The login time as invariant "yyyy-MM-ddTHH:mm:ss.fffffff" of the given (server) clock
    // reading, with no zone.
    void SetLoginTime(const Vornex::DateTime& timeStamp);
    void SetGameStateInTutorial(GameState state);
    void CompletedFirstTimeDownlad();
    void EnableShouldGetUserData(bool value);
    void SetReadHelp(GameExplanationType type);
    bool GetReadHelp(GameExplanationType type) const;
    // Clears the first-download flag while the current account row is in a tutorial state.
    void DisableFirstTimeDownload();

    // Three lines for the support desk, each ended by a line break: the uuid (the desk finds
    // the account by it), the last rank and the login time text.
    std::string ToInquiryString() const;

    // The stage last selected in each chapter of the quest map, for this run only.
    static std::map<std::int64_t, std::int64_t>& SelectedStages();
    static void ChangeSelectedStage(std::int64_t chapterId, std::int64_t stage);
};

}  // namespace Tarvik
