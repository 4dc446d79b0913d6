// Digest texts that name things (MD5, SHA-1), plus Triple-DES and PBKDF2-SHA256 helpers.
#pragma once

#include <string>
#include <string_view>

#include "framework/crypto/Aes.h"

namespace Vornex {

class Encrypt {
public:
    static ByteArray MD5(std::string_view text);
    static ByteArray MD5(const ByteArray& bytes);
    // 32 lowercase hexadecimal digits.
    static std::string MD5ToString(std::string_view text);
    static std::string MD5ToString(const ByteArray& bytes);
    // SHA-1 of the text's UTF-8 bytes as 40 lowercase hexadecimal digits.
    static std::string SHA1Key(std::string_view text);
    // SHA-256 of the bytes as 64 lowercase hexadecimal digits: the content list's file hashes.
    static std::string SHA256ToString(const void* data, std::size_t size);
    // Two-key Triple-DES (ECB, PKCS #7) keyed with the MD5 of the key text; Base64 result.
    static std::string TripleDESC(std::string_view key, std::string_view value);
    static std::string DeTripleDESC(std::string_view key, std::string_view base64);
    // PBKDF2-HMAC-SHA256, one 32-byte block, over the text followed by the salt.
    static ByteArray PBKDF2Sha256GetBytes(std::string_view text, std::string_view salt,
                                          int iterations);
    static std::string PBKDF2Sha256(std::string_view text, std::string_view salt, int iterations);

    static std::string ToHex(const ByteArray& bytes);
};

}  // namespace Vornex
