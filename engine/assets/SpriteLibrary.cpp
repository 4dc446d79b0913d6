/*
 * Resolves sprite names to textures and nine-slice borders, remembering what it learns so that
 * per-frame lookups stay cheap. Find tries registered textures, then the resources, and records a
 * miss; FindOrPlaceholder builds on it and falls back to a substitute picture. Borders are kept
 * apart from the textures, under the same names, and are filled from manifests or by SetBorder.
 */
#include "engine/assets/SpriteLibrary.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Runtime.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Current() {
    return Runtime::Get().Service<SpriteLibrary>();
}

void SpriteLibrary::Register(const std::string& name, std::shared_ptr<Texture2D> texture) {
    // Forgetting the miss and the report gives the name a fresh start: if it later loses its
    // picture, the folders are searched and the error is logged again. A null texture just removes
    // the registration.
    missing_.erase(name);
    reported_.erase(name);
    if (texture)
        registered_[name] = std::move(texture);
    else
        registered_.erase(name);
}

void SpriteLibrary::Unregister(const std::string& name) {
    registered_.erase(name);
    // The name may have a resource picture as well, so the next Find has to look again.
    missing_.erase(name);
}

std::shared_ptr<Texture2D> SpriteLibrary::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    if (auto it = registered_.find(name); it != registered_.end()) {
        // A destroyed texture can still be referenced by the map; it is dropped here and the
        // search goes on to the resources.
        if (!it->second->IsDestroyed()) return it->second;
        registered_.erase(it);  // unloaded with its bundle
    }
    // Misses are remembered: images ask every frame and the folder does not change under us.
    if (missing_.count(name)) return nullptr;
    try {
        if (auto texture = Resources::Load<Texture2D>(name)) return texture;
    } catch (const std::exception& e) {
        Log::Error("sprite " + name + ": " + e.what());
    }
    // Reached both when no file exists and when loading threw, so a damaged file is not read and
    // logged again on the next call.
    missing_.insert(name);
    return nullptr;
}

std::shared_ptr<Texture2D> SpriteLibrary::FindOrPlaceholder(const std::string& name) {
    if (auto texture = Find(name)) return texture;
    // insert reports true only for a name not yet in the set, which limits the message to the
    // first request.
    if (reported_.insert(name).second)
        Log::Error("sprite \"" + name + "\" has no picture: drawing the placeholder");
    if (auto missing = Find(std::string(kMissingSprite))) return missing;
    if (!pattern_) {
        // Magenta and black squares: plainly no art of ours.
        constexpr int kSize = 16;
        pattern_ = std::make_shared<Texture2D>(kSize, kSize, std::string(kMissingSprite));
        // x / 4 and y / 4 number the squares, giving four by four of them. Pixel (0,0) sums to 0
        // and is black; (4,0) sums to 1 and is magenta.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pattern_->SetPixel(
                    x, y,
                    ((x / 4 + y / 4) % 2) ? Color32{255, 0, 255, 255} : Color32{0, 0, 0, 255});
        pattern_->Apply();
    }
    return pattern_;
}

SpriteBorder SpriteLibrary::Border(const std::string& name) {
    if (!kitManifestRead_) LoadKitManifest();
    auto it = borders_.find(name);
    return it == borders_.end() ? SpriteBorder{} : it->second;
}

void SpriteLibrary::SetBorder(const std::string& name, SpriteBorder border) {
    if (border.Empty())
        borders_.erase(name);
    else
        borders_[name] = border;
}

void SpriteLibrary::LoadManifest(std::string_view json, std::string_view folder) {
    auto fail = [](const std::string& what) -> void {
        throw std::runtime_error("sprite manifest: " + what);
    };
    JsonValue root;
    try {
        root = Json::Parse(json);
    } catch (const std::exception& e) {
        fail(std::string("malformed JSON: ") + e.what());
    }
    auto& dict = root.AsDict();
    auto* sprites = dict ? dict->Find("sprites") : nullptr;
    if (!sprites || !sprites->IsDict()) fail("needs a \"sprites\" object");
    // Borders are collected here first and applied after the whole manifest has passed, so a throw
    // halfway changes nothing.
    std::map<std::string, SpriteBorder, std::less<>> read;
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    for (auto& [name, entry] : *sprites->AsDict()) {
        auto& e = entry.AsDict();
        if (!e) fail("\"" + name + "\" must be an object");
        auto* border = e->Find("border");
        // An entry without a border is valid and leaves a border set earlier in place.
        if (!border) continue;
        auto& list = border->AsList();
        if (!list || list->size() != 4) fail("\"" + name + "\": \"border\" must be [l, b, r, t]");
        float side[4];
        for (int i = 0; i < 4; ++i) {
            auto& n = (*list)[static_cast<std::size_t>(i)];
            // Anything that is not a number becomes -1 and so fails the range check below; writing
            // that check as !(v >= 0) rejects NaN too.
            double v = n.IsInteger()  ? static_cast<double>(n.AsInteger())
                       : n.IsDouble() ? n.AsDouble()
                                      : -1;
            if (!(v >= 0) || !std::isfinite(v))
                fail("\"" + name + "\": \"border\" must be four numbers from 0");
            side[i] = static_cast<float>(v);
        }
        read[prefix + name] = {side[0], side[1], side[2], side[3]};
    }
    for (auto& [name, border] : read) SetBorder(name, border);
}

void SpriteLibrary::LoadKitManifest() {
    // Set before reading, so a missing or malformed manifest is not tried again on each Border
    // call.
    kitManifestRead_ = true;
    std::vector<std::uint8_t> bytes;
    std::string path(kKitManifest);
    try {
        if (!Resources::ReadBytes(path, {".json"}, bytes)) return;
        // "Kit/kit" is cut at the slash to "Kit", the folder its sprite names are placed under.
        auto slash = path.rfind('/');
        LoadManifest(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                     slash == std::string::npos ? std::string_view{}
                                                : std::string_view(path).substr(0, slash));
    } catch (const std::exception& e) {
        Log::Error(path + ".json: " + e.what() + "; pictures draw unsliced");
    }
}

}  // namespace engine
