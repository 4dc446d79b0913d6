// An opened asset bundle: a file of named assets in our own container format.
//
// Container format, version 1 (all integers little-endian):
//   header, 56 bytes:
//     0   4 bytes  magic "TVAB"
//     4   u32      format version, 1
//     8   u64      manifest length M
//     16  u64      blob section length B
//     24  32 bytes SHA-256 of the M + B bytes that follow the header
//   manifest, M bytes: UTF-8 JSON
//     { "name": "<bundle name>",
//       "assets": [ { "name": "<asset name>", "extension": ".png",
//                     "offset": <from the start of the blob section>, "size": <bytes> }, ... ] }
//   blobs, B bytes: the assets' bytes, each as it was in its source file.
// The file is exactly 56 + M + B bytes long. A file that breaks any of this (short, bad
// magic or digest, entries outside the blob section, duplicate names) does not open.
// Asset names are matched exactly; the extension picks the loader (AssetLoaderRegistry).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetLoaderRegistry.h"

namespace engine {

class AssetBundle {
public:
    static constexpr std::uint32_t kFormatVersion = 1;
    static constexpr std::size_t kHeaderSize = 56;

    // Null for a missing file; null with an error in the log for a damaged one.
    static std::unique_ptr<AssetBundle> LoadFromFile(const std::string& path);
    // Null when the bytes are no valid bundle; why says what is wrong.
    static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> bytes,
                                                       std::string* why = nullptr);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    const std::string& Name() const { return name_; }
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;

    // The asset as a T; null when there is no such asset, no loader of T takes its
    // extension, or the bundle is unloaded. The same object on every call.
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::static_pointer_cast<T>(LoadAsset(std::type_index(typeid(T)), assetName));
    }
    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& assetName);

    // Closes the bundle. With unloadAllLoadedObjects every asset loaded from it is released
    // too (Refs read null); without, loaded assets stay usable by their holders.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

private:
    struct Entry {
        std::string extension;
        std::size_t offset;
        std::size_t size;
    };
    AssetBundle() = default;

    std::string name_;
    std::vector<std::uint8_t> blobs_;
    std::map<std::string, Entry> entries_;
    std::vector<std::string> order_;
    std::map<std::pair<std::string, std::type_index>, LoadedAsset> loaded_;
    bool unloaded_ = false;
};

// Writes bundles in the format above; for tests, fixtures and the content tools.
class AssetBundleWriter {
public:
    explicit AssetBundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}
    // Throws when the name is taken or empty.
    void Add(std::string assetName, std::string extension, std::vector<std::uint8_t> bytes);
    void AddText(std::string assetName, std::string extension, const std::string& text);
    std::vector<std::uint8_t> Build() const;
    // Writes through a temporary sibling, so a reader never sees half a bundle.
    void Write(const std::string& path) const;

private:
    struct Item {
        std::string name;
        std::string extension;
        std::vector<std::uint8_t> bytes;
    };
    std::string name_;
    std::vector<Item> items_;
};

}  // namespace engine
