// How a date column of a table row reads its value: the text parsed as a date and time.
#pragma once

#include "engine/json/FieldTable.h"
#include "framework/ext/DateTime.h"

namespace engine {
// A date field takes the value's text parsed as a date; the table files do not store dates.
template <>
struct FieldCodec<Vornex::DateTime> {
    static constexpr bool kStored = false;
    static void Read(const JsonValue& v, Vornex::DateTime& out);
    static void Write(JsonWriter&, const Vornex::DateTime&) {}
};
}  // namespace engine
