#include "framework/assets/AssetVersionRepository.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "framework/assets/AssetFileName.h"
#include "framework/assets/LocalAssetVersionRepository.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/PathManager.h"
#include "framework/data/TypeName.h"
#include "framework/ext/ExIO.h"
#include "framework/ext/ExString.h"

namespace Vornex {

const std::string& AssetVersionRepository::EncryptPassword() {
    static const std::string password =
        Encrypt::SHA1Key(TypeName::Simple<AssetVersionRepository>());
    return password;
}

const std::string& AssetVersionRepository::EncryptSalt() {
    static const std::string salt = Encrypt::SHA1Key(TypeName::Simple<AssetVersionEntity>());
    return salt;
}

const AesKey& AssetVersionRepository::ListKey() {
    static const AesKey key = Aes::DeriveKey(EncryptPassword(), EncryptSalt());
    return key;
}

const std::string& AssetVersionRepository::GetLoadFileName() {
    return EncryptPassword();
}

std::string AssetVersionRepository::GetSaveFileName() {
    return GetLoadFileName() + ".bytes";
}

ByteArray AssetVersionRepository::EncryptList(std::string_view json) {
    return Aes::Encrypt(json, ListKey());
}

void AssetVersionRepository::DecryptAddRepository(const ByteArray& contents) {
    RowList parsed;
    try {
        if (contents.empty() || contents.size() % 16 != 0)
            throw AssetVersionListError("the list file is " + std::to_string(contents.size()) +
                                        " bytes, not whole cipher blocks");
        std::string text(contents.begin(), contents.end());
        Aes::DecryptInPlace(text, ListKey());
        while (!text.empty() && text.back() == '\0') text.pop_back();
        parsed = RowsFromJson(text, "the asset version list");
    } catch (const AssetVersionListError&) {
        throw;
    } catch (const std::exception& e) {
        throw AssetVersionListError(std::string("the asset version list does not read: ") +
                                    e.what());
    }
    RowList accepted;
    accepted.reserve(parsed.size());
    for (auto& row : parsed) {
        if (!AssetFileName::IsAcceptedName(row->Name()) ||
            !AssetFileName::IsAcceptedFolder(row->FolderName())) {
            engine::Log::Warning("the asset version list names a file the device cannot take: \"" +
                                 row->FolderName() + "\" / \"" + row->Name() + "\"; left out");
            continue;
        }
        accepted.push_back(std::move(row));
    }
    Insert(accepted);
}

AssetVersionRepository::RowList AssetVersionRepository::FindAllDownloadList() {
    const auto& server = EntityList();
    const auto& device = LocalAssetVersionRepository::EntityList();
    std::unordered_map<std::string_view, const LocalAssetVersionEntity*> held;
    held.reserve(device.size());
    for (const auto& row : device) held.try_emplace(row->AssetFileName(), row.get());
    std::unordered_set<std::string> seen;
    seen.reserve(server.size());
    RowList out;
    for (const auto& row : server) {
        std::string key = AssetFileName::WithoutExtension(row->Name());
        if (!seen.insert(key).second) continue;  // a name listed twice downloads once
        auto it = held.find(key);
        if (it != held.end()) {
            const LocalAssetVersionEntity& copy = *it->second;
            bool older =
                copy.MajorVersion() < row->MajorVersion() ||
                (copy.MajorVersion() == row->MajorVersion() && copy.Revision() < row->Revision());
            if (!older) continue;
        }
        out.push_back(row);
    }
    return out;
}

AssetVersionRepository::RowList AssetVersionRepository::GetFirstTimeDownloadList() {
    RowList out = FindAllDownloadList();
    std::erase_if(out, [](const EntityPtr& row) { return !row->IsFirstTime(); });
    return out;
}

AssetVersionRepository::EntityPtr AssetVersionRepository::FindByName(const std::string& fileName) {
    if (IsNullOrEmpty()) return nullptr;
    return FindBy([&](const AssetVersionEntity& row) { return row.Name() == fileName; });
}

AssetVersionRepository::EntityPtr AssetVersionRepository::FindByOriginalName(
    const std::string& originaleName) {
    if (IsNullOrEmpty()) return nullptr;
    return FindBy(
        [&](const AssetVersionEntity& row) { return row.OriginaleName() == originaleName; });
}

void AssetVersionRepository::FileSize() {
    RowList rows = EntityList();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EntityPtr& a, const EntityPtr& b) { return a->Size() > b->Size(); });
    std::string text;
    for (const auto& row : rows)
        text += row->OriginaleName() + " : " + ExString::FormatByteToString(row->Size(), 0) + "\n";
    const auto& dataPath = PathManager::DataPath();
    if (!dataPath) throw std::logic_error("FileSize: the engine's data folder is not known yet");
    ExIO::WriteAllText(ExIO::PathCombine(*dataPath, "../"), "AssetbundleFileSize", text);
}

}  // namespace Vornex
