// Row and table classes shaped like the game's, for the data layer's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/EntityBase.h"
#include "framework/data/PathManager.h"
#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/time/DateColumnCache.h"
#include "framework/time/DateTimeField.h"
#include "tests/support/TestRuntime.h"

namespace data_test {

// The fixed 32-bit base means a number with no enumerator, such as 2, can still be held as this
// type without undefined behaviour.
enum class ItemType : std::int32_t { None = 0, Weapon = 1, Ticket = 7 };

// Covers one row with many column kinds: 64-bit and 32-bit integers, a float, an enum, nullable
// text, two ways of holding a date, a JSON list and a flag.
class UserItemEntity : public Vornex::EntityBase<UserItemEntity> {
public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return enable; }
    std::int64_t UserId() const { return userId; }
    std::int64_t Quantity() const { return quantity; }
    std::int32_t Level() const { return level; }
    float Rate() const { return rate; }
    // The getter cannot be called ItemType, because a member of that name would hide the enum
    // inside the class.
    ItemType GetItemType() const { return itemType; }
    const std::optional<std::string>& Name() const { return name; }
    // The column stays as text and the date is obtained through the cache, so callers get a
    // DateTime while the field table still sees the string.
    const Vornex::DateTime& StartDate() const { return startDateCache.Get(startDate); }
    const Vornex::DateTime& Opened() const { return opened; }
    const engine::JsonListPtr& Extra() const { return extra; }

    static const engine::FieldTable<UserItemEntity>& Fields() {
        // Built once, on the first call. startDateCache is left out because it is derived from
        // startDate and is not a column of its own.
        static const engine::FieldTable<UserItemEntity> table{
            ENGINE_FIELD(UserItemEntity, id),       ENGINE_FIELD(UserItemEntity, userId),
            ENGINE_FIELD(UserItemEntity, quantity), ENGINE_FIELD(UserItemEntity, level),
            ENGINE_FIELD(UserItemEntity, rate),     ENGINE_FIELD(UserItemEntity, itemType),
            ENGINE_FIELD(UserItemEntity, name),     ENGINE_FIELD(UserItemEntity, startDate),
            ENGINE_FIELD(UserItemEntity, opened),   ENGINE_FIELD(UserItemEntity, extra),
            ENGINE_FIELD(UserItemEntity, enable),
        };
        return table;
    }

private:
    std::int64_t id = 0;
    std::int64_t userId = 0;
    std::int64_t quantity = 0;
    std::int32_t level = 0;
    float rate = 0;
    ItemType itemType = ItemType::None;
    // Optional, so a missing name stays distinct from an empty one.
    std::optional<std::string> name;
    std::optional<std::string> startDate;
    Vornex::DateColumnCache startDateCache;
    Vornex::DateTime opened;  // a date column: bound from replies, never stored
    engine::JsonListPtr extra;
    // Starts true, so a row on which this column is never set reports itself enabled.
    bool enable = true;
};

class UserItemRepository : public Vornex::RepositoryBase<UserItemEntity, UserItemRepository> {
public:
    // Each finder is tied to a getter, not to a field, so StartDate lookups work on the DateTime
    // value and not on the column's text.
    VORNEX_COLUMN_FINDERS(UserId, &UserItemEntity::UserId)
    VORNEX_COLUMN_FINDERS(Name, &UserItemEntity::Name)
    VORNEX_COLUMN_FINDERS(ItemType, &UserItemEntity::GetItemType)
    VORNEX_COLUMN_FINDERS(StartDate, &UserItemEntity::StartDate)

    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::UserData();
    }
};

// A single-row device table: no id column, Id 0, always enabled.
class LocalUserEntity : public Vornex::EntityBase<LocalUserEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    const std::string& Uuid() const { return uuid; }
    static const engine::FieldTable<LocalUserEntity>& Fields() {
        static const engine::FieldTable<LocalUserEntity> table{ENGINE_FIELD(LocalUserEntity, uuid)};
        return table;
    }

private:
    std::string uuid;
};

class LocalUserRepository : public Vornex::RepositoryBase<LocalUserEntity, LocalUserRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::LocalData();
    }
};

// Each test gets a runtime with its own data folder, the paths cached from it, empty tables.
class DataTest : public ::testing::Test {
protected:
    // The runtime member is constructed before this body runs, so the paths are set up from a live
    // runtime. The tables are cleared because rows sit behind static calls and would otherwise
    // carry over from an earlier test.
    DataTest() {
        Vornex::PathManager::Initialize();
        UserItemRepository::DeleteAll();
        LocalUserRepository::DeleteAll();
    }
    // This body runs before the runtime member is destroyed, so the cached paths are dropped while
    // the runtime still exists.
    ~DataTest() override { Vornex::PathManager::Reset(); }

    static engine::JsonDictPtr Dict(const char* json) { return engine::Json::Parse(json).AsDict(); }
    static engine::JsonListPtr List(const char* json) { return engine::Json::Parse(json).AsList(); }

    tarvik_test::TestRuntime runtime;
};

}  // namespace data_test
