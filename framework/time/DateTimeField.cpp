/*
 * Reads a JSON value into a DateTime by way of its text, throwing JsonConvertError with reason
 * Null or Format.
 */
#include "framework/time/DateTimeField.h"

#include "engine/json/JsonConvert.h"

namespace engine {
void FieldCodec<Vornex::DateTime>::Read(const JsonValue& v, Vornex::DateTime& out) {
    auto text = JsonConvert::ToText(v);
    if (!text)
        throw JsonConvertError(JsonConvertError::Reason::Null,
                               "null cannot be converted to a date");
    auto d = Vornex::DateTime::TryParse(*text);
    if (!d)
        throw JsonConvertError(JsonConvertError::Reason::Format,
                               "the text \"" + *text + "\" is not a date and time");
    // Reached only after a successful parse, so a failed read leaves out unchanged.
    out = *d;
}
}  // namespace engine
