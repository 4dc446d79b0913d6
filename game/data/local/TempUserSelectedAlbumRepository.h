// The album entries the player opened during one visit of an album list, sent with
// ConfirmAlbum when the list is left; in memory only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/data/EntityBase.h"
#include "framework/data/RepositoryBase.h"
#include "game/data/TableColumns.h"
#include "game/shell/core/enums/SelectedAlbumType.h"

namespace Tarvik {

#define TARVIK_TEMP_USER_SELECTED_ALBUM_COLUMNS(KEY, COL, DATE) \
    KEY(std::int64_t, id, 0)                                    \
    COL(std::int32_t, albumType, AlbumType)                     \
    COL(std::int64_t, albumId, AlbumId)                         \
    COL(std::int64_t, masterCharacterId, MasterCharacterId)

class TempUserSelectedAlbumEntity : public Vornex::EntityBase<TempUserSelectedAlbumEntity> {
    TARVIK_ROW_COLUMNS(TempUserSelectedAlbumEntity, TARVIK_TEMP_USER_SELECTED_ALBUM_COLUMNS)

public:
    std::int64_t Id() const override { return id; }
    bool Enable() const override { return true; }
    // The album row of the character (units and familiars) or the enemy; an enemy the album
    // lacks sets the type alone, any other type the character alone.
    void SetAlbumTypeAndAlbumId(SelectedAlbumType type, std::int64_t masterCharacterId);
};

class TempUserSelectedAlbumRepository
    : public Vornex::RepositoryBase<TempUserSelectedAlbumEntity, TempUserSelectedAlbumRepository> {
public:
    // Adds the entry unless its album row is listed already or was seen before.
    static void SafeInsert(const EntityPtr& entry);
    // The album row ids of one list, in table order; none when there is none.
    static std::optional<std::vector<std::int64_t>> FindAllUnitAlbumId();
    static std::optional<std::vector<std::int64_t>> FindAllFamiliarAlbumId();
    static std::optional<std::vector<std::int64_t>> FindAllEnemyAlbumId();
    // A unit, familiar or enemy entry of that character is listed.
    static bool IsSeen(SelectedAlbumType type, std::int64_t masterCharacterId);
};

}  // namespace Tarvik
