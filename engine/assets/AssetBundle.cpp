/*
 * Reads and writes a single-file container of named assets: a fixed header, a JSON manifest, then
 * the assets' bytes back to back. Loading checks the lengths, the digest and every manifest entry
 * before a bundle is returned, so later lookups can slice the blobs without range checks. Assets
 * are turned into objects on first request through the loader registry and then cached until the
 * bundle is unloaded. The writer collects items and lays them out in the same format, so a change
 * to the layout has to be made in both halves.
 */
#include "engine/assets/AssetBundle.h"

#include <openssl/evp.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/platform/SafeFile.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'T', 'V', 'A', 'B'};

// Throws instead of returning an error, and LoadFromMemory calls it outside its try block, so a
// hashing failure reaches the caller as an exception and not as a null bundle.
std::vector<std::uint8_t> Sha256(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out(32);
    unsigned int len = 0;
    if (EVP_Digest(data, size, out.data(), &len, EVP_sha256(), nullptr) != 1 || len != 32)
        throw std::runtime_error("asset bundle: SHA-256 failed");
    return out;
}

// Starts at the highest byte and shifts down to the lowest, so the result doesn't depend on the
// machine's byte order: bytes 02 01 give 1, then 1 * 256 + 2 = 258.
std::uint64_t ReadLe(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

void WriteLe(std::vector<std::uint8_t>& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

}  // namespace

std::unique_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path) {
    std::error_code ec;
    // A path that is absent or not a regular file gives null without a log line; the failures
    // below are logged.
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("AssetBundle: cannot read " + path);
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    std::string why;
    auto bundle = LoadFromMemory(std::move(bytes), &why);
    if (!bundle) Log::Error("AssetBundle: " + path + " is damaged: " + why);
    return bundle;
}

std::unique_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<std::uint8_t> bytes,
                                                         std::string* why) {
    // Callers may pass no reason string, so it is written only when present.
    auto fail = [why](std::string reason) -> std::unique_ptr<AssetBundle> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    if (bytes.size() < kHeaderSize) return fail("shorter than the header");
    if (std::memcmp(bytes.data(), kMagic, 4) != 0) return fail("not an asset bundle");
    if (ReadLe(bytes.data() + 4, 4) != kFormatVersion) return fail("unknown format version");
    std::uint64_t m = ReadLe(bytes.data() + 8, 8), b = ReadLe(bytes.data() + 16, 8);
    std::uint64_t rest = bytes.size() - kHeaderSize;
    // The order of the tests keeps the unsigned arithmetic from wrapping: rest - m is computed
    // only once m <= rest, and m + b only once both fit. With rest 100, m 60 and b 50 fails
    // because 50 > 40; b 30 fails because the sum is 90, not 100.
    if (m > rest || b > rest - m || m + b != rest) return fail("length does not match the header");
    auto digest = Sha256(bytes.data() + kHeaderSize, rest);
    if (std::memcmp(digest.data(), bytes.data() + 24, 32) != 0)
        return fail("content digest mismatch");

    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    try {
        auto manifest = Json::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()) + kHeaderSize, m));
        // Returns a reference into the parsed manifest, which must outlive it. A wrong kind
        // throws, and the catch below turns that into a failed load.
        auto field = [](const JsonValue& owner, const char* key,
                        JsonKind kind) -> const JsonValue& {
            auto& dict = owner.AsDict();
            if (!dict) throw std::invalid_argument("an entry is not an object");
            auto* v = dict->Find(key);
            if (!v || v->Kind() != kind)
                throw std::invalid_argument(std::string("\"") + key + "\" is missing or not a " +
                                            JsonKindName(kind));
            return *v;
        };
        bundle->name_ = field(manifest, "name", JsonKind::String).AsString();
        for (auto& a : *field(manifest, "assets", JsonKind::List).AsList()) {
            std::string name = field(a, "name", JsonKind::String).AsString();
            // Only whole unsigned numbers: a float would be truncated or overflow the cast.
            auto unsignedAt = [&](const char* key) {
                auto v = field(a, key, JsonKind::Integer).AsInteger();
                if (v < 0)
                    throw std::invalid_argument("asset " + name + ": \"" + key + "\" is negative");
                return static_cast<std::uint64_t>(v);
            };
            Entry e{field(a, "extension", JsonKind::String).AsString(), unsignedAt("offset"),
                    unsignedAt("size")};
            // Same wrap-proof form as the header check: with b 10, offset 8 and size 3 fails
            // because 3 > 2, while an empty asset at offset 10 passes.
            if (e.offset > b || e.size > b - e.offset)
                return fail("asset " + name + " lies outside the blobs");
            if (!bundle->entries_.emplace(name, e).second)
                return fail("asset " + name + " is listed twice");
            bundle->order_.push_back(name);
        }
    } catch (const std::exception& e) {
        return fail(std::string("bad manifest: ") + e.what());
    }
    // Manifest offsets count from the first blob byte, so the header and manifest are cut off
    // here.
    bundle->blobs_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + m),
                          bytes.end());
    return bundle;
}

AssetBundle::~AssetBundle() = default;

bool AssetBundle::Contains(const std::string& assetName) const {
    // Unload leaves the entries in place, so the flag has to be tested first.
    return !unloaded_ && entries_.count(assetName);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    return unloaded_ ? std::vector<std::string>{} : order_;
}

std::shared_ptr<void> AssetBundle::LoadAsset(std::type_index type, const std::string& assetName) {
    if (unloaded_) return nullptr;
    // The type is part of the key: one asset asked for as two types is loaded twice and cached as
    // two objects.
    auto key = std::make_pair(assetName, type);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.object;
    auto e = entries_.find(assetName);
    if (e == entries_.end()) return nullptr;
    std::vector<std::uint8_t> bytes(
        blobs_.begin() + static_cast<std::ptrdiff_t>(e->second.offset),
        blobs_.begin() + static_cast<std::ptrdiff_t>(e->second.offset + e->second.size));
    LoadedAsset loaded =
        AssetLoaderRegistry::Load(type, AssetSource{assetName, e->second.extension, bytes});
    // A failed load isn't cached, so the next request tries again.
    if (!loaded.object) return nullptr;
    loaded_[key] = loaded;
    return loaded.object;
}

// Without the flag the bundle only drops its own references and runs no release callbacks. Only
// the first call counts: a later call with true releases nothing, as the cache is already gone.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    if (unloadAllLoadedObjects)
        for (auto& [key, entry] : loaded_)
            if (entry.release) entry.release();
    loaded_.clear();
    blobs_.clear();
    // Clearing a vector keeps its capacity; this asks for the memory back.
    blobs_.shrink_to_fit();
    unloaded_ = true;
}

void AssetBundleWriter::Add(std::string assetName, std::string extension,
                            std::vector<std::uint8_t> bytes) {
    if (assetName.empty()) throw std::invalid_argument("AssetBundleWriter: empty asset name");
    for (auto& i : items_)
        if (i.name == assetName)
            throw std::invalid_argument("AssetBundleWriter: asset " + assetName + " added twice");
    items_.push_back(Item{std::move(assetName), std::move(extension), std::move(bytes)});
}

// The text is stored byte for byte, with no terminator added.
void AssetBundleWriter::AddText(std::string assetName, std::string extension,
                                const std::string& text) {
    Add(std::move(assetName), std::move(extension),
        std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Each offset is the payload's size before that item is appended: items of 5 and 3 bytes get
// offsets 0 and 5, and b is 8. Items keep the order they were added in.
std::vector<std::uint8_t> AssetBundleWriter::Build() const {
    JsonWriter manifest;
    manifest.BeginObject().Key("name").String(name_).Key("assets").BeginArray();
    std::vector<std::uint8_t> payload;
    for (auto& i : items_) {
        manifest.BeginObject()
            .Key("name")
            .String(i.name)
            .Key("extension")
            .String(i.extension)
            .Key("offset")
            .Int(static_cast<std::int64_t>(payload.size()))
            .Key("size")
            .Int(static_cast<std::int64_t>(i.bytes.size()))
            .EndObject();
        payload.insert(payload.end(), i.bytes.begin(), i.bytes.end());
    }
    std::string text = manifest.EndArray().EndObject().Take();
    std::vector<std::uint8_t> body(text.begin(), text.end());
    // The manifest length must be read before the payload is appended to the same buffer.
    std::uint64_t m = body.size(), b = payload.size();
    body.insert(body.end(), payload.begin(), payload.end());
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    WriteLe(out, AssetBundle::kFormatVersion, 4);
    WriteLe(out, m, 8);
    WriteLe(out, b, 8);
    // Covers the manifest and blobs together, the same span the loader hashes. The header written
    // here takes 4 + 4 + 8 + 8 + 32 = 56 bytes.
    auto digest = Sha256(body.data(), body.size());
    out.insert(out.end(), digest.begin(), digest.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void AssetBundleWriter::Write(const std::string& path) const {
    auto bytes = Build();
    // The size is passed explicitly because the data can contain zero bytes.
    SafeFile::WriteAtomic(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace engine
