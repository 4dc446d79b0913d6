#include "framework/assets/AssetBundleRepository.h"

#include "engine/runtime/Runtime.h"
#include "framework/data/SaveLocationConstants.h"
#include "framework/ext/ExIO.h"

namespace Vornex {

AssetBundleRepository::AssetBundleRepository(engine::Runtime&) {}

engine::AssetBundle* AssetBundleRepository::Open(const std::string& bundleName,
                                                 const std::string& category) {
    auto it = bundles_.find(bundleName);
    if (it == bundles_.end() || !it->second.bundle) {
        // A bundle name is a digest; anything that could leave the folder is no bundle.
        if (bundleName.empty() || bundleName.find_first_of("/\\") != std::string::npos ||
            bundleName == "." || bundleName == "..")
            return nullptr;
        auto path = ExIO::PathCombine(SaveLocationConstants::AssetBundle(), bundleName);
        auto bundle = engine::AssetBundle::LoadFromFile(path);
        if (!bundle) return nullptr;
        it = bundles_.insert_or_assign(bundleName, OpenBundle{category, std::move(bundle)}).first;
    }
    return it->second.bundle.get();
}

std::shared_ptr<void> AssetBundleRepository::GetAsset(std::type_index type,
                                                      const std::string& assetName,
                                                      const std::string& assetBundleName,
                                                      const std::string& category) {
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    auto* bundle = runtime->Service<AssetBundleRepository>().Open(assetBundleName, category);
    if (!bundle) return nullptr;
    return bundle->LoadAsset(type, assetName);
}

void AssetBundleRepository::UnloadCategory(const std::string& category) {
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return;
    auto& bundles = runtime->Service<AssetBundleRepository>().bundles_;
    std::erase_if(bundles, [&](const auto& entry) { return entry.second.category == category; });
}

}  // namespace Vornex
