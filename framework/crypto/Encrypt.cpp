#include "framework/crypto/Encrypt.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include "framework/crypto/Base64.h"

namespace Vornex {

namespace {
ByteArray Digest(const EVP_MD* md, const void* data, std::size_t size) {
    ByteArray out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (EVP_Digest(data, size, out.data(), &len, md, nullptr) != 1)
        throw CryptographicError("digest failed");
    out.resize(len);
    return out;
}

ByteArray DesEde(bool encrypt, std::string_view key, const ByteArray& input) {
    auto k = Encrypt::MD5(key);  // 16 bytes: K1 K2, the third key repeats K1
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) throw CryptographicError("cipher set-up failed");
    ByteArray out(input.size() + 16);
    int len = 0, tail = 0;
    bool ok = EVP_CipherInit_ex(ctx, EVP_des_ede_ecb(), nullptr, k.data(), nullptr,
                                encrypt ? 1 : 0) == 1 &&
              EVP_CipherUpdate(ctx, out.data(), &len, input.data(),
                               static_cast<int>(input.size())) == 1 &&
              EVP_CipherFinal_ex(ctx, out.data() + len, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) {
        ERR_clear_error();
        throw CryptographicError(encrypt
                                     ? "Triple-DES enciphering failed"
                                     : "Triple-DES deciphering failed: wrong key or damaged data");
    }
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}
}  // namespace

std::string Encrypt::ToHex(const ByteArray& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

ByteArray Encrypt::MD5(std::string_view text) {
    return Digest(EVP_md5(), text.data(), text.size());
}
ByteArray Encrypt::MD5(const ByteArray& bytes) {
    return Digest(EVP_md5(), bytes.data(), bytes.size());
}
std::string Encrypt::MD5ToString(std::string_view text) {
    return ToHex(MD5(text));
}
std::string Encrypt::MD5ToString(const ByteArray& bytes) {
    return ToHex(MD5(bytes));
}

std::string Encrypt::SHA1Key(std::string_view text) {
    return ToHex(Digest(EVP_sha1(), text.data(), text.size()));
}

std::string Encrypt::SHA256ToString(const void* data, std::size_t size) {
    return ToHex(Digest(EVP_sha256(), data, size));
}

std::string Encrypt::TripleDESC(std::string_view key, std::string_view value) {
    return Base64::Encode(DesEde(true, key, ByteArray(value.begin(), value.end())));
}

std::string Encrypt::DeTripleDESC(std::string_view key, std::string_view base64) {
    auto plain = DesEde(false, key, Base64::Decode(base64));
    return std::string(plain.begin(), plain.end());
}

ByteArray Encrypt::PBKDF2Sha256GetBytes(std::string_view text, std::string_view salt,
                                        int iterations) {
    std::string password = std::string(text) + std::string(salt);
    ByteArray out(32);
    int ok = PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                               reinterpret_cast<const unsigned char*>(salt.data()),
                               static_cast<int>(salt.size()), iterations < 1 ? 1 : iterations,
                               EVP_sha256(), 32, out.data());
    OPENSSL_cleanse(password.data(), password.size());
    if (ok != 1) throw CryptographicError("key derivation failed");
    return out;
}

std::string Encrypt::PBKDF2Sha256(std::string_view text, std::string_view salt, int iterations) {
    return Base64::Encode(PBKDF2Sha256GetBytes(text, salt, iterations));
}

}  // namespace Vornex
