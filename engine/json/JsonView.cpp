/*
 * Reads one JSON value through a single type, whether it sits in the engine's model or in a
 * parser's document. A view built from a model value keeps a pointer to it, and TextForm and
 * ToValue answer from that pointer. Without one they work from the scalar held in the view, or
 * call the stored copy function for a container.
 */
#include "engine/json/JsonView.h"

#include <stdexcept>

namespace engine {

JsonView::JsonView(const JsonValue& value) : kind_(value.Kind()), model_(&value) {
    switch (kind_) {
        case JsonKind::Bool:
            bool_ = value.AsBool();
            break;
        case JsonKind::Integer:
            integer_ = value.AsInteger();
            break;
        case JsonKind::Double:
            double_ = value.AsDouble();
            break;
        case JsonKind::String:
            // Points into the characters of value's own string, so the view must not outlive value
            // or a change to that text.
            string_ = value.AsString();
            break;
        default:
            break;
    }
}

JsonView JsonView::Container(JsonKind kind, const void* source, JsonValue (*copy)(const void*)) {
    // ToValue calls copy_ for these two kinds alone; with a scalar kind, source would never be
    // read.
    if (kind != JsonKind::List && kind != JsonKind::Dict)
        throw std::logic_error("a JSON container view must be a list or a dictionary");
    JsonView v(kind);
    v.source_ = source;
    v.copy_ = copy;
    return v;
}

void JsonView::WrongKind(JsonKind wanted) const {
    throw std::logic_error(std::string("JSON value is a ") + JsonKindName(kind_) + ", not a " +
                           JsonKindName(wanted));
}

std::optional<std::string> JsonView::TextForm() const {
    if (model_) return model_->TextForm();
    if (kind_ == JsonKind::Null) return std::nullopt;
    if (kind_ == JsonKind::String) return std::string(string_);
    return ToValue().TextForm();  // the model's own number, flag and container texts
}

JsonValue JsonView::ToValue() const {
    if (model_) return *model_;
    switch (kind_) {
        case JsonKind::Null:
            return JsonValue();
        case JsonKind::Bool:
            return JsonValue(bool_);
        case JsonKind::Integer:
            return JsonValue(integer_);
        case JsonKind::Double:
            return JsonValue(double_);
        case JsonKind::String:
            // The characters are copied here, so the result may outlive the document.
            return JsonValue(string_);
        case JsonKind::List:
        case JsonKind::Dict:
            return copy_(source_);
    }
    return JsonValue();
}

}  // namespace engine
