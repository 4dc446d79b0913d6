/*
 * Encodes and decodes through OpenSSL's block functions, sizing their buffers beforehand,
 * filtering the text they get and trimming what they return.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::string Base64::Encode(const void* data, std::size_t size) {
    // Each started group of 3 bytes takes 4 characters: 4 bytes give 4 * (6 / 3) = 8.
    std::string out(4 * ((size + 2) / 3), '\0');
    if (size == 0) return out;
    // EVP_EncodeBlock writes a terminating NUL after the text.
    out.push_back('\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            static_cast<const unsigned char*>(data), static_cast<int>(size));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  c == '+' || c == '/' || c == '=';
        if (!ok)
            throw std::invalid_argument("not Base64: the character '" + std::string(1, c) + "'");
        clean += c;
    }
    if (clean.size() % 4 != 0)
        throw std::invalid_argument("not Base64: the length is not a multiple of 4");
    std::size_t pad = 0;
    while (pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
    // The first '=' must lie in the trailing run: in "A=B=" pad is 1 and find gives 1, below 4 - 1
    // = 3, so it throws.
    if (pad > 2 || clean.find('=') < clean.size() - pad)
        throw std::invalid_argument("not Base64: misplaced padding");
    std::vector<std::uint8_t> out(clean.size() / 4 * 3);
    if (clean.empty()) return out;
    int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                            static_cast<int>(clean.size()));
    if (n < 0) throw std::invalid_argument("not Base64");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives n = 3, and taking off pad = 2
    // leaves 1 byte.
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

}  // namespace engine
