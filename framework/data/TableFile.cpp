/*
 * Turns a table's JSON text into the bytes of a file and back, AES-enciphered or plain. Write and
 * Read add the extension of the chosen mode to the file name, while ReadNamed takes the name as
 * given. A read fetches the whole file, deciphers it in place when asked, and cuts the trailing
 * zero bytes. TableReadBuffers::ReadNamed takes the same steps but leaves the text in its parser's
 * buffer, ready to be parsed there.
 */
#include "framework/data/TableFile.h"

#include <cstdint>
#include <cstring>

#include "engine/json/Json.h"
#include "framework/crypto/Encrypt.h"
#include "framework/data/TableReadBuffers.h"
#include "framework/ext/ExIO.h"
#include "framework/ext/WholeFileRead.h"

namespace Vornex {

namespace {
// The length of the text before the zero bytes of the cipher's padding.
std::size_t WithoutPadding(const char* data, std::size_t size) {
    while (size > 0 && data[size - 1] == '\0') --size;
    // The two bytes of {} followed by fourteen zeros give 2, and a text of zeros alone gives 0.
    return size;
}

// Deciphers a file's bytes in place; the length of its text.
std::size_t Decipher(char* data, std::size_t size, const AesKey& key, const std::string& folder,
                     const std::string& fileName, std::string_view tableName) {
    // The cipher's exceptions become TableFileError, so a caller sees one error type for a file
    // that can't be read back.
    try {
        AesCipher(false, key.key, key.iv)
            .TransformInPlace(reinterpret_cast<std::uint8_t*>(data), size);
    } catch (const std::exception& e) {
        throw TableFileError("cannot decipher the file of " + std::string(tableName) + " (" +
                             ExIO::PathCombine(folder, fileName) + "): " + e.what());
    }
    size = WithoutPadding(data, size);
    // Empty text is how a reader reports that there is no file, so a file that holds only zeros
    // has to throw here or it would pass for an absent table.
    if (size == 0)
        throw TableFileError("the file of " + std::string(tableName) +
                             " deciphers to nothing but padding");
    return size;
}

// The result refers into the caller's optional and lives only as long as that does. A missing
// folder is a logic_error, not a TableFileError, since no file has been touched yet.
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
    // The mode must match the one used in Write: a table "abc" is abc.bytes when enciphered and
    // abc.json when plain, and a read in one mode doesn't look for the other.
    auto extension = isEncrypt ? kEncryptedExtension : kPlainExtension;
    return ReadNamed(isEncrypt, dir, fileName + std::string(extension), key, tableName);
}

std::string TableFile::ReadNamed(bool isEncrypt, const std::string& folder,
                                 const std::string& fileName, const AesKey& key,
                                 std::string_view tableName) {
    std::string text;
    if (isEncrypt) {
        text = ExIO::ReadAllRaw(folder, fileName);
        // Must come before Decipher, which throws when no text is left.
        if (text.empty()) return {};
        text.resize(Decipher(text.data(), text.size(), key, folder, fileName, tableName));
    } else {
        text = ExIO::ReadAllText(folder, fileName);
        // A plain file of nothing but zeros ends as empty text here, where an enciphered one
        // throws.
        text.resize(WithoutPadding(text.data(), text.size()));
    }
    return text;
}

std::string_view TableReadBuffers::ReadNamed(bool isEncrypt, const std::string& folder,
                                             const std::string& fileName, const AesKey& key,
                                             std::string_view tableName) {
    if (!isEncrypt) {
        // The plain text is read into a string first and then copied, so that in both modes the
        // returned view lies in the kept buffer.
        auto text = TableFile::ReadNamed(false, folder, fileName, key, tableName);
        char* data = parser_.Room(text.size());
        std::memcpy(data, text.data(), text.size());
        return {data, text.size()};
    }
    // As ExIO reads a file whole, but into the kept buffer.
    char* data = nullptr;
    // The lambda stores the pointer on each call, so data follows the buffer should the reader ask
    // for room more than once.
    auto read = ReadWholeFile(
        ExIO::PathUnder(folder, fileName),
        [&](std::size_t n, std::size_t keep) { return data = parser_.Room(n, keep); });
    // No value and zero bytes both give an empty view, returned before data is used, as it may
    // still be null.
    std::size_t size = read.value_or(0);
    if (size == 0) return {};
    return {data, Decipher(data, size, key, folder, fileName, tableName)};
}

// Builds the whole document as values, unlike Serialization::Read, but refuses the same three
// cases with the same wording: text that doesn't parse, a root that is no object, and a "data"
// entry that is missing or no list.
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
