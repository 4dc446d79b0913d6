/*
 * Writes and looks up version rows by file name, which serves as the key because the row ids are
 * all 0.
 */
#include "game/assets/LocalAssetVersionRepository.h"

#include <filesystem>

#include "engine/json/JsonValue.h"

namespace Tarvik {

void LocalAssetVersionRepository::SetValue(const std::string& assetFileName,
                                           std::int64_t majorVersion, std::int64_t revision) {
    engine::JsonDict values;
    values.Set("assetFileName", engine::JsonValue(assetFileName));
    values.Set("majorVersion", engine::JsonValue(majorVersion));
    values.Set("revision", engine::JsonValue(revision));
    UpdateBy(&values, [&assetFileName](const LocalAssetVersionEntity& row) {
        return row.AssetFileName() == assetFileName;
    });
}

// Null when the table is empty or no row matches. The stem drops the folder and the last
// extension, so "a/b.dat" looks for "b"; a row is found only if its stored name equals that stem.
LocalAssetVersionRepository::EntityPtr LocalAssetVersionRepository::FindByAssetFileName(
    const std::string& assetFileName) {
    if (IsNullOrEmpty()) return nullptr;
    auto stem = std::filesystem::path(assetFileName).stem().string();
    return FindBy(
        [&stem](const LocalAssetVersionEntity& row) { return row.AssetFileName() == stem; });
}

}  // namespace Tarvik
