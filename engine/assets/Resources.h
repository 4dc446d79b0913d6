// The app's built-in resources, loaded by path (without extension) from the resource folders.
//
// The folders are the runtime's (RuntimeOptions::resourceRoots), searched in order: the shipped
// assets/ first, then the pictures the build draws (generated-assets/). A new runtime starts
// from its options again, so nothing a test sets outlives it.
//
// Load<T>("AssetBundle/Loading/Loading") tries each extension that T's loaders take
// (AssetLoaderRegistry) and keeps the asset cached per runtime, so a second load is the
// same object. UnloadUnusedAssets releases every cached asset nobody else holds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetLoaderRegistry.h"

namespace engine {

class Resources {
public:
    // The first folder, that of the shipped resources; "assets" below the working folder
    // unless the options name another.
    static const std::string& Root();
    // Replaces the first folder; the ones after it (the generated pictures) stay.
    static void SetRoot(std::string folder);
    static const std::vector<std::string>& Roots();
    // Throws for an empty list.
    static void SetRoots(std::vector<std::string> folders);

    // Null when no file of the path exists. Throws for a damaged file, and for a path that
    // is absolute or climbs out of the resource folder.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(std::type_index(typeid(T)), path));
    }
    static std::shared_ptr<void> Load(std::type_index type, const std::string& path);
    // The raw bytes of the file of the path in the first folder holding one with one of the
    // extensions (tried in order within a folder); false when none.
    static bool ReadBytes(const std::string& path, const std::vector<std::string>& extensions,
                          std::vector<std::uint8_t>& bytes, std::string* extension = nullptr);
    // Releases cached assets that only the cache holds; returns how many went.
    static std::size_t UnloadUnusedAssets();
    static std::size_t CachedCount();
};

}  // namespace engine
