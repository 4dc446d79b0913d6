// The reply keys' tables: which user table each `user…` key of a reply fills, and the staged
// form of one reply's rows for a table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "framework/data/RepositoryBase.h"

namespace Tarvik {

// One table's part of a reply, bound and checked, not yet applied.
class StagedReplyTable {
public:
    virtual ~StagedReplyTable() = default;
    virtual const std::string& TableName() const = 0;
    // Main thread: upserts the staged rows (rows keep their identity), then removes the ids.
    virtual void Commit() = 0;
    // Main thread: the write of the table as it is now (see RepositoryBase::SnapshotSave).
    virtual std::function<void()> Snapshot() const = 0;
};

class ReplyTable {
public:
    virtual ~ReplyTable() = default;
    virtual const std::string& TableName() const = 0;
    // Binds every row of `rows` (null: no rows) into copies and reads the ids of `removals`
    // (null: none); throws Vornex::RowRejectedError, nothing changed.
    virtual std::unique_ptr<StagedReplyTable> Stage(const engine::JsonList* rows,
                                                    const engine::JsonList* removals) const = 0;
    // The table's rows as its file's JSON text ({"data":[…]}).
    virtual std::string RowsJson() const = 0;
};

template <class KRepository>
class ReplyTableOf final : public ReplyTable {
public:
    const std::string& TableName() const override { return KRepository::TableName(); }
    std::unique_ptr<StagedReplyTable> Stage(const engine::JsonList* rows,
                                            const engine::JsonList* removals) const override {
        auto staged = std::make_unique<Staged>();
        if (rows) staged->rows = KRepository::StageById(*rows);
        if (removals) staged->removals = KRepository::IdsOf(*removals);
        return staged;
    }
    std::string RowsJson() const override { return KRepository::ToJson(false); }

private:
    struct Staged final : StagedReplyTable {
        typename KRepository::StagedRows rows;
        std::vector<std::int64_t> removals;
        const std::string& TableName() const override { return KRepository::TableName(); }
        void Commit() override {
            KRepository::CommitStaged(std::move(rows));
            KRepository::DeleteIds(removals);
        }
        std::function<void()> Snapshot() const override { return KRepository::SnapshotSave(true); }
    };
};

// The reply keys and their tables. Fixed once built: each group of user tables adds its keys
// in its own UserReplyKeyRegistry<Group>.cpp, so no one file instantiates every table.
class UserReplyKeyRegistry {
public:
    // The table of a reply key, or null for a key no table takes.
    static const ReplyTable* Find(const std::string& key);
    static std::vector<std::string> Keys();

    using Builder = std::map<std::string, std::unique_ptr<ReplyTable>>;
    template <class KRepository>
    static void Add(Builder& builder, const std::string& key) {
        builder.emplace(key, std::make_unique<ReplyTableOf<KRepository>>());
    }

private:
    static const Builder& Table();
    static void AddAccountTables(Builder& builder);
    static void AddShopTables(Builder& builder);
    static void AddProgressTables(Builder& builder);
    static void AddMissionTables(Builder& builder);
    static void AddGachaTables(Builder& builder);
};

}  // namespace Tarvik
