// The table file's JSON object: one "data" list holding the rows of a table, in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRows.h"
#include "engine/json/JsonWriter.h"
#include "framework/data/TableFile.h"

namespace Vornex {

// How a read allocates its rows. OneBlock: every row of the text in one allocation, each row
// sharing its ownership, for rows that live and go as one table (a row kept elsewhere keeps
// the block); PerRow: one allocation each, for rows replaced one by one.
enum class RowAllocation { PerRow, OneBlock };

// TEntity derives from EntityBase<TEntity>. Wraps the row list itself, not a copy: ToList is
// that very list, which must outlive the wrapper. FromJson gives a wrapper of rows of its own.
template <class TEntity>
class Serialization {
public:
    using EntityPtr = std::shared_ptr<TEntity>;
    using RowList = std::vector<EntityPtr>;

    explicit Serialization(RowList& rows) : data_(&rows) {}

    RowList& ToList() const { return *data_; }
    // {"data":[...]}: the stored columns of every row, compact unless pretty printing is asked.
    std::string ToJson(bool prettyPrint = false) const { return Write(*data_, prettyPrint); }

    // Reads every row of a table file's JSON text before returning any (so a failure changes
    // nothing); keys that are not stored columns are ignored, and whatever follows the
    // object's closing brace too. Throws TableFileError naming `where`.
    static Serialization FromJson(std::string_view json, const std::string& where) {
        auto owned = std::make_shared<RowList>(Read(json, where));
        Serialization out(*owned);
        out.owned_ = std::move(owned);
        return out;
    }

    static std::string Write(const RowList& rows, bool prettyPrint) {
        engine::JsonWriter writer(prettyPrint);
        writer.BeginObject().Key("data").BeginArray();
        for (auto& row : rows) row->WriteStored(writer);
        writer.EndArray().EndObject();
        return writer.Take();
    }

    // The rows are bound straight from the parse, member by member; the text's values are
    // never built as a whole.
    static RowList Read(std::string_view json, const std::string& where,
                        RowAllocation allocation = RowAllocation::PerRow) {
        RowBinder binder(where, allocation);
        engine::JsonRowsResult result;
        try {
            result = engine::JsonRows::Read(json, "data", binder);
        } catch (const engine::JsonParseError& e) {
            throw TableFileError(where + ": " + e.what());
        }
        if (result == engine::JsonRowsResult::NotAnObject)
            throw TableFileError(where + ": the JSON is not an object");
        if (result == engine::JsonRowsResult::NoList)
            throw TableFileError(where + ": the JSON has no \"data\" list");
        return std::move(binder.rows);
    }

private:
    class RowBinder final : public engine::JsonRowSink {
    public:
        RowBinder(const std::string& where, RowAllocation allocation)
            : where_(where), cursor_(TEntity::StoredFields()), allocation_(allocation) {}
        RowList rows;

        void Reserve(std::size_t count) override {
            rows.reserve(count);
            if (allocation_ == RowAllocation::OneBlock && count > 0) {
                block_ = std::make_shared<TEntity[]>(count);
                blockSize_ = count;
                blockUsed_ = 0;
            }
        }
        void BeginRow(std::size_t index, engine::JsonKind kind) override {
            index_ = index;
            if (kind != engine::JsonKind::Dict)
                throw TableFileError(where_ + ": row " + std::to_string(index) +
                                     " is not an object");
            if (blockUsed_ < blockSize_)
                row_ = rows.emplace_back(block_, &block_[blockUsed_++]).get();
            else
                row_ = rows.emplace_back(std::make_shared<TEntity>()).get();
            cursor_.NextRow();
        }
        void Member(std::string_view key, const engine::JsonView& value) override {
            try {
                Table::BindMember(*row_, cursor_.Find(key), key, value, true);
            } catch (const std::exception& e) {
                throw TableFileError(where_ + ": row " + std::to_string(index_) + ": " + e.what());
            }
        }

    private:
        using Table = std::remove_cvref_t<decltype(TEntity::StoredFields())>;
        const std::string& where_;
        typename Table::Cursor cursor_;
        std::size_t index_ = 0;
        TEntity* row_ = nullptr;
        RowAllocation allocation_;
        std::shared_ptr<TEntity[]> block_;
        std::size_t blockSize_ = 0;
        std::size_t blockUsed_ = 0;
    };

    RowList* data_;
    std::shared_ptr<RowList> owned_;
};

}  // namespace Vornex
