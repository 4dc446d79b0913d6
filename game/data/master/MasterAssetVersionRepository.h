// The master table of AssetVersion rows, looked up by its columns.
#pragma once

#include "game/data/master/MasterAssetVersionEntity.h"
#include "game/data/master/MasterRepositoryBase.h"

namespace Tarvik {

class MasterAssetVersionRepository final
    : public MasterRepositoryBase<MasterAssetVersionEntity, MasterAssetVersionRepository> {
public:
    TARVIK_MASTER_FINDERS(TARVIK_MASTER_ASSET_VERSION_COLUMNS)

    // The first enabled row's versions; 0 while the table is empty.
    static std::int64_t MajorVersion() {
        auto row = FirstEnabled();
        return row ? row->MajorVersion() : 0;
    }
    static std::int64_t Revision() {
        auto row = FirstEnabled();
        return row ? row->Revision() : 0;
    }

private:
    static EntityPtr FirstEnabled() {
        return FindBy([](const MasterAssetVersionEntity& row) { return row.Enable(); });
    }
};

}  // namespace Tarvik
