// How a row's reactive-property column is read: the value's text parsed into a new property.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/json/FieldTable.h"
#include "engine/rx/ReactiveProperty.h"

namespace engine {

// A column of type std::shared_ptr<rx::ReactiveProperty<T>> for T of int, long, float, double,
// bool or text. The value's text form is parsed as T (not converted: the double 2.5 is no int),
// and every fill makes a property object of its own, so two such columns never share one.
// Null, a list or a dictionary fails. Never stored in the table files.
template <class T>
struct FieldCodec<std::shared_ptr<rx::ReactiveProperty<T>>> {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                      std::is_same_v<T, float> || std::is_same_v<T, double> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, std::string>,
                  "reactive-property columns hold int, long, float, double, bool or text");
    static constexpr bool kStored = false;

    static void Read(const JsonValue& v, std::shared_ptr<rx::ReactiveProperty<T>>& out) {
        if (v.IsNull())
            throw JsonConvertError(JsonConvertError::Reason::Null,
                                   "null cannot be converted to a reactive property");
        if (v.IsList() || v.IsDict())
            throw JsonConvertError(JsonConvertError::Reason::InvalidCast,
                                   std::string("a ") + JsonKindName(v.Kind()) +
                                       " cannot be converted to a reactive property");
        out = std::make_shared<rx::ReactiveProperty<T>>(Parse(*v.TextForm()));
    }
    static void Write(JsonWriter&, const std::shared_ptr<rx::ReactiveProperty<T>>&) {}

private:
    static T Parse(const std::string& text) {
        if constexpr (std::is_same_v<T, std::int32_t>) return JsonConvert::ParseInt32(text);
        if constexpr (std::is_same_v<T, std::int64_t>) return JsonConvert::ParseInt64(text);
        if constexpr (std::is_same_v<T, float>) return JsonConvert::ToFloat(JsonValue(text));
        if constexpr (std::is_same_v<T, double>) return JsonConvert::ParseDouble(text);
        if constexpr (std::is_same_v<T, bool>) return JsonConvert::ParseBool(text);
        if constexpr (std::is_same_v<T, std::string>) return text;
    }
};

}  // namespace engine
