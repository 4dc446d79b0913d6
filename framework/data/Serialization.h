// The table file's JSON object: one "data" list holding the rows of a table, in order.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonWriter.h"
#include "framework/data/TableFile.h"

namespace Vornex {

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

    static RowList Read(std::string_view json, const std::string& where) {
        auto data = TableFile::ParseRows(json, where);
        RowList rows;
        rows.reserve(data->size());
        for (std::size_t i = 0; i < data->size(); ++i) {
            auto dict = (*data)[i].AsDict();
            if (!dict)
                throw TableFileError(where + ": row " + std::to_string(i) + " is not an object");
            auto row = std::make_shared<TEntity>();
            try {
                row->ReadStored(*dict);
            } catch (const std::exception& e) {
                throw TableFileError(where + ": row " + std::to_string(i) + ": " + e.what());
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    RowList* data_;
    std::shared_ptr<RowList> owned_;
};

}  // namespace Vornex
