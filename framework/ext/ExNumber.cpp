#include "framework/ext/ExNumber.h"

#include "framework/ext/NumberFormat.h"

namespace Vornex {

std::uint8_t ExNumber::ToByte(std::string_view text, std::uint8_t defaultValue) {
    auto v = NumberFormat::ParseUInt64(text, CultureInfo::CurrentCulture());
    return v && *v <= 255 ? static_cast<std::uint8_t>(*v) : defaultValue;
}

int ExNumber::ToInt(std::string_view text, int defaultValue) {
    auto v = NumberFormat::ParseInt64(text, CultureInfo::CurrentCulture());
    return v && *v >= INT32_MIN && *v <= INT32_MAX ? static_cast<int>(*v) : defaultValue;
}

std::int64_t ExNumber::ToLong(std::string_view text, std::int64_t defaultValue) {
    return NumberFormat::ParseInt64(text, CultureInfo::CurrentCulture()).value_or(defaultValue);
}

float ExNumber::ToFloat(std::string_view text, float defaultValue) {
    return NumberFormat::ParseFloat(text, CultureInfo::CurrentCulture()).value_or(defaultValue);
}

double ExNumber::ToDouble(std::string_view text, double defaultValue) {
    return NumberFormat::ParseDouble(text, CultureInfo::CurrentCulture()).value_or(defaultValue);
}

}  // namespace Vornex
