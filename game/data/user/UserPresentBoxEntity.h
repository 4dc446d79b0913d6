// Rows of the present box and of the login bonus places.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/data/EntityBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/RelationType.h"

namespace Tarvik {

class MasterCharacterEntity;
class MasterItemEntity;
class MasterScenarioEntity;

// The master row of what a present gives: a character, an item or a scenario; empty
// (monostate) when that row is missing or the present is of another kind.
using PresentMasterRow =
    std::variant<std::monostate, std::shared_ptr<MasterCharacterEntity>,
                 std::shared_ptr<MasterItemEntity>, std::shared_ptr<MasterScenarioEntity>>;

#define TARVIK_USER_PRESENT_BOX_COLUMNS(KEY, COL, DATE)   \
    KEY(std::int64_t, id, 0)                              \
    COL(std::int64_t, userId, UserId)                     \
    COL(RelationType, relationId, RelationId)             \
    COL(std::int32_t, relationMasterId, RelationMasterId) \
    COL(std::int32_t, quantity, Quantity)                 \
    COL(std::int32_t, typeId, TypeId)                     \
    COL(std::optional<std::string>, message, Message)     \
    DATE(expireDate, ExpireDate)                          \
    COL(bool, isReceived, IsReceived)                     \
    DATE(receivedDate, ReceivedDate)                      \
    KEY(bool, enable, true)

class UserPresentBoxEntity : public Vornex::EntityBase<UserPresentBoxEntity> {
    TARVIK_ROW_COLUMNS(UserPresentBoxEntity, TARVIK_USER_PRESENT_BOX_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }

    PresentMasterRow MasterEntity() const;
    // Expired once the server clock has reached the expiry.
    bool IsExpired() const;
    // In memory only; the received date stays.
    void SetReceived() { isReceived = true; }
    // The amount the present really adds: an experience pack counts its experience, in 64 bits.
    std::int64_t GetTrueItemQuantity() const;
    // The player's holding of what the present adds to (the experience item for a pack).
    std::int64_t userItemRepositoryQuantity() const;
    // The holding limit of that item; null when its master row is missing.
    std::optional<std::int64_t> GetMasterItemLimit() const;
    // Receiving would pass the holding limit (items) or the storage capacity (characters).
    // Missing master data never blocks receiving.
    bool HasLimitReached() const;
};

#define TARVIK_USER_LOGIN_BONUS_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                            \
    COL(std::int64_t, userId, UserId)                   \
    COL(std::int64_t, loginBonusId, LoginBonusId)       \
    COL(std::int32_t, position, Position)               \
    KEY(bool, enable, true)

class UserLoginBonusEntity : public Vornex::EntityBase<UserLoginBonusEntity> {
    TARVIK_ROW_COLUMNS(UserLoginBonusEntity, TARVIK_USER_LOGIN_BONUS_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
};

}  // namespace Tarvik
