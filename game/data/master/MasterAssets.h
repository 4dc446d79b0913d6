// How master rows name and load their pictures: downloaded ones from the bundle named by the
// MD5 text of the asset name, built-in ones by resource path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "framework/assets/AssetBundleRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/ext/ExEnum.h"
#include "game/shell/core/enums/AssetBundleCategoryType.h"

namespace Tarvik {

class MasterAssets {
public:
    MasterAssets() = delete;

    // The value in decimal, zero-padded to at least that many digits (a minus sign first).
    static std::string Padded(std::int64_t value, int digits);

    static std::string CategoryText(AssetBundleCategoryType category) {
        return Vornex::ExEnum::NameOf(category);
    }

    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetName, const std::string& category) {
        return Vornex::AssetBundleRepository::GetAsset<T>(
            assetName, Vornex::Encrypt::MD5ToString(assetName), category);
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& assetName, AssetBundleCategoryType category) {
        return Load<T>(assetName, CategoryText(category));
    }
    // A built-in picture; null when the app has none at that path.
    template <class T>
    static std::shared_ptr<T> LoadBuiltIn(const std::string& path) {
        return engine::Resources::Load<T>(path);
    }
};

}  // namespace Tarvik
