// One table's file: its name and key material, and reading and writing its JSON, enciphered or
// plain.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "framework/crypto/Aes.h"

namespace Vornex {

// A table file that exists but cannot be read back: wrong length, damaged, not the JSON form.
class TableFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TableFile {
public:
    static constexpr std::string_view kEncryptedExtension = ".bytes";
    static constexpr std::string_view kPlainExtension = ".json";

    // The SHA-1 text of the repository class's simple name: the base name and the password.
    static std::string BaseName(const std::string& repositoryName);
    // The SHA-1 text of the row class's simple name.
    static std::string Salt(const std::string& entityName);

    // Writes the JSON text atomically to folder/fileName + extension (key unused when plain).
    static void Write(bool isEncrypt, const std::string& fileName,
                      const std::optional<std::string>& folder, const AesKey& key,
                      std::string_view json, std::string_view tableName);
    // The file's JSON text without the zero padding; empty when there is no file.
    static std::string Read(bool isEncrypt, const std::string& fileName,
                            const std::optional<std::string>& folder, const AesKey& key,
                            std::string_view tableName);
    // The same for a file of exactly that name in the folder (no extension added), as the
    // downloaded master files are kept. The file is read in one go and deciphered in place.
    static std::string ReadNamed(bool isEncrypt, const std::string& folder,
                                 const std::string& fileName, const AesKey& key,
                                 std::string_view tableName);
    // The "data" list of a table file's JSON text; what follows the object is ignored.
    static engine::JsonListPtr ParseRows(std::string_view json, const std::string& where);
};

}  // namespace Vornex
