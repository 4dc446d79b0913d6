#include "game/unit/CharacterData.h"

#include "game/data/user/UserCharacterRepository.h"

namespace Tarvik {

CharacterData::CharacterData(std::shared_ptr<const UserCharacterGroupEntity> group)
    : group_(std::move(group)) {
    if (!group_) return;
    if (auto owned = group_->UserCharacter()) {
        level_ = owned->Level();
        additionalPoint_ = owned->AdditionalPoint();
    }
}

}  // namespace Tarvik
