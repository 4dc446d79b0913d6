// Streaming JSON writer: compact (or indented) text, keys in the order they are written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(bool prettyPrint = false) : pretty_(prettyPrint) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& Null();
    JsonWriter& Bool(bool value);
    JsonWriter& Int(std::int64_t value);
    // Shortest text that reads back to the same double; non-finite numbers are refused,
    // since JSON has no form for them and a file holding one could not be read back.
    JsonWriter& Double(double value);
    // Shortest text that reads back to the same float.
    JsonWriter& Float(float value);
    // Throws std::invalid_argument for text that is not valid UTF-8.
    JsonWriter& String(std::string_view value);
    JsonWriter& Value(const JsonValue& value);

    // Offset of the first byte that is no part of a valid UTF-8 sequence, or npos.
    static std::size_t InvalidUtf8At(std::string_view text);

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void NewLine();
    void WriteEscaped(std::string_view value);

    struct Level {
        bool object;
        bool first;
    };
    std::string out_;
    std::vector<Level> stack_;
    bool afterKey_ = false;
    bool pretty_;
};

}  // namespace engine
