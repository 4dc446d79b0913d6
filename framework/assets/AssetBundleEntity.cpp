/*
 * Opens and closes one bundle file on demand and remembers a file that failed to open. The memory
 * is a stamp of size and write time, so a replaced file is tried again while an unchanged one is
 * skipped.
 */
#include "framework/assets/AssetBundleEntity.h"

#include <system_error>

#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace Vornex {

void AssetBundleEntity::LoadFromFile() {
    if (assetBundle || !ExIO::IsPlainFileName(assetBundleName)) return;
    std::string path = ExIO::PathCombine(SaveLocationConstants::AssetBundle(), assetBundleName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    FileStamp stamp{std::filesystem::file_size(path, ec),
                    std::filesystem::last_write_time(path, ec)};
    if (damaged_ && *damaged_ == stamp) return;
    assetBundle = engine::AssetBundle::LoadFromFile(path);  // logs what is wrong with a bad file
    if (assetBundle) {
        damaged_.reset();
        return;
    }
    damaged_ = stamp;
    // The record is dropped and saved only if one exists, which spares a write for files without a
    // record.
    if (LocalAssetVersionRepository::FindByAssetFileName(assetBundleName)) {
        LocalAssetVersionRepository::Forget(assetBundleName);
        LocalAssetVersionRepository::TrySave();
    }
}

void AssetBundleEntity::UnloadAssetBundle(bool unloadAllLoadedObject) {
    if (!assetBundle) return;
    // Unload must run before reset, since it carries the caller's choice about loaded assets.
    assetBundle->Unload(unloadAllLoadedObject);
    assetBundle.reset();
}

}  // namespace Vornex
