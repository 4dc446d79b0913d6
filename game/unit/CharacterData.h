// The unit view object: one owned character group with its level and bonus points.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tarvik {

class UserCharacterGroupEntity;

// A least version: the unit screens' own work adds skills, icons and sorting.
class CharacterData {
public:
    // A null group leaves it empty.
    explicit CharacterData(std::shared_ptr<const UserCharacterGroupEntity> group);

    const std::shared_ptr<const UserCharacterGroupEntity>& UserCharacterGroup() const {
        return group_;
    }
    std::int32_t Level() const { return level_; }
    std::int32_t AdditionalPoint() const { return additionalPoint_; }

    // The view of a group row; it keeps the live row itself when the group is one.
    static CharacterData Of(const UserCharacterGroupEntity& group);
    // One view per owned group in table order; null for an empty table.
    static std::optional<std::vector<CharacterData>> FindAllOwned();

private:
    std::shared_ptr<const UserCharacterGroupEntity> group_;
    std::int32_t level_ = 0;
    std::int32_t additionalPoint_ = 0;
};

}  // namespace Tarvik
