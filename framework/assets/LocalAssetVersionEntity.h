// One downloaded file the device holds, with the version of its copy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"

namespace Vornex {

class LocalAssetVersionEntity : public EntityBase<LocalAssetVersionEntity> {
public:
    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    const std::string& AssetFileName() const { return assetFileName; }
    int MajorVersion() const { return majorVersion; }
    int Revision() const { return revision; }

    static const engine::FieldTable<LocalAssetVersionEntity>& Fields() {
        static const engine::FieldTable<LocalAssetVersionEntity> table{
            ENGINE_FIELD(LocalAssetVersionEntity, assetFileName),
            ENGINE_FIELD(LocalAssetVersionEntity, majorVersion),
            ENGINE_FIELD(LocalAssetVersionEntity, revision)};
        return table;
    }

private:
    std::string assetFileName;
    int majorVersion = 0;
    int revision = 0;
};

}  // namespace Vornex
