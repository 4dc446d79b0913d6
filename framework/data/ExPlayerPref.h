// A small preference store kept as an ordinary table in its own save folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/ExPlayerPrefEntity.h"
#include "framework/data/RepositoryBase.h"

namespace Vornex {

class ExPlayerPref : public RepositoryBase<ExPlayerPrefEntity, ExPlayerPref> {
public:
    std::optional<std::string> SaveLocation() const override;

    // Upsert by key in memory (no save): the value is stored as its text form ("5", "True").
    static void SetValue(const std::string& key, const engine::JsonValue& value,
                         const std::string& category);
    // The stored text; the empty text when no row has the key, null when the value was null.
    static std::optional<std::string> GetString(const std::string& key);
    // No value for a missing key. A stored text that is not of the type is a format error and a
    // stored null a null error (engine::JsonConvertError).
    static std::optional<std::int32_t> GetInt(const std::string& key);
    static std::optional<float> GetFloat(const std::string& key);
    static std::optional<bool> GetBool(const std::string& key);
    // The rows of the category in table order; an empty list when there is none.
    static RowList FindAllByCategory(const std::string& category);

private:
    static EntityPtr FindByKey(const std::string& key);
    static const std::string& StoredText(const ExPlayerPrefEntity& row, const std::string& key);
};

}  // namespace Vornex
