// The asset bundles of a runtime: one row per bundle name ever asked for, each opened from the
// asset folder on first use, kept open for reuse and closed again by category.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "framework/assets/AssetBundleEntity.h"

namespace engine {
class Runtime;
}

namespace Vornex {

// Main thread only. Rows live for the run and are found through a name index; a row's
// category is the one of its first request.
class AssetBundleRepository {
public:
    using EntityPtr = std::shared_ptr<AssetBundleEntity>;
    using Match = std::function<bool(const AssetBundleEntity&)>;

    explicit AssetBundleRepository(engine::Runtime& runtime);

    static AssetBundleEntity* GetAssetBundleEntity(const std::string& assetBundleName);
    // The row's open bundle: a new row is made (and kept whether or not its file exists), a
    // closed or missing one is tried again. Null when there is no file or it does not open.
    static engine::AssetBundle* GetAssetBundle(const std::string& assetBundleName,
                                               const std::string& category);

    // The named asset of the bundle as a T; null without a bundle or such an asset.
    template <class T>
    static std::shared_ptr<T> GetAsset(const std::string& assetName,
                                       const std::string& assetBundleName,
                                       const std::string& category) {
        return std::static_pointer_cast<T>(
            GetAsset(std::type_index(typeid(T)), assetName, assetBundleName, category));
    }
    static std::shared_ptr<void> GetAsset(std::type_index type, const std::string& assetName,
                                          const std::string& assetBundleName,
                                          const std::string& category);
    // The bundle named by the MD5 text of the asset name.
    template <class T>
    static std::shared_ptr<T> GetAssetWithMD5(const std::string& assetName,
                                              const std::string& category) {
        return GetAsset<T>(assetName, BundleNameOf(assetName), category);
    }
    // The bundle named like the asset.
    template <class T>
    static std::shared_ptr<T> GetAsset(const std::string& assetName, const std::string& category) {
        return GetAsset<T>(assetName, assetName, category);
    }
    // Loads synchronously, like GetAsset.
    template <class T>
    static std::shared_ptr<T> GetAssetAsync(const std::string& assetName,
                                            const std::string& assetBundleName,
                                            const std::string& category) {
        return GetAsset<T>(assetName, assetBundleName, category);
    }

    static bool ExsistAssetBundle(const std::string& assetBundleName);
    static void UnloadAssetBundle(const std::string& assetBundleName, bool unloadAllLoadedObject);
    static void UnloadAssetBundleWithMD5(const std::string& assetName, bool unloadAllLoadedObject);
    static void UnloadAllAssetBundle(bool unloadAllLoadedObject);
    static void UnloadAllByAssetBundle(const Match& match, bool unloadAllLoadedObject);
    static void UnloadAllByCategoryAssetBundle(const std::string& category,
                                               bool unloadAllLoadedObject);
    // Closes the category's bundles; loaded assets stay with their holders.
    static void UnloadCategory(const std::string& category) {
        UnloadAllByCategoryAssetBundle(category, false);
    }

    // The MD5 text of an asset name: the name of the bundle that holds it.
    static std::string BundleNameOf(const std::string& assetName);
    // The rows in the order of first request.
    static const std::vector<EntityPtr>& FindAll();

private:
    static AssetBundleRepository* Current();
    AssetBundleEntity* Find(const std::string& name) const;

    std::vector<EntityPtr> rows_;
    std::unordered_map<std::string, AssetBundleEntity*> byName_;
};

}  // namespace Vornex
