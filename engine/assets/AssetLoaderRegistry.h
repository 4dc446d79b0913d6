// Turns the bytes of a resource or bundle entry into a typed asset, by type and file extension.
//
// Built-in: TextAsset (.txt .json .bytes .csv), JsonAsset (.json), Texture2D (.png),
// LayoutAsset (.layout.json .json), AudioClip (.wav .ogg), AnimatorController (.json; load it
// as const AnimatorController, it is shared). Other engine parts plug in their
// own types, e.g.
//   AssetLoaderRegistry::Register<SkeletonData>({".skel.json"}, [](const AssetSource& s) {...});
// A type may be any class; types derived from Asset are released when their bundle is
// unloaded with its objects, or when the resource cache lets them go.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct AssetSource {
    std::string name;       // asset name, without extension
    std::string extension;  // with the dot, lower case
    const std::vector<std::uint8_t>& bytes;
};

// A loaded asset of some type, with what unloading it takes.
struct LoadedAsset {
    std::shared_ptr<void> object;
    std::function<void()> release;
};

class AssetLoaderRegistry {
public:
    using Loader = std::function<LoadedAsset(const AssetSource&)>;

    template <class T>
    static void Register(std::vector<std::string> extensions,
                         std::function<std::shared_ptr<T>(const AssetSource&)> load) {
        Register(std::type_index(typeid(T)), std::move(extensions), [load](const AssetSource& s) {
            std::shared_ptr<T> made = load(s);
            LoadedAsset out{made, {}};
            if constexpr (std::is_base_of_v<Asset, T>) {
                std::weak_ptr<T> weak = made;
                out.release = [weak] {
                    if (auto a = weak.lock()) a->Release();
                };
            }
            return out;
        });
    }
    static void Register(std::type_index type, std::vector<std::string> extensions, Loader loader);
    // Extensions tried for a type, in registration order; empty when nothing loads it.
    static std::vector<std::string> Extensions(std::type_index type);
    // Null object when no loader of the type takes the extension. Throws on a damaged source.
    static LoadedAsset Load(std::type_index type, const AssetSource& source);
};

}  // namespace engine
