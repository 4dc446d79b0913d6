// One downloadable file of the content server's version list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/FieldTable.h"
#include "framework/data/EntityBase.h"

namespace Vornex {

class AssetVersionEntity : public EntityBase<AssetVersionEntity> {
public:
    // The server folder whose files have no platform folder in their path.
    static constexpr const char* kMasterDataFolder = "MasterDataFiles";

    std::int64_t Id() const override { return 0; }
    bool Enable() const override { return true; }

    int MajorVersion() const { return majorVersion; }
    int Revision() const { return revision; }
    // None when the list carries no hash for the file (the check is skipped).
    const std::optional<std::string>& Hash() const { return hash; }
    const std::string& Name() const { return name; }
    const std::string& OriginaleName() const { return originalName; }
    bool IsFirstTime() const { return isFirstTime; }
    std::int64_t Size() const { return size; }
    const std::string& FolderName() const { return folderName; }
    const std::string& UpdateDate() const { return updateDate; }
    bool IsMasterData() const { return folderName == kMasterDataFolder; }

    static const engine::FieldTable<AssetVersionEntity>& Fields() {
        static const engine::FieldTable<AssetVersionEntity> table{
            ENGINE_FIELD(AssetVersionEntity, majorVersion),
            ENGINE_FIELD(AssetVersionEntity, revision),
            ENGINE_FIELD(AssetVersionEntity, name),
            ENGINE_FIELD(AssetVersionEntity, hash),
            ENGINE_FIELD(AssetVersionEntity, originalName),
            ENGINE_FIELD(AssetVersionEntity, isFirstTime),
            ENGINE_FIELD(AssetVersionEntity, size),
            ENGINE_FIELD(AssetVersionEntity, folderName),
            ENGINE_FIELD(AssetVersionEntity, updateDate)};
        return table;
    }

private:
    int majorVersion = 0;
    int revision = 0;
    std::string name;
    std::optional<std::string> hash;
    std::string originalName;
    bool isFirstTime = false;
    std::int64_t size = 0;
    std::string folderName;
    std::string updateDate;
};

}  // namespace Vornex
