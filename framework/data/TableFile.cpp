#include "framework/data/TableFile.h"

#include "engine/json/Json.h"
#include "framework/crypto/Encrypt.h"
#include "framework/ext/ExIO.h"

namespace Vornex {

namespace {
const std::string& RequireFolder(const std::optional<std::string>& folder,
                                 std::string_view tableName) {
    if (!folder || folder->empty())
        throw std::logic_error("the table " + std::string(tableName) + " has no save location");
    return *folder;
}
}  // namespace

std::string TableFile::BaseName(const std::string& repositoryName) {
    return Encrypt::SHA1Key(repositoryName);
}

std::string TableFile::Salt(const std::string& entityName) {
    return Encrypt::SHA1Key(entityName);
}

void TableFile::Write(bool isEncrypt, const std::string& fileName,
                      const std::optional<std::string>& folder, const AesKey& key,
                      std::string_view json, std::string_view tableName) {
    auto& dir = RequireFolder(folder, tableName);
    if (isEncrypt) {
        ExIO::WriteAllBytes(dir, fileName + std::string(kEncryptedExtension),
                            Aes::Encrypt(json, key));
    } else {
        ExIO::WriteAllText(dir, fileName + std::string(kPlainExtension), json);
    }
}

std::string TableFile::Read(bool isEncrypt, const std::string& fileName,
                            const std::optional<std::string>& folder, const AesKey& key,
                            std::string_view tableName) {
    auto& dir = RequireFolder(folder, tableName);
    auto extension = isEncrypt ? kEncryptedExtension : kPlainExtension;
    return ReadNamed(isEncrypt, dir, fileName + std::string(extension), key, tableName);
}

std::string TableFile::ReadNamed(bool isEncrypt, const std::string& folder,
                                 const std::string& fileName, const AesKey& key,
                                 std::string_view tableName) {
    std::string text;
    if (isEncrypt) {
        text = ExIO::ReadAllRaw(folder, fileName);
        if (text.empty()) return {};
        try {
            Aes::DecryptInPlace(text, key);
        } catch (const std::exception& e) {
            throw TableFileError("cannot decipher the file of " + std::string(tableName) + " (" +
                                 ExIO::PathCombine(folder, fileName) + "): " + e.what());
        }
    } else {
        text = ExIO::ReadAllText(folder, fileName);
    }
    // The zero bytes of the cipher's padding follow the closing brace.
    auto end = text.find_last_not_of('\0');
    text.resize(end == std::string::npos ? 0 : end + 1);
    if (text.empty() && isEncrypt)
        throw TableFileError("the file of " + std::string(tableName) +
                             " deciphers to nothing but padding");
    return text;
}

engine::JsonListPtr TableFile::ParseRows(std::string_view json, const std::string& where) {
    engine::JsonValue root;
    try {
        root = engine::Json::ParseLeading(json);
    } catch (const engine::JsonParseError& e) {
        throw TableFileError(where + ": " + e.what());
    }
    auto dict = root.AsDict();
    if (!dict) throw TableFileError(where + ": the JSON is not an object");
    auto* data = dict->Find("data");
    if (!data || !data->IsList()) throw TableFileError(where + ": the JSON has no \"data\" list");
    return data->AsList();
}

}  // namespace Vornex
