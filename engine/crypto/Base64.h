// Standard Base64 (RFC 4648, with padding) over OpenSSL: the one codec of engine and framework.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
public:
    static std::string Encode(const void* data, std::size_t size);
    static std::string Encode(const std::vector<std::uint8_t>& bytes) {
        return Encode(bytes.data(), bytes.size());
    }
    // Throws std::invalid_argument for text that is not Base64 (white space is ignored).
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace engine
