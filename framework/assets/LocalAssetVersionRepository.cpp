#include "framework/assets/LocalAssetVersionRepository.h"

#include "engine/core/Log.h"
#include "framework/assets/AssetFileName.h"
#include "framework/data/SaveLocationConstants.h"

namespace Vornex {

std::optional<std::string> LocalAssetVersionRepository::SaveLocation() const {
    return SaveLocationConstants::AssetVersion();
}

void LocalAssetVersionRepository::SetValue(const std::string& assetFileName,
                                           std::int64_t majorVersion, std::int64_t revision) {
    engine::JsonDict values{
        {"assetFileName", assetFileName}, {"majorVersion", majorVersion}, {"revision", revision}};
    UpdateBy(&values, [&assetFileName](const LocalAssetVersionEntity& row) {
        return row.AssetFileName() == assetFileName;
    });
}

LocalAssetVersionRepository::EntityPtr LocalAssetVersionRepository::FindByAssetFileName(
    const std::string& assetFileName) {
    if (IsNullOrEmpty()) return nullptr;
    std::string key = AssetFileName::WithoutExtension(assetFileName);
    return FindBy(
        [&key](const LocalAssetVersionEntity& row) { return row.AssetFileName() == key; });
}

void LocalAssetVersionRepository::Forget(const std::string& assetFileName) {
    DeleteAllBy([&assetFileName](const LocalAssetVersionEntity& row) {
        return row.AssetFileName() == assetFileName;
    });
}

bool LocalAssetVersionRepository::TrySave() {
    try {
        SaveSync(true);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("the asset version record could not be saved: ") + e.what());
        return false;
    }
}

}  // namespace Vornex
