// Texts read as numbers in the current culture, with a default for anything that does not parse.
#pragma once

#include <cstdint>
#include <string_view>

namespace Vornex {

class ExNumber {
public:
    ExNumber() = delete;

    // A null text, a malformed one and a value outside the type's range all give the default.
    static std::uint8_t ToByte(std::string_view text, std::uint8_t defaultValue = 0);
    static int ToInt(std::string_view text, int defaultValue = 0);
    static std::int64_t ToLong(std::string_view text, std::int64_t defaultValue = 0);
    static float ToFloat(std::string_view text, float defaultValue = 0);
    static double ToDouble(std::string_view text, double defaultValue = 0);
    static std::uint8_t ToByte(const char* text, std::uint8_t defaultValue = 0) {
        return text ? ToByte(std::string_view(text), defaultValue) : defaultValue;
    }
    static int ToInt(const char* text, int defaultValue = 0) {
        return text ? ToInt(std::string_view(text), defaultValue) : defaultValue;
    }
    static std::int64_t ToLong(const char* text, std::int64_t defaultValue = 0) {
        return text ? ToLong(std::string_view(text), defaultValue) : defaultValue;
    }
    static float ToFloat(const char* text, float defaultValue = 0) {
        return text ? ToFloat(std::string_view(text), defaultValue) : defaultValue;
    }
    static double ToDouble(const char* text, double defaultValue = 0) {
        return text ? ToDouble(std::string_view(text), defaultValue) : defaultValue;
    }

    static bool IsEven(int value) { return (value & 1) == 0; }
    static bool IsOdd(int value) { return (value & 1) == 1; }
};

}  // namespace Vornex
