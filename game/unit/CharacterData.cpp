/*
 * Builds view objects over owned character groups, reading level and bonus points once at
 * construction while sharing the group row.
 */
#include "game/unit/CharacterData.h"

#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

CharacterData::CharacterData(std::shared_ptr<const UserCharacterGroupEntity> group)
    : group_(std::move(group)) {
    // The parameter has been moved from, so the member is tested. A null group, or one without an
    // owned character, leaves both numbers at 0.
    if (!group_) return;
    if (auto owned = group_->UserCharacter()) {
        level_ = owned->Level();
        additionalPoint_ = owned->AdditionalPoint();
    }
}

CharacterData CharacterData::Of(const UserCharacterGroupEntity& group) {
    // Matched by address, not by Id: a group outside the table is copied.
    for (auto& row : UserCharacterGroupRepository::EntityList())
        if (row.get() == &group) return CharacterData(row);
    return CharacterData(std::make_shared<const UserCharacterGroupEntity>(group));
}

std::optional<std::vector<CharacterData>> CharacterData::FindAllOwned() {
    auto& rows = UserCharacterGroupRepository::EntityList();
    if (rows.empty()) return std::nullopt;
    std::vector<CharacterData> out;
    out.reserve(rows.size());
    for (auto& row : rows) out.emplace_back(row);
    return out;
}

}  // namespace Tarvik
