/*
 * Keeps one process-wide table from asset type to a list of loader entries, and answers a load by
 * walking the list of the requested type. The table is filled with the engine's own loaders on
 * first use; Register puts later entries in front of them, so the newest match wins. Load and
 * Extensions both read a list front to back. A loader returns the object together with a release
 * callback, which stays empty where unloading must leave the object to its holders.
 */
#include "engine/assets/AssetLoaderRegistry.h"

#include <map>
#include <stdexcept>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/AudioClipDecoder.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/LayoutAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct Entry {
    std::vector<std::string> extensions;
    AssetLoaderRegistry::Loader loader;
};

std::map<std::type_index, std::vector<Entry>>& Table();

void RegisterBuiltins(std::map<std::type_index, std::vector<Entry>>& table) {
    auto add = [&table]<class T>(std::vector<std::string> ext,
                                 std::function<std::shared_ptr<T>(const AssetSource&)> f) {
        table[std::type_index(typeid(T))].push_back(
            Entry{std::move(ext), [f](const AssetSource& s) {
                      std::shared_ptr<T> made = f(s);
                      // The callback holds the asset weakly: storing it does not keep the asset
                      // alive, and calling it after the last holder has gone does nothing.
                      std::weak_ptr<T> weak = made;
                      return LoadedAsset{made, [weak] {
                                             if (auto a = weak.lock()) a->Release();
                                         }};
                  }});
    };
    // The type is spelled out through operator() because T can't be deduced from a lambda passed
    // for a std::function.
    add.operator()<TextAsset>({".txt", ".json", ".bytes", ".csv"}, [](const AssetSource& s) {
        return std::make_shared<TextAsset>(s.name, s.bytes);
    });
    add.operator()<JsonAsset>({".json"}, [](const AssetSource& s) {
        try {
            return std::make_shared<JsonAsset>(
                s.name, Json::Parse(std::string_view(reinterpret_cast<const char*>(s.bytes.data()),
                                                     s.bytes.size())));
        } catch (const JsonParseError& e) {
            throw std::runtime_error("asset " + s.name + s.extension +
                                     ": malformed JSON: " + e.what());
        }
    });
    add.operator()<Texture2D>(
        {".png"}, [](const AssetSource& s) { return Texture2D::FromPng(s.name, s.bytes); });
    add.operator()<LayoutAsset>({".layout.json", ".json"}, [](const AssetSource& s) {
        return LayoutAsset::Parse(
            s.name,
            std::string_view(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size()));
    });
    // Controllers and clips are no Asset: unloading leaves them to their holders.
    table[std::type_index(typeid(AnimatorController))].push_back(Entry{
        {".json"}, [](const AssetSource& s) {
            auto made = AnimatorController::LoadFromJson(
                std::string_view(reinterpret_cast<const char*>(s.bytes.data()), s.bytes.size()),
                s.name + s.extension);
            return LoadedAsset{std::const_pointer_cast<AnimatorController>(made), {}};
        }});
    table[std::type_index(typeid(AudioClip))].push_back(
        Entry{{".wav", ".ogg"}, [](const AssetSource& s) {
                  return LoadedAsset{AudioClipDecoder::Decode(s.name, s.extension, s.bytes), {}};
              }});
}

std::map<std::type_index, std::vector<Entry>>& Table() {
    // Being local to the function, the table is ready even when Register is called from another
    // file's static initialiser.
    static std::map<std::type_index, std::vector<Entry>> table = [] {
        std::map<std::type_index, std::vector<Entry>> t;
        RegisterBuiltins(t);
        return t;
    }();
    return table;
}

}  // namespace

void AssetLoaderRegistry::Register(std::type_index type, std::vector<std::string> extensions,
                                   Loader loader) {
    // Inserting at the front lets a caller override a built-in: a JsonAsset loader registered for
    // .json is found before the one added at startup. Extensions reports the same order, newest
    // first.
    Table()[type].insert(Table()[type].begin(), Entry{std::move(extensions), std::move(loader)});
}

std::vector<std::string> AssetLoaderRegistry::Extensions(std::type_index type) {
    std::vector<std::string> out;
    auto it = Table().find(type);
    if (it == Table().end()) return out;
    for (auto& e : it->second)
        for (auto& x : e.extensions) out.push_back(x);
    return out;
}

LoadedAsset AssetLoaderRegistry::Load(std::type_index type, const AssetSource& source) {
    auto it = Table().find(type);
    if (it == Table().end()) return {};
    // The comparison is exact, so dot and case must match. Only the first entry that takes the
    // extension runs; if it throws, later entries are not tried.
    for (auto& e : it->second)
        for (auto& x : e.extensions)
            if (x == source.extension) return e.loader(source);
    return {};
}

}  // namespace engine
