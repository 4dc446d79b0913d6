// JSON text to and from the parsed value model: parsed by simdjson, with nlohmann::json giving
// the position and reason of every error.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace engine {

// Malformed JSON text: where it went wrong (byte offset from 0, line and column from 1) and why.
class JsonParseError : public std::runtime_error {
public:
    JsonParseError(std::size_t byte, std::size_t line, std::size_t column,
                   const std::string& reason);
    std::size_t Byte() const { return byte_; }
    std::size_t Line() const { return line_; }
    std::size_t Column() const { return column_; }

private:
    std::size_t byte_, line_, column_;
};

class Json {
public:
    // Deepest nesting of lists and dictionaries accepted from outside text.
    static constexpr std::size_t kMaxDepth = 512;

    // Parses one complete JSON text (surrounding white space allowed, nothing else after it).
    // Numbers without a decimal point or exponent that fit 64 bits become integers; every
    // other number becomes a double, so an exponent or a huge integer is never read as 0.
    static JsonValue Parse(std::string_view text);
    // Parses the first complete JSON value of the text and ignores whatever follows it, as the
    // table files are read (their cipher leaves zero bytes after the closing brace).
    static JsonValue ParseLeading(std::string_view text);
    // Compact text (or indented by four spaces), dictionary keys in their order.
    static std::string Write(const JsonValue& value, bool prettyPrint = false);
};

}  // namespace engine
