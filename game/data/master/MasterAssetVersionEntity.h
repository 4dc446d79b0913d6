// A row of the master AssetVersion table: a master copy of an asset version row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/data/master/MasterColumns.h"
#include "game/data/master/MasterRowDeclarations.h"
#include "game/shell/core/enums/PlatformType.h"

#define TARVIK_MASTER_ASSET_VERSION_COLUMNS(COL, DATE) \
    COL(std::int64_t, majorVersion, MajorVersion)      \
    COL(std::int64_t, revision, Revision)              \
    COL(::Tarvik::PlatformType, platform, Platform)    \
    COL(std::optional<std::string>, hash, Hash)

namespace Tarvik {

class MasterAssetVersionEntity final : public Vornex::EntityBase<MasterAssetVersionEntity> {
    TARVIK_MASTER_ROW(MasterAssetVersionEntity, TARVIK_MASTER_ASSET_VERSION_COLUMNS, true)
};

}  // namespace Tarvik
