// The device's record of the downloaded files it holds and their versions, kept as a table file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/assets/LocalAssetVersionEntity.h"
#include "framework/data/RepositoryBase.h"

namespace Vornex {

class LocalAssetVersionRepository
    : public RepositoryBase<LocalAssetVersionEntity, LocalAssetVersionRepository> {
public:
    std::optional<std::string> SaveLocation() const override;

    // Upsert by exact name; the table is not saved.
    static void SetValue(const std::string& assetFileName, std::int64_t majorVersion,
                         std::int64_t revision);
    // The row of the name reduced to its file name without extension; null when none.
    static EntityPtr FindByAssetFileName(const std::string& assetFileName);
    static EntityPtr GetAssetVersionByAssetFileName(const std::string& assetFileName) {
        return FindByAssetFileName(assetFileName);
    }
    // Drops the record of a file, so the next update fetches it again.
    static void Forget(const std::string& assetFileName);
    // Saves the table; a failing save keeps the previous file, is logged and gives false.
    static bool TrySave();
};

}  // namespace Vornex
