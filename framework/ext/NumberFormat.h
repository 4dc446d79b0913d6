// Culture-aware number texts: standard and custom numeric formats, and number parsing.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ext/CultureInfo.h"

namespace Vornex {

class NumberFormat {
public:
    NumberFormat() = delete;

    // Standard formats: D, N, F, E, G, P, R and X, each with an optional precision ("D2", "N0");
    // anything longer is a custom format ("00", "#,##0", "0.##"). An empty format is "G".
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string
        Format(T value, std::string_view format, const CultureInfo& culture) {
        if constexpr (std::is_signed_v<T>)
            return FormatInteger(static_cast<std::int64_t>(value), false, sizeof(T) * 8, format,
                                 culture);
        else
            return FormatInteger(static_cast<std::int64_t>(static_cast<std::uint64_t>(value)), true,
                                 sizeof(T) * 8, format, culture);
    }
    static std::string Format(double value, std::string_view format, const CultureInfo& culture);
    static std::string Format(float value, std::string_view format, const CultureInfo& culture);

    // Integers: optional surrounding white space, an optional sign and decimal digits.
    // Empty when the text does not parse or the value is outside the type's range.
    static std::optional<std::int64_t> ParseInt64(std::string_view text,
                                                  const CultureInfo& culture);
    static std::optional<std::uint64_t> ParseUInt64(std::string_view text,
                                                    const CultureInfo& culture);
    // Floats also accept the decimal separator, group separators and an exponent.
    static std::optional<double> ParseDouble(std::string_view text, const CultureInfo& culture);
    static std::optional<float> ParseFloat(std::string_view text, const CultureInfo& culture);

private:
    static std::string FormatInteger(std::int64_t bits, bool isUnsigned, int width,
                                     std::string_view format, const CultureInfo& culture);
};

}  // namespace Vornex
