// Standard Base64 (RFC 4648, with padding) over OpenSSL.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vornex {

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);
    // Throws std::invalid_argument for text that is not Base64 (white space is ignored).
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace Vornex
