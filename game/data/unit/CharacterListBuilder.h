// Builds the character lists of the unit screens from the owned table: exclusions, per-view
// rows, the stored one-key sort and in-party first.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/unit/CharacterData.h"
#include "game/shell/core/enums/CharacterSortCategoryType.h"
#include "game/shell/core/enums/CharacterSortOrderType.h"
#include "game/shell/core/enums/UnitViewType.h"

namespace Tarvik {

class UserCharacterGroupEntity;

using CharacterDataList = std::vector<std::shared_ptr<CharacterData>>;

class CharacterListBuilder {
public:
    CharacterListBuilder() = delete;

    // The list of one view (Weapon: units; FamiliarAndArticat: artifacts and familiars);
    // null when nothing is left after the exclusions or for any other view.
    static std::optional<CharacterDataList> ToSortCharacterDataByUnitViewType(
        UnitViewType unitViewType, bool containsEvolutionCharacter);
    // The candidates for a party slot around the character standing in it (may be null; the
    // same instance comes back in the list).
    static std::optional<CharacterDataList> ToSortCharacterDataAsUnitSelect(
        const std::shared_ptr<CharacterData>& characterData, UnitViewType unitViewType);
    // A new list of the same views, stably sorted by the view's stored sort setting.
    static CharacterDataList FilterCharacterData(UnitViewType unitViewType,
                                                 const CharacterDataList& list);
    // The same sort with an explicit key and direction.
    static CharacterDataList Sort(CharacterSortCategoryType category, CharacterSortOrderType order,
                                  const CharacterDataList& list);

    // Left out by the view's stored rarity or attack-style exclusions (a row without a
    // master character is never left out).
    static bool IsExcluded(UnitViewType unitViewType, const UserCharacterGroupEntity& row);
};

}  // namespace Tarvik
