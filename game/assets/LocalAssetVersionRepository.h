// The device's record of the downloaded files and their versions, kept in the AssetVersion
// folder; the content check fetches every file whose record is missing or older.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/RepositoryBase.h"
#include "framework/data/SaveLocationConstants.h"
#include "game/assets/LocalAssetVersionEntity.h"

namespace Tarvik {

class LocalAssetVersionRepository final
    : public Vornex::RepositoryBase<LocalAssetVersionEntity, LocalAssetVersionRepository> {
public:
    std::optional<std::string> SaveLocation() const override {
        return Vornex::SaveLocationConstants::AssetVersion();
    }

    // Upsert by exact file name; the table is not saved.
    static void SetValue(const std::string& assetFileName, std::int64_t majorVersion,
                         std::int64_t revision);
    // The row of the file, the argument reduced to its file name without extension.
    static EntityPtr FindByAssetFileName(const std::string& assetFileName);
    static EntityPtr GetAssetVersionByAssetFileName(const std::string& assetFileName) {
        return FindByAssetFileName(assetFileName);
    }
};

}  // namespace Tarvik
