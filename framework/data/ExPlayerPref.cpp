#include "framework/data/ExPlayerPref.h"

#include <limits>

#include "framework/data/SaveLocationConstants.h"

namespace Vornex {

using engine::JsonConvert;
using engine::JsonConvertError;

std::optional<std::string> ExPlayerPref::SaveLocation() const {
    return SaveLocationConstants::PlayerPref();
}

void ExPlayerPref::SetValue(const std::string& key, const engine::JsonValue& value,
                            const std::string& category) {
    engine::JsonDict values{{"key", key}, {"value", value}, {"category", category}};
    Get().QueryUpdateBy(&values,
                        [&key](const ExPlayerPrefEntity& row) { return row.Key() == key; });
}

ExPlayerPref::EntityPtr ExPlayerPref::FindByKey(const std::string& key) {
    if (IsNullOrEmpty()) return nullptr;
    return FindBy([&key](const ExPlayerPrefEntity& row) { return row.Key() == key; });
}

const std::string& ExPlayerPref::StoredText(const ExPlayerPrefEntity& row, const std::string& key) {
    if (!row.Value())
        throw JsonConvertError(JsonConvertError::Reason::Null,
                               "the preference " + key + " is null");
    return *row.Value();
}

std::optional<std::string> ExPlayerPref::GetString(const std::string& key) {
    auto row = FindByKey(key);
    if (!row) return std::string();
    return row->Value();
}

std::optional<std::int32_t> ExPlayerPref::GetInt(const std::string& key) {
    auto row = FindByKey(key);
    if (!row) return std::nullopt;
    return JsonConvert::ParseInt32(StoredText(*row, key));
}

std::optional<float> ExPlayerPref::GetFloat(const std::string& key) {
    auto row = FindByKey(key);
    if (!row) return std::nullopt;
    return JsonConvert::ToFloat(engine::JsonValue(StoredText(*row, key)));
}

std::optional<bool> ExPlayerPref::GetBool(const std::string& key) {
    auto row = FindByKey(key);
    if (!row) return std::nullopt;
    return JsonConvert::ParseBool(StoredText(*row, key));
}

ExPlayerPref::RowList ExPlayerPref::FindAllByCategory(const std::string& category) {
    return FindAllBy(
               [&category](const ExPlayerPrefEntity& row) { return row.Category() == category; })
        .value_or(RowList{});
}

}  // namespace Vornex
