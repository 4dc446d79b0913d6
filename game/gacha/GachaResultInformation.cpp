#include "game/gacha/GachaResultInformation.h"

#include <charconv>
#include <string>

#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {

std::int64_t IdOf(const engine::JsonValue& value) {
    if (value.IsInteger()) return value.AsInteger();
    if (!value.IsString()) return 0;
    const std::string& text = value.AsString();
    std::int64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

}  // namespace

GachaResultInformation::CharacterIds GachaResultInformation::ParseCharacterIds(
    const engine::JsonDictPtr& result) {
    if (!result) return std::nullopt;
    const engine::JsonValue* value = result->Find("masterCharacterId");
    if (!value) return std::vector<std::int64_t>{};
    if (!value->IsList()) return std::nullopt;
    std::vector<std::int64_t> ids;
    for (const auto& element : *value->AsList()) ids.push_back(IdOf(element));
    return ids;
}

GachaResultInformation::StorageRows GachaResultInformation::SnapshotStorage() {
    StorageRows rows;
    for (const auto& row : UserStorageRepository::FindAll())
        if (row) rows.push_back(std::make_shared<UserStorageEntity>(*row));
    return rows;
}

}  // namespace Tarvik
