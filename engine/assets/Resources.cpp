/*
 * Turns a resource path without extension into file bytes or a cached asset. Load answers from the
 * cache first; on a miss it has ReadBytes search the folders and hands the bytes to the loader
 * registry under the requested type. The folder list and the cache are both services of the
 * current runtime, so the public calls work on that runtime's state.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// The list is never empty: the constructor falls back to one entry and SetRoots rejects an empty
// list. Root and SetRoot rely on this when they take front().
struct ResourceRoots {
    explicit ResourceRoots(Runtime& runtime) : folders(runtime.Options().resourceRoots) {
        if (folders.empty()) folders.push_back("assets");
    }
    std::vector<std::string> folders;
};

ResourceRoots& RootsOfRuntime() {
    return Runtime::Get().Service<ResourceRoots>();
}

struct ResourceCache {
    explicit ResourceCache(Runtime&) {}
    // Assets still cached when the cache is destroyed are released here; an entry may have no
    // release callback.
    ~ResourceCache() {
        for (auto& [key, entry] : entries)
            if (entry.release) entry.release();
    }
    std::map<std::pair<std::string, std::type_index>, LoadedAsset> entries;
};

ResourceCache& Cache() {
    return Runtime::Get().Service<ResourceCache>();
}

// Compares whole path components, so "a..b" passes while "a/../b" is refused although it would
// stay inside. The root-name test catches Windows paths such as "C:x", which do not count as
// absolute.
void CheckPath(const std::string& path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name())
        throw std::invalid_argument("Resources: \"" + path + "\" is not a resource path");
    for (auto& part : p)
        if (part == "..")
            throw std::invalid_argument("Resources: \"" + path + "\" leaves the resource folder");
}

}  // namespace

const std::string& Resources::Root() {
    return RootsOfRuntime().folders.front();
}
void Resources::SetRoot(std::string folder) {
    RootsOfRuntime().folders.front() = std::move(folder);
}
const std::vector<std::string>& Resources::Roots() {
    return RootsOfRuntime().folders;
}
void Resources::SetRoots(std::vector<std::string> folders) {
    if (folders.empty()) throw std::invalid_argument("Resources: no resource folder");
    // Cached assets stay cached; the new folders matter to later file lookups.
    RootsOfRuntime().folders = std::move(folders);
}

bool Resources::ReadBytes(const std::string& path, const std::vector<std::string>& extensions,
                          std::vector<std::uint8_t>& bytes, std::string* extension) {
    CheckPath(path);
    // Folders form the outer loop, so a file in an earlier folder wins even if its extension comes
    // later in the list.
    for (const auto& root : Roots())
        for (auto& ext : extensions) {
            std::filesystem::path file = std::filesystem::path(root) / (path + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            std::ifstream in(file, std::ios::binary);
            if (!in) throw std::runtime_error("Resources: cannot read " + file.string());
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            if (extension) *extension = ext;
            return true;
        }
    return false;
}

std::shared_ptr<void> Resources::Load(std::type_index type, const std::string& path) {
    auto& cache = Cache();
    // The type is part of the key, so one path loaded as two types gives two entries.
    auto key = std::make_pair(path, type);
    if (auto it = cache.entries.find(key); it != cache.entries.end()) return it->second.object;
    std::vector<std::uint8_t> bytes;
    std::string ext;
    if (!ReadBytes(path, AssetLoaderRegistry::Extensions(type), bytes, &ext)) return nullptr;
    std::string name = std::filesystem::path(path).filename().string();
    LoadedAsset loaded = AssetLoaderRegistry::Load(type, AssetSource{name, ext, bytes});
    if (!loaded.object) return nullptr;
    cache.entries[key] = loaded;
    return loaded.object;
}

std::size_t Resources::UnloadUnusedAssets() {
    auto& cache = Cache();
    std::size_t released = 0;
    for (auto it = cache.entries.begin(); it != cache.entries.end();) {
        // A count of one is the cache's own reference. Release runs before erase, which destroys
        // the entry holding the callback.
        if (it->second.object.use_count() == 1) {
            if (it->second.release) it->second.release();
            it = cache.entries.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

std::size_t Resources::CachedCount() {
    return Cache().entries.size();
}

}  // namespace engine
