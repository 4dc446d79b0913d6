/*
 * Collects the album entries opened during a visit and hands back their row ids by list.
 * SetAlbumTypeAndAlbumId fills an entry by looking up the account's album row, SafeInsert puts it
 * in the table unless its album id is listed, and the id queries and IsSeen then scan that table.
 * Enemies have their own album repository, so the type decides which one is asked.
 */
#include "game/data/local/TempUserSelectedAlbumRepository.h"

#include "game/data/user/UserCharacterAlbumRepository.h"

namespace Tarvik {

namespace {

// A numeric range test, so it relies on the album types lying between Unit and Enemy; an enum
// value added between them would count as an album list too.
bool IsAlbumList(std::int32_t type) {
    return type >= static_cast<std::int32_t>(SelectedAlbumType::Unit) &&
           type <= static_cast<std::int32_t>(SelectedAlbumType::Enemy);
}

// An id without an album row counts as not seen.
bool AlbumRowSeen(std::int32_t type, std::int64_t albumId) {
    if (type == static_cast<std::int32_t>(SelectedAlbumType::Enemy)) {
        auto row = UserEnemyAlbumRepository::FindById(albumId);
        return row && row->IsSeen();
    }
    auto row = UserCharacterAlbumRepository::FindById(albumId);
    return row && row->IsSeen();
}

std::optional<std::vector<std::int64_t>> AlbumIdsOf(SelectedAlbumType type) {
    std::vector<std::int64_t> ids;
    for (const auto& row : TempUserSelectedAlbumRepository::FindAll())
        if (row->AlbumType() == static_cast<std::int32_t>(type)) ids.push_back(row->AlbumId());
    // Callers have to test for a value first, since a list without entries gives no vector at all.
    if (ids.empty()) return std::nullopt;
    return ids;
}

}  // namespace

void TempUserSelectedAlbumEntity::SetAlbumTypeAndAlbumId(SelectedAlbumType type,
                                                         std::int64_t characterId) {
    switch (type) {
        case SelectedAlbumType::Enemy:
            albumType = static_cast<std::int32_t>(type);
            if (auto row = UserEnemyAlbumRepository::FindByEnemyId(characterId)) {
                albumId = row->Id();
                masterCharacterId = characterId;
            }
            break;
        case SelectedAlbumType::Unit:
        case SelectedAlbumType::Familiar:
            albumType = static_cast<std::int32_t>(type);
            if (auto row = UserCharacterAlbumRepository::FindByCharacterId(characterId))
                albumId = row->Id();
            // Set even when no album row was found: albumId then keeps its earlier value, but
            // IsSeen can still match the character.
            masterCharacterId = characterId;
            break;
        default:
            masterCharacterId = characterId;
            break;
    }
}

void TempUserSelectedAlbumRepository::SafeInsert(const EntityPtr& entry) {
    if (!entry) return;
    auto& rows = FindAll();
    if (!rows.empty()) {
        for (const auto& row : rows)
            if (row->AlbumId() == entry->AlbumId()) return;
        if (IsAlbumList(entry->AlbumType()) && AlbumRowSeen(entry->AlbumType(), entry->AlbumId()))
            return;
    }
    Insert(entry);
}

std::optional<std::vector<std::int64_t>> TempUserSelectedAlbumRepository::FindAllUnitAlbumId() {
    return AlbumIdsOf(SelectedAlbumType::Unit);
}

std::optional<std::vector<std::int64_t>> TempUserSelectedAlbumRepository::FindAllFamiliarAlbumId() {
    return AlbumIdsOf(SelectedAlbumType::Familiar);
}

std::optional<std::vector<std::int64_t>> TempUserSelectedAlbumRepository::FindAllEnemyAlbumId() {
    return AlbumIdsOf(SelectedAlbumType::Enemy);
}

bool TempUserSelectedAlbumRepository::IsSeen(SelectedAlbumType type,
                                             std::int64_t masterCharacterId) {
    if (!IsAlbumList(static_cast<std::int32_t>(type))) return false;
    // Type and character must both match, so unit 12 does not make enemy 12 seen.
    for (const auto& row : FindAll())
        if (row->AlbumType() == static_cast<std::int32_t>(type) &&
            row->MasterCharacterId() == masterCharacterId)
            return true;
    return false;
}

}  // namespace Tarvik
