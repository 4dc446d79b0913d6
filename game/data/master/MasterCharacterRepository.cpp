/*
 * Selects groups of characters by running a fixed predicate over the table, two by character type
 * and one by a list of ids.
 */
#include "game/data/master/MasterCharacterRepository.h"

#include <algorithm>

namespace Tarvik {

std::optional<MasterCharacterRepository::RowList> MasterCharacterRepository::FindAllUnit() {
    static const Predicate test = [](const MasterCharacterEntity& row) { return row.IsUnit(); };
    return FindAllBy(test);
}

std::optional<MasterCharacterRepository::RowList>
MasterCharacterRepository::FindAllFamiliarAndArtifact() {
    static const Predicate test = [](const MasterCharacterEntity& row) {
        return row.IsFamiliar() || row.IsArtifact();
    };
    return FindAllBy(test);
}

std::optional<MasterCharacterRepository::RowList> MasterCharacterRepository::FindAllCafeIdle() {
    static const Predicate test = [](const MasterCharacterEntity& row) {
        auto& ids = MasterCharacterEntity::kCafeIdleIds;
        // Compares row ids with the fixed list, so an id without a row simply adds nothing, and
        // the list's own order does not affect the result.
        return std::find(std::begin(ids), std::end(ids), row.Id()) != std::end(ids);
    };
    return FindAllBy(test);
}

}  // namespace Tarvik
