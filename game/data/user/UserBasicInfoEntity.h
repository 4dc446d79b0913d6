// The player's account row: name, rank, stamina, café outing, profile and tutorial state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/GameState.h"

namespace Tarvik {

// A declaration is enough here because the header only names the type inside a shared_ptr.
class MasterCharacterEntity;

// The single list of the row's columns, written as a macro that receives the macros to apply to
// each entry. COL takes a type, a field name and a capitalised name, DATE leaves out the type, and
// KEY ends with a value in place of the second name. Each line but the last must end in a
// backslash, and a line comment inside would swallow the entries after it. GameState is written
// with its full scope because the column uses the same word as its name, which could otherwise
// hide the enum inside the class.
#define TARVIK_USER_BASIC_INFO_COLUMNS(KEY, COL, DATE)                              \
    KEY(std::int64_t, id, 0)                                                        \
    COL(std::int64_t, userId, UserId)                                               \
    COL(std::optional<std::string>, name, Name)                                     \
    COL(std::int32_t, rank, Rank)                                                   \
    COL(std::int32_t, partyNumber, PartyNumber)                                     \
    COL(std::int32_t, partyCount, PartyCount)                                       \
    COL(bool, isAccountLock, IsAccountLock)                                         \
    COL(bool, isGachaLock, IsGachaLock)                                             \
    COL(bool, isShopLock, IsShopLock)                                               \
    COL(std::int64_t, continuousLogin, ContinuousLogin)                             \
    COL(std::int64_t, totalLogin, TotalLogin)                                       \
    DATE(lastLoginDate, LastLoginDate)                                              \
    COL(std::int32_t, confirmUltraRareRate, ConfirmUltraRareRate)                   \
    COL(std::int32_t, stamina, Stamina)                                             \
    COL(std::int32_t, maxStamina, MaxStamina)                                       \
    DATE(lastRecoveredTime, LastRecoveredTime)                                      \
    COL(std::int32_t, ticketPoints, TicketPoints)                                   \
    DATE(salesEndTime, SalesEndTime)                                                \
    COL(std::int32_t, salesExperience, SalesExperience)                             \
    COL(std::int32_t, salesPlaceId, SalesPlaceId)                                   \
    COL(std::int32_t, salesLevel, SalesLevel)                                       \
    COL(std::int64_t, selectDressId, SelectDressId)                                 \
    COL(std::int32_t, symbol, Symbol)                                               \
    COL(std::int32_t, favoriteCharaId, FavoriteCharaId)                             \
    COL(std::optional<std::string>, birthday, Birthday)                             \
    COL(std::int32_t, sex, Sex)                                                     \
    COL(std::int32_t, ageGroup, AgeGroup)                                           \
    COL(std::int32_t, currentMonthPurchases, CurrentMonthPurchases)                 \
    COL(std::int32_t, arenaPoint, ArenaPoint)                                       \
    COL(std::int32_t, enableMovieShorteningSalesNum, EnableMovieShorteningSalesNum) \
    DATE(lastMovieShorteningSales, LastMovieShorteningSales)                        \
    DATE(updatableMissionDate, UpdatableMissionDate)                                \
    DATE(getPresentListDateTime, GetPresentListDateTime)                            \
    COL(bool, isCafeLock, IsCafeLock)                                               \
    DATE(expiredBeginnerGachaDate, ExpiredBeginnerGachaDate)                        \
    COL(::Tarvik::GameState, gameState, GameState)                                  \
    COL(std::optional<std::string>, advertId, AdvertId)                             \
    COL(std::optional<std::string>, customerId, CustomerId)                         \
    COL(std::int32_t, clientType, ClientType)                                       \
    KEY(bool, enable, true)

// One account row whose helpers compute their answers from the columns at each call and cache
// nothing. Its stamina is the value stored in the row; StaminaManager counts separately, so the
// two can differ while points are being regained.
class UserBasicInfoEntity : public Vornex::EntityBase<UserBasicInfoEntity> {
    // Brings in the fields that the methods below use, such as stamina and gameState. A new column
    // belongs in the list above, not in the class body.
    TARVIK_ROW_COLUMNS(UserBasicInfoEntity, TARVIK_USER_BASIC_INFO_COLUMNS)

public:
    // The two KEY columns, id and enable, are exposed through these handwritten overrides of the
    // base class.
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    bool IsTutorialState() const;
    // Tests the raw number 0, not a named state.
    bool IsNewUser() const { return static_cast<std::int32_t>(gameState) == 0; }
    // At or above, since a count may exceed the cap: 12 of 10 is still full, and so is 0 of 0.
    bool IsMaxStamina() const { return stamina >= maxStamina; }
    // Zero and negative values both answer false.
    bool EnableAgeGroup() const { return ageGroup > 0; }
    std::string SexToString() const;
    // "{month}月{day}日"; the empty text for a birthday that is empty or no decimal number.
    std::string BirthDayToString() const;
    // Prints both numbers as stored, so a count above the cap appears as 12/10.
    std::string StaminaToString() const;
    // Looked up by id at each call. The column is 32 bits wide and is widened to the 64-bit id the
    // repository is asked for.
    std::shared_ptr<MasterCharacterEntity> MasterFavoriteCharacter() const;
};

}  // namespace Tarvik
