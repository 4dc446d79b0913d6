/*
 * Builds JSON text by appending to one string, with a stack that holds one level per open object
 * or array. Scalars and opening brackets pass through BeforeValue, which places the comma and
 * indentation or refuses a value that does not fit there. Inside an object Key does that work
 * instead and sets afterKey_, which the next value clears. Calls out of order throw
 * std::logic_error, while non-finite numbers and malformed UTF-8 throw std::invalid_argument.
 */
#include "engine/json/JsonWriter.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Length of the UTF-8 sequence at s[i], or 0 when it is malformed.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    // char may be signed, and the comparisons below need byte values from 0 to 255.
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads n - 1 further bytes: a sequence cut off by the end of
    // the text counts as malformed.
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC starts at 2, becomes 130, then 8364
        // (U+20AC).
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    static constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses a code point written with more bytes than it needs (C0 80 gives 0, below the
    // two-byte minimum 0x80), one beyond the Unicode range, and the surrogates, which UTF-8 may
    // not encode.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::size_t JsonWriter::InvalidUtf8At(std::string_view text) {
    // Every text a table binds or a file writes passes here: the vector check answers the
    // common valid case, the byte walk only finds where a bad text goes wrong.
    if (simdjson::validate_utf8(text.data(), text.size())) return std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        auto n = Utf8Length(text, i);
        if (n == 0) return i;
        i += n;
    }
    return std::string_view::npos;
}

void JsonWriter::NewLine() {
    out_ += '\n';
    out_.append(stack_.size() * 4, ' ');
}

void JsonWriter::BeforeValue() {
    // Key has already written the comma, line break and colon, so the value follows directly.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (stack_.empty()) {
        // With no container open, text already in out_ means that the one top-level value has been
        // written.
        if (!out_.empty()) throw std::logic_error("JSON writer: a second top-level value");
        return;
    }
    auto& level = stack_.back();
    if (level.object) throw std::logic_error("JSON writer: a value inside an object needs a key");
    if (!level.first) out_ += ',';
    level.first = false;
    if (pretty_) NewLine();
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // Pushed only after BeforeValue, which must act on the enclosing level; the new level starts
    // as an object with no entries.
    stack_.push_back({true, true});
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    // A key still waiting for its value also blocks the close, or the text would hold a colon with
    // nothing after it.
    if (stack_.empty() || !stack_.back().object || afterKey_)
        throw std::logic_error("JSON writer: unbalanced object");
    bool empty = stack_.back().first;
    stack_.pop_back();
    // The level is popped first so that the bracket lines up with the line that opened it: a
    // top-level object's keys are indented by 4, its closing bracket by 0. An empty object stays
    // {}.
    if (pretty_ && !empty) NewLine();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    stack_.push_back({false, true});
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    // afterKey_ needs no test here: Key works only inside an object, and the BeginArray that
    // follows it clears the flag.
    if (stack_.empty() || stack_.back().object)
        throw std::logic_error("JSON writer: unbalanced array");
    bool empty = stack_.back().first;
    stack_.pop_back();
    if (pretty_ && !empty) NewLine();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    if (stack_.empty() || !stack_.back().object || afterKey_)
        throw std::logic_error("JSON writer: a key outside an object");
    auto& level = stack_.back();
    if (!level.first) out_ += ',';
    level.first = false;
    if (pretty_) NewLine();
    WriteEscaped(key);
    out_ += pretty_ ? ": " : ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
    BeforeValue();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, res.ptr);
    return *this;
}

JsonWriter& JsonWriter::Double(double value) {
    // Tested before BeforeValue, so a refused number leaves no comma behind and afterKey_ as it
    // was.
    if (!std::isfinite(value))
        throw std::invalid_argument("JSON writer: the number " + std::to_string(value) +
                                    " has no JSON form");
    BeforeValue();
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    // 1e20 arrives as 1e+20, whose exponent already marks a double; negative zero arrives as -0
    // and gets its .0 below.
    out_ += text;
    // Keep the double kind on reading back: 12.0 is written 12.0, not 12.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    return *this;
}

JsonWriter& JsonWriter::Float(float value) {
    if (!std::isfinite(value))
        throw std::invalid_argument("JSON writer: the number " + std::to_string(value) +
                                    " has no JSON form");
    BeforeValue();
    if (value == 0 && std::signbit(value)) {
        out_ += "-0.0";  // "-0" would read back as the integer 0
        return *this;
    }
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, res.ptr);
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
    BeforeValue();
    WriteEscaped(value);
    return *this;
}

void JsonWriter::WriteEscaped(std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (std::size_t i = 0; i < value.size();) {
        // A run of plain ASCII goes in one append: most keys and texts are nothing else.
        std::size_t plain = i;
        while (plain < value.size()) {
            auto p = static_cast<unsigned char>(value[plain]);
            // Ends the run at a control character, a quote, a backslash or a byte of a multi-byte
            // sequence; 0x7F counts as plain, since JSON lets it stand unescaped.
            if (p < 0x20 || p >= 0x80 || p == '"' || p == '\\') break;
            ++plain;
        }
        if (plain > i) {
            out_.append(value.data() + i, plain - i);
            i = plain;
            continue;
        }
        auto c = static_cast<unsigned char>(value[i]);
        if (c >= 0x80) {
            auto n = Utf8Length(value, i);
            if (n == 0)
                throw std::invalid_argument("JSON writer: text is not valid UTF-8 at byte " +
                                            std::to_string(i));
            out_.append(value.substr(i, n));
            i += n;
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\b':
                out_ += "\\b";
                break;
            case '\f':
                out_ += "\\f";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out_ += "\\u00";
                    out_ += kHex[c >> 4];
                    out_ += kHex[c & 15];
                } else {
                    out_ += static_cast<char>(c);
                }
        }
        ++i;
    }
    out_ += '"';
}

// Walks the value depth first through the public methods, so it can also fill a slot in an array
// or follow a Key. If a number or text inside is refused, the exception leaves out_ holding the
// part written so far, which is not a complete document.
JsonWriter& JsonWriter::Value(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonKind::Null:
            return Null();
        case JsonKind::Bool:
            return Bool(value.AsBool());
        case JsonKind::Integer:
            return Int(value.AsInteger());
        case JsonKind::Double:
            return Double(value.AsDouble());
        case JsonKind::String:
            return String(value.AsString());
        case JsonKind::List:
            BeginArray();
            for (auto& item : *value.AsList()) Value(item);
            return EndArray();
        case JsonKind::Dict:
            BeginObject();
            for (auto& [k, v] : *value.AsDict()) {
                Key(k);
                Value(v);
            }
            return EndObject();
    }
    return *this;
}

}  // namespace engine
