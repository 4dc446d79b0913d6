// The text form of any value, as composite formatting and list texts write it.
#pragma once

#include <concepts>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/ext/CultureInfo.h"
#include "framework/ext/ExEnum.h"
#include "framework/ext/NumberFormat.h"

namespace Vornex {

namespace detail {
template <class T>
concept HasFormattedToString = requires(const T& t, std::string_view f, const CultureInfo& c) {
    { t.ToString(f, c) } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasFreeToString = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};
template <class T>
concept Streamable = requires(std::ostream& os, const T& t) {
    os << t;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

// Numbers follow the culture and the format ("D2", "N0", "#,##0"); texts ignore the format;
// booleans are True and False; a null pointer or empty optional is the empty text.
template <class T>
std::string TextOf(const T& value, std::string_view format = {},
                   const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        if constexpr (std::is_pointer_v<U>)
            return value ? std::string(value) : std::string();
        else
            return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<U, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<U> || std::is_floating_point_v<U>) {
        return NumberFormat::Format(value, format, culture);
    } else if constexpr (std::is_enum_v<U>) {
        using Under = std::underlying_type_t<U>;
        bool numeric = !format.empty() && (format[0] == 'D' || format[0] == 'd');
        if constexpr (NamedEnum<U>) {
            if (!numeric) {
                std::string name = ExEnum::NameOf(value);
                if (!name.empty()) return name;
            }
        }
        return NumberFormat::Format(static_cast<Under>(value), numeric ? format : "", culture);
    } else if constexpr (detail::HasFormattedToString<U>) {
        return value.ToString(format, culture);
    } else if constexpr (detail::HasToString<U>) {
        return value.ToString();
    } else if constexpr (detail::HasFreeToString<U>) {
        return ToString(value);
    } else if constexpr (detail::IsOptional<U>::value) {
        return value ? TextOf(*value, format, culture) : std::string();
    } else if constexpr (std::is_pointer_v<U>) {
        return value ? TextOf(*value, format, culture) : std::string();
    } else if constexpr (std::is_null_pointer_v<U>) {
        return {};
    } else {
        static_assert(detail::Streamable<U>, "TextOf: the type has no text form");
        std::ostringstream os;
        os << value;
        return os.str();
    }
}

// One argument of a composite format, referring to a value that outlives the call.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value)  // NOLINT: implicit on purpose, arguments convert at the call
        : value_(&value), text_(&Text<T>) {}

    std::string ToText(std::string_view format, const CultureInfo& culture) const {
        return text_(value_, format, culture);
    }

private:
    template <class T>
    static std::string Text(const void* v, std::string_view format, const CultureInfo& culture) {
        return TextOf(*static_cast<const T*>(v), format, culture);
    }
    const void* value_;
    std::string (*text_)(const void*, std::string_view, const CultureInfo&);
};

}  // namespace Vornex
