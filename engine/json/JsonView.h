// A non-owning view of one parsed JSON value, in the engine's value model or in a parser's
// document: scalars are read in place, containers are copied into the model only when asked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace engine {

// Valid only while what it views lives: a view of a document dies with the document.
class JsonView {
public:
    // Any model value converts, so conversions written for views take values too.
    JsonView(const JsonValue& value);

    static JsonView Null() { return JsonView(JsonKind::Null); }
    static JsonView Bool(bool value);
    static JsonView Integer(std::int64_t value);
    static JsonView Double(double value);
    static JsonView String(std::string_view value);
    // A list or dictionary lying outside the model: `copy(source)` gives it as a model value.
    static JsonView Container(JsonKind kind, const void* source, JsonValue (*copy)(const void*));

    JsonKind Kind() const { return kind_; }
    bool IsNull() const { return kind_ == JsonKind::Null; }
    bool IsBool() const { return kind_ == JsonKind::Bool; }
    bool IsInteger() const { return kind_ == JsonKind::Integer; }
    bool IsDouble() const { return kind_ == JsonKind::Double; }
    bool IsString() const { return kind_ == JsonKind::String; }
    bool IsList() const { return kind_ == JsonKind::List; }
    bool IsDict() const { return kind_ == JsonKind::Dict; }

    // Typed reads; each throws std::logic_error when the value is of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    std::string_view AsString() const;

    // As JsonValue::TextForm.
    std::optional<std::string> TextForm() const;
    // The value in the model: a model value itself (its containers shared), anything else
    // copied out of its document.
    JsonValue ToValue() const;
    // The model value viewed, or null when the view lies in a document.
    const JsonValue* Model() const { return model_; }

private:
    explicit JsonView(JsonKind kind) : kind_(kind) {}
    [[noreturn]] void WrongKind(const char* wanted) const;

    JsonKind kind_ = JsonKind::Null;
    bool bool_ = false;
    std::int64_t integer_ = 0;
    double double_ = 0;
    std::string_view string_;
    const JsonValue* model_ = nullptr;
    const void* source_ = nullptr;
    JsonValue (*copy_)(const void*) = nullptr;
};

}  // namespace engine
