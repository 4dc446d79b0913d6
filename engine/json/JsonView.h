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
    static JsonView Bool(bool value) {
        JsonView v(JsonKind::Bool);
        v.bool_ = value;
        return v;
    }
    static JsonView Integer(std::int64_t value) {
        JsonView v(JsonKind::Integer);
        v.integer_ = value;
        return v;
    }
    static JsonView Double(double value) {
        JsonView v(JsonKind::Double);
        v.double_ = value;
        return v;
    }
    static JsonView String(std::string_view value) {
        JsonView v(JsonKind::String);
        v.string_ = value;
        return v;
    }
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

    // Typed reads; each throws std::logic_error when the value is of another kind. Inline:
    // a table load makes one per cell.
    bool AsBool() const {
        if (kind_ != JsonKind::Bool) WrongKind(JsonKind::Bool);
        return bool_;
    }
    std::int64_t AsInteger() const {
        if (kind_ != JsonKind::Integer) WrongKind(JsonKind::Integer);
        return integer_;
    }
    double AsDouble() const {
        if (kind_ != JsonKind::Double) WrongKind(JsonKind::Double);
        return double_;
    }
    std::string_view AsString() const {
        if (kind_ != JsonKind::String) WrongKind(JsonKind::String);
        return string_;
    }

    // As JsonValue::TextForm.
    std::optional<std::string> TextForm() const;
    // The value in the model: a model value itself (its containers shared), anything else
    // copied out of its document.
    JsonValue ToValue() const;
    // The model value viewed, or null when the view lies in a document.
    const JsonValue* Model() const { return model_; }

private:
    explicit JsonView(JsonKind kind) : kind_(kind) {}
    [[noreturn]] void WrongKind(JsonKind wanted) const;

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
