/*
 * Keeps one row per bundle name and opens bundles through those rows when they are first asked
 * for. The static methods work on the repository service of the current runtime and give null,
 * false or an empty list when there is no runtime. Rows are created only by GetAssetBundle;
 * unloading closes a row's bundle but leaves the row in place, so a later request opens the file
 * again.
 */
#include "framework/assets/AssetBundleRepository.h"

#include "engine/runtime/Runtime.h"
#include "framework/crypto/Encrypt.h"

namespace Vornex {

AssetBundleRepository::AssetBundleRepository(engine::Runtime&) {}

AssetBundleRepository* AssetBundleRepository::Current() {
    auto* runtime = engine::Runtime::Current();
    return runtime ? &runtime->Service<AssetBundleRepository>() : nullptr;
}

AssetBundleEntity* AssetBundleRepository::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// The bundle name is the MD5 text of the asset name; UnloadAssetBundleWithMD5 relies on the same
// mapping.
std::string AssetBundleRepository::BundleNameOf(const std::string& assetName) {
    return Encrypt::MD5ToString(assetName);
}

// Returns the live list, not a copy. GetAssetBundle may append to it, so don't request a new name
// while looping over it.
const std::vector<AssetBundleRepository::EntityPtr>& AssetBundleRepository::FindAll() {
    static const std::vector<EntityPtr> none;
    auto* self = Current();
    return self ? self->rows_ : none;
}

AssetBundleEntity* AssetBundleRepository::GetAssetBundleEntity(const std::string& assetBundleName) {
    auto* self = Current();
    return self ? self->Find(assetBundleName) : nullptr;
}

// The category counts only when the row is created; a later call with another category leaves the
// first one in force. A row is added even if no bundle can be opened, and each further call tries
// the load again.
engine::AssetBundle* AssetBundleRepository::GetAssetBundle(const std::string& assetBundleName,
                                                           const std::string& category) {
    auto* self = Current();
    if (!self) return nullptr;
    AssetBundleEntity* row = self->Find(assetBundleName);
    if (!row) {
        auto created = std::make_shared<AssetBundleEntity>();
        created->SetAssetBundleName(assetBundleName);
        created->SetCategory(category);
        // The raw pointer is taken before the move empties created. rows_ owns the entity and
        // byName_ only points at it; growth of the vector moves the shared pointers, not the
        // entities, so those pointers stay valid.
        row = created.get();
        self->rows_.push_back(std::move(created));
        self->byName_.emplace(assetBundleName, row);
    }
    row->LoadFromFile();
    return row->AssetBundle();
}

std::shared_ptr<void> AssetBundleRepository::GetAsset(std::type_index type,
                                                      const std::string& assetName,
                                                      const std::string& assetBundleName,
                                                      const std::string& category) {
    engine::AssetBundle* bundle = GetAssetBundle(assetBundleName, category);
    if (!bundle) return nullptr;
    return bundle->LoadAsset(type, assetName);
}

bool AssetBundleRepository::ExsistAssetBundle(const std::string& assetBundleName) {
    AssetBundleEntity* row = GetAssetBundleEntity(assetBundleName);
    return row && row->ExistAsssetBundle();
}

void AssetBundleRepository::UnloadAssetBundle(const std::string& assetBundleName,
                                              bool unloadAllLoadedObject) {
    if (AssetBundleEntity* row = GetAssetBundleEntity(assetBundleName))
        row->UnloadAssetBundle(unloadAllLoadedObject);
}

void AssetBundleRepository::UnloadAssetBundleWithMD5(const std::string& assetName,
                                                     bool unloadAllLoadedObject) {
    UnloadAssetBundle(BundleNameOf(assetName), unloadAllLoadedObject);
}

// An empty match selects every row. Rows without an open bundle are harmless here, as their unload
// returns at once.
void AssetBundleRepository::UnloadAllByAssetBundle(const Match& match, bool unloadAllLoadedObject) {
    for (const auto& row : FindAll())
        if (!match || match(*row)) row->UnloadAssetBundle(unloadAllLoadedObject);
}

void AssetBundleRepository::UnloadAllAssetBundle(bool unloadAllLoadedObject) {
    UnloadAllByAssetBundle({}, unloadAllLoadedObject);
}

void AssetBundleRepository::UnloadAllByCategoryAssetBundle(const std::string& category,
                                                           bool unloadAllLoadedObject) {
    UnloadAllByAssetBundle(
        [&category](const AssetBundleEntity& row) { return row.Category() == category; },
        unloadAllLoadedObject);
}

}  // namespace Vornex
