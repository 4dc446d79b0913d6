// The content server's version list as last downloaded: every downloadable file with its
// version, and the difference with the device's record. Held in memory only.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/assets/AssetVersionEntity.h"
#include "framework/crypto/Aes.h"
#include "framework/data/RepositoryBase.h"

namespace Vornex {

// A list file that does not decipher or parse; the table keeps its rows.
class AssetVersionListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AssetVersionRepository : public RepositoryBase<AssetVersionEntity, AssetVersionRepository> {
public:
    // Deciphers and parses the whole list, then replaces the rows with it. Rows whose name or
    // folder the device cannot take are logged and left out. Throws AssetVersionListError and
    // leaves the rows as they were.
    static void DecryptAddRepository(const ByteArray& contents);

    // The rows the device lacks or holds at a lower version, in list order, each name once.
    static RowList FindAllDownloadList();
    // The rows of the difference that a new player needs first.
    static RowList GetFirstTimeDownloadList();

    static EntityPtr FindByName(const std::string& fileName);
    static EntityPtr FindByOriginalName(const std::string& originaleName);

    // The list's name on the server ("<base>.bytes") and on the device ("<base>").
    static std::string GetSaveFileName();
    static const std::string& GetLoadFileName();

    // The list file's contents for this JSON text; for the content tools.
    static ByteArray EncryptList(std::string_view json);

    // Development report: "originalName : size" per row, largest first, written beside the
    // engine's data folder as "AssetbundleFileSize".
    static void FileSize();

private:
    // The name and key material derive from the class names: they only obscure the file.
    static const std::string& EncryptPassword();
    static const std::string& EncryptSalt();
    static const AesKey& ListKey();
};

}  // namespace Vornex
