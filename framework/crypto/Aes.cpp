#include "framework/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>

#include "framework/crypto/Base64.h"

namespace Vornex {

namespace {
std::string OpenSslError(const char* what) {
    unsigned long code = ERR_get_error();
    char buf[256] = "unknown error";
    if (code != 0) ERR_error_string_n(code, buf, sizeof buf);
    ERR_clear_error();
    return std::string(what) + ": " + buf;
}

ByteArray Pbkdf2Sha1(std::string_view password, std::string_view salt, std::size_t length) {
    ByteArray out(length);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), DeriveBytes::kIterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1)
        throw CryptographicError(OpenSslError("key derivation failed"));
    return out;
}

AesCipher MakeCipher(bool encrypt, std::string_view password, std::string_view salt) {
    auto k = Aes::DeriveKey(password, salt);
    return AesCipher(encrypt, k.key, k.iv);
}

void RequireBlocks(std::size_t size) {
    if (size % 16 != 0)
        throw CryptographicError("the data to decipher is " + std::to_string(size) +
                                 " bytes long, not a whole number of 16-byte blocks");
}
}  // namespace

DeriveBytes::DeriveBytes(std::string_view password, std::string_view salt)
    : password_(password), salt_(salt) {
    if (salt_.size() < 8)
        throw std::invalid_argument("the key derivation salt must be at least 8 bytes long");
}

ByteArray DeriveBytes::GetBytes(std::size_t count) {
    // PBKDF2 output is a prefix-stable stream, so a longer derivation continues a shorter one.
    auto all = Pbkdf2Sha1(password_, salt_, position_ + count);
    ByteArray out(all.begin() + static_cast<std::ptrdiff_t>(position_), all.end());
    position_ += count;
    return out;
}

struct AesCipher::State {
    EVP_CIPHER_CTX* ctx = nullptr;
    ~State() { EVP_CIPHER_CTX_free(ctx); }
};

AesCipher::AesCipher(bool encrypt, const ByteArray& key, const ByteArray& iv)
    : state_(std::make_unique<State>()) {
    if (key.size() != 16 || iv.size() != 16)
        throw std::invalid_argument(
            "AES-128-CBC needs a 16-byte key and a 16-byte initialisation vector");
    state_->ctx = EVP_CIPHER_CTX_new();
    if (!state_->ctx || EVP_CipherInit_ex(state_->ctx, EVP_aes_128_cbc(), nullptr, key.data(),
                                          iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicError(OpenSslError("cipher set-up failed"));
    // Padding is zeros added by the caller, never PKCS #7.
    EVP_CIPHER_CTX_set_padding(state_->ctx, 0);
}

AesCipher::~AesCipher() = default;
AesCipher::AesCipher(AesCipher&&) noexcept = default;
AesCipher& AesCipher::operator=(AesCipher&&) noexcept = default;

void AesCipher::TransformInPlace(std::uint8_t* data, std::size_t size) {
    RequireBlocks(size);
    // CBC in either direction may write over its own input.
    int len = 0, tail = 0;
    if (size > 0 && EVP_CipherUpdate(state_->ctx, data, &len, data, static_cast<int>(size)) != 1)
        throw CryptographicError(OpenSslError("cipher failed"));
    if (EVP_CipherFinal_ex(state_->ctx, data + len, &tail) != 1 ||
        static_cast<std::size_t>(len + tail) != size)
        throw CryptographicError(OpenSslError("cipher failed"));
}

ByteArray AesCipher::Transform(const ByteArray& input) {
    if (input.size() % 16 != 0)
        throw CryptographicError("the data to decipher is " + std::to_string(input.size()) +
                                 " bytes long, not a whole number of 16-byte blocks");
    ByteArray out(input.size() + 16);
    int len = 0, tail = 0;
    if (!input.empty() && EVP_CipherUpdate(state_->ctx, out.data(), &len, input.data(),
                                           static_cast<int>(input.size())) != 1)
        throw CryptographicError(OpenSslError("cipher failed"));
    if (EVP_CipherFinal_ex(state_->ctx, out.data() + len, &tail) != 1)
        throw CryptographicError(OpenSslError("cipher failed"));
    out.resize(static_cast<std::size_t>(len + tail));
    return out;
}

AesKey Aes::DeriveKey(std::string_view password, std::string_view salt) {
    // Key, then initialisation vector, from one derivation stream: its first 32 bytes.
    DeriveBytes derive(password, salt);
    auto material = derive.GetBytes(32);
    return AesKey{ByteArray(material.begin(), material.begin() + 16),
                  ByteArray(material.begin() + 16, material.end())};
}

ByteArray Aes::Encrypt(std::string_view text, const AesKey& key) {
    ByteArray padded((text.size() + 15) / 16 * 16, 0);
    std::copy(text.begin(), text.end(), padded.begin());
    AesCipher(true, key.key, key.iv).TransformInPlace(padded.data(), padded.size());
    return padded;
}

void Aes::DecryptInPlace(std::string& bytes, const AesKey& key) {
    RequireBlocks(bytes.size());
    AesCipher(false, key.key, key.iv)
        .TransformInPlace(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size());
}

ByteArray Aes::Encrypt(const ByteArray& bytes, std::string_view password, std::string_view salt) {
    auto cipher = CreateEncryptor(password, salt);
    ByteArray padded = bytes;
    padded.resize((bytes.size() + 15) / 16 * 16, 0);
    return cipher.Transform(padded);
}

ByteArray Aes::Encrypt(std::string_view text, std::string_view password, std::string_view salt) {
    return Encrypt(ByteArray(text.begin(), text.end()), password, salt);
}

std::string Aes::EncryptToString(const ByteArray& bytes, std::string_view password,
                                 std::string_view salt) {
    return Base64::Encode(Encrypt(bytes, password, salt));
}

std::string Aes::EncryptToString(std::string_view text, std::string_view password,
                                 std::string_view salt) {
    return Base64::Encode(Encrypt(text, password, salt));
}

ByteArray Aes::Decrypt(const ByteArray& bytes, std::string_view password, std::string_view salt) {
    if (bytes.size() % 16 != 0)
        throw CryptographicError("the data to decipher is " + std::to_string(bytes.size()) +
                                 " bytes long, not a whole number of 16-byte blocks");
    return CreateDecryptor(password, salt).Transform(bytes);
}

ByteArray Aes::Decrypt(std::string_view base64, std::string_view password, std::string_view salt) {
    return Decrypt(Base64::Decode(base64), password, salt);
}

std::string Aes::DecryptToString(const ByteArray& bytes, std::string_view password,
                                 std::string_view salt) {
    auto plain = Decrypt(bytes, password, salt);
    return std::string(plain.begin(), plain.end());
}

std::string Aes::DecryptToString(std::string_view base64, std::string_view password,
                                 std::string_view salt) {
    auto plain = Decrypt(base64, password, salt);
    return std::string(plain.begin(), plain.end());
}

AesCipher Aes::CreateEncryptor(std::string_view password, std::string_view salt) {
    return MakeCipher(true, password, salt);
}

AesCipher Aes::CreateDecryptor(std::string_view password, std::string_view salt) {
    return MakeCipher(false, password, salt);
}

DeriveBytes Aes::GenerateDeriveBytes(std::string_view password, std::string_view salt) {
    return DeriveBytes(password, salt);
}

}  // namespace Vornex
