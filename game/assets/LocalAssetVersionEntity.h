// A row of the device's record of downloaded files: a file's name and the version held.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/EntityBase.h"

namespace Tarvik {

// Holds one file's name and version numbers behind read-only getters, while the static field table
// names the same three members for the data layer.
class LocalAssetVersionEntity final : public Vornex::EntityBase<LocalAssetVersionEntity> {
public:
    // Rows share the id 0, so an id can't tell them apart; the repository matches on the file name
    // instead.
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }
    const std::string& AssetFileName() const { return assetFileName; }
    std::int32_t MajorVersion() const { return majorVersion; }
    std::int32_t Revision() const { return revision; }

    // Built once, on the first call. The member names here are also the keys SetValue writes, so
    // rename both together.
    static const engine::FieldTable<LocalAssetVersionEntity>& Fields() {
        static const engine::FieldTable<LocalAssetVersionEntity> table{
            ENGINE_FIELD(LocalAssetVersionEntity, assetFileName),
            ENGINE_FIELD(LocalAssetVersionEntity, majorVersion),
            ENGINE_FIELD(LocalAssetVersionEntity, revision),
        };
        return table;
    }

private:
    std::string assetFileName;
    std::int32_t majorVersion = 0;
    std::int32_t revision = 0;
};

}  // namespace Tarvik
