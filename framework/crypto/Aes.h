// AES-128-CBC with zero padding, keyed by PBKDF2-HMAC-SHA1: the cipher of the table files.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Vornex {

using ByteArray = std::vector<std::uint8_t>;

// A cipher failure: bad input length, or an error inside OpenSSL.
class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The PBKDF2-HMAC-SHA1 stream (1000 iterations): successive GetBytes calls continue it.
class DeriveBytes {
public:
    static constexpr int kIterations = 1000;
    // Throws std::invalid_argument for a salt shorter than 8 bytes.
    DeriveBytes(std::string_view password, std::string_view salt);
    ByteArray GetBytes(std::size_t count);

private:
    std::string password_;
    std::string salt_;
    std::size_t position_ = 0;
};

// A ready AES-128-CBC transform without padding; Transform runs the whole input in one step.
class AesCipher {
public:
    AesCipher(bool encrypt, const ByteArray& key, const ByteArray& iv);
    ~AesCipher();
    AesCipher(AesCipher&&) noexcept;
    AesCipher& operator=(AesCipher&&) noexcept;
    // The input's length must be a multiple of 16 bytes.
    ByteArray Transform(const ByteArray& input);
    // The same over a buffer, overwriting it (its length must be a multiple of 16 bytes).
    void TransformInPlace(std::uint8_t* data, std::size_t size);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The key and initialisation vector derived from one password and salt. Deriving costs a
// thousand hash rounds, so a table derives its key once and keeps it.
struct AesKey {
    ByteArray key;
    ByteArray iv;
};

class Aes {
public:
    static AesKey DeriveKey(std::string_view password, std::string_view salt);
    // With a derived key: the same bytes as the password-and-salt forms.
    static ByteArray Encrypt(std::string_view text, const AesKey& key);
    // Deciphers in place; the zero bytes of the padding stay at the end.
    static void DecryptInPlace(std::string& bytes, const AesKey& key);

    static ByteArray Encrypt(const ByteArray& bytes, std::string_view password,
                             std::string_view salt);
    static ByteArray Encrypt(std::string_view text, std::string_view password,
                             std::string_view salt);
    static std::string EncryptToString(const ByteArray& bytes, std::string_view password,
                                       std::string_view salt);
    static std::string EncryptToString(std::string_view text, std::string_view password,
                                       std::string_view salt);
    // The zero bytes of the padding stay at the end of the result.
    static ByteArray Decrypt(const ByteArray& bytes, std::string_view password,
                             std::string_view salt);
    static ByteArray Decrypt(std::string_view base64, std::string_view password,
                             std::string_view salt);
    static std::string DecryptToString(const ByteArray& bytes, std::string_view password,
                                       std::string_view salt);
    static std::string DecryptToString(std::string_view base64, std::string_view password,
                                       std::string_view salt);
    static AesCipher CreateEncryptor(std::string_view password, std::string_view salt);
    static AesCipher CreateDecryptor(std::string_view password, std::string_view salt);
    static DeriveBytes GenerateDeriveBytes(std::string_view password, std::string_view salt);
};

}  // namespace Vornex
