// The standard conversions of a parsed JSON value to a field's type (numbers, flags, texts).
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "engine/json/JsonView.h"

namespace engine {

class JsonConvertError : public std::runtime_error {
public:
    enum class Reason { Format, Overflow, InvalidCast, Null };
    JsonConvertError(Reason reason, const std::string& message)
        : std::runtime_error(message), reason_(reason) {}
    Reason GetReason() const { return reason_; }

private:
    Reason reason_;
};

// Integer fields take integers in range, doubles rounded half to even, decimal texts and
// flags (1 or 0); float fields take numbers, decimal texts and flags; bool fields take
// numbers (non-zero is true), "True"/"False" in any case and flags; text fields take the
// value's text form and keep null. Null fails for every field but text, and a list or
// dictionary fails for all of them.
class JsonConvert {
public:
    static std::int32_t ToInt32(const JsonValue& value);
    static std::int64_t ToInt64(const JsonValue& value);
    static float ToFloat(const JsonValue& value);
    static double ToDouble(const JsonValue& value);
    static bool ToBool(const JsonValue& value);
    static std::optional<std::string> ToText(const JsonValue& value);
    // The same rules for a value read in place (a model value gives the same result).
    // The kind a column usually holds is read inline (a table load converts every cell);
    // every other kind and every error goes out of line.
    static std::int32_t ToInt32(const JsonView& value) {
        if (value.IsInteger()) {
            auto v = value.AsInteger();
            if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<std::int32_t>(v);
        }
        return ToInt32Other(value);
    }
    static std::int64_t ToInt64(const JsonView& value) {
        return value.IsInteger() ? value.AsInteger() : ToInt64Other(value);
    }
    static float ToFloat(const JsonView& value) {
        return value.IsInteger() ? static_cast<float>(value.AsInteger()) : ToFloatOther(value);
    }
    static double ToDouble(const JsonView& value) {
        return value.IsInteger() ? static_cast<double>(value.AsInteger()) : ToDoubleOther(value);
    }
    static bool ToBool(const JsonView& value) {
        return value.IsBool() ? value.AsBool() : ToBoolOther(value);
    }
    static std::optional<std::string> ToText(const JsonView& value);
    // A string value's text as ToText takes it: the text itself, or a format error when it is
    // not valid UTF-8.
    static std::string_view ValidText(std::string_view text);

    // Text parsers with the same rules: sign and surrounding white space allowed.
    static std::optional<std::int64_t> TryParseInt64(std::string_view text);
    static std::optional<std::int32_t> TryParseInt32(std::string_view text);
    static std::optional<double> TryParseDouble(std::string_view text);
    static std::optional<bool> TryParseBool(std::string_view text);
    // As above, failing with a format or overflow error that quotes the text.
    static std::int64_t ParseInt64(std::string_view text);
    static std::int32_t ParseInt32(std::string_view text);
    static double ParseDouble(std::string_view text);
    static bool ParseBool(std::string_view text);

private:
    static std::int32_t ToInt32Other(const JsonView& value);
    static std::int64_t ToInt64Other(const JsonView& value);
    static float ToFloatOther(const JsonView& value);
    static double ToDoubleOther(const JsonView& value);
    static bool ToBoolOther(const JsonView& value);
};

}  // namespace engine
