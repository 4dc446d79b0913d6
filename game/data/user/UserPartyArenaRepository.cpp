#include "game/data/user/UserPartyArenaRepository.h"

#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

namespace {
constexpr std::int64_t kFallbackCharacterId = 100901;
}

std::int64_t UserPartyArenaEntity::CharacterIdByPositionId(std::int32_t position) const {
    auto slots = CharacterIdList();
    if (position < 0 || position >= static_cast<std::int32_t>(slots.size()))
        return kFallbackCharacterId;
    // A slot naming no owned group (an empty one among them) has no character: 0, never the
    // fallback, which would show a character the player does not have.
    auto group = UserCharacterGroupRepository::FindById(slots[static_cast<std::size_t>(position)]);
    return group ? group->CharacterId() : 0;
}

std::vector<std::int64_t> UserPartyArenaEntity::CharacterIdList() const {
    return {position1CharacterGroupId, position2CharacterGroupId, position3CharacterGroupId,
            position4CharacterGroupId, position5CharacterGroupId};
}

std::vector<CharacterType> UserPartyArenaEntity::CharacterTypeList() const {
    return std::vector<CharacterType>(5, CharacterType::Unit);
}

}  // namespace Tarvik
