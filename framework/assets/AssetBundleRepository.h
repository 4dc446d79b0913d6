// The open asset bundles of a runtime, loaded from the downloaded-files folder on first use and
// asked for named assets. A least form: bundles are opened whole from local files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/AssetBundle.h"

namespace engine {
class Runtime;
}

namespace Vornex {

class AssetBundleRepository {
public:
    explicit AssetBundleRepository(engine::Runtime& runtime);

    // The named asset of the bundle as a T, or null when there is no runtime, the bundle
    // cannot be had or holds no such asset. The bundle is opened under the category on
    // first use and stays open.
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

    // Closes the bundles opened under the category; loaded assets stay with their holders.
    static void UnloadCategory(const std::string& category);

private:
    struct OpenBundle {
        std::string category;
        std::unique_ptr<engine::AssetBundle> bundle;
    };
    engine::AssetBundle* Open(const std::string& bundleName, const std::string& category);

    std::map<std::string, OpenBundle> bundles_;
};

}  // namespace Vornex
