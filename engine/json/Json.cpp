#include "engine/json/Json.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/JsonRows.h"
#include "engine/json/JsonRowsParser.h"
#include "engine/json/JsonWriter.h"

namespace engine {

namespace {
std::string Describe(std::size_t byte, std::size_t line, std::size_t column,
                     const std::string& reason) {
    return "JSON parse error at line " + std::to_string(line) + ", column " +
           std::to_string(column) + " (byte " + std::to_string(byte) + "): " + reason;
}

class Builder {
public:
    using json = nlohmann::json;
    explicit Builder(std::string_view text) : text_(text) {}

    bool null() { return Add(JsonValue()); }
    bool boolean(bool v) { return Add(JsonValue(v)); }
    bool number_integer(json::number_integer_t v) { return Add(JsonValue(std::int64_t{v})); }
    bool number_unsigned(json::number_unsigned_t v) {
        // Beyond the signed 64-bit range: keep the magnitude as a double.
        if (v > static_cast<json::number_unsigned_t>(INT64_MAX))
            return Add(JsonValue(static_cast<double>(v)));
        return Add(JsonValue(static_cast<std::int64_t>(v)));
    }
    bool number_float(json::number_float_t v, const std::string&) { return Add(JsonValue(v)); }
    bool string(std::string& v) { return Add(JsonValue(std::move(v))); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        auto dict = std::make_shared<JsonDict>();
        if (!Add(JsonValue(dict))) return false;
        stack_.push_back({nullptr, std::move(dict), {}});
        return CheckDepth();
    }
    bool key(std::string& k) {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        auto list = std::make_shared<JsonList>();
        if (!Add(JsonValue(list))) return false;
        stack_.push_back({std::move(list), nullptr, {}});
        return CheckDepth();
    }
    bool end_array() {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& ex) {
        // nlohmann reports the position one past the offending character.
        Fail(position > 0 ? position - 1 : 0, Reason(ex.what()));
    }

    JsonValue root;

    [[noreturn]] void Fail(std::size_t byte, const std::string& reason) {
        if (byte > text_.size()) byte = text_.size();
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < byte; ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonParseError(byte, line, column, reason);
    }

private:
    struct Level {
        JsonListPtr list;
        JsonDictPtr dict;
        std::string key;
    };

    static std::string Reason(const std::string& what) {
        // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error ..."
        auto colon = what.find(": ");
        return colon == std::string::npos ? what : what.substr(colon + 2);
    }

    bool CheckDepth() { return stack_.size() <= Json::kMaxDepth; }

    bool Add(JsonValue v) {
        if (stack_.empty()) {
            root = std::move(v);
        } else if (auto& top = stack_.back(); top.list) {
            top.list->push_back(std::move(v));
        } else {
            top.dict->Set(std::move(top.key), std::move(v));
        }
        return true;
    }

    std::string_view text_;
    std::vector<Level> stack_;
};
}  // namespace

JsonParseError::JsonParseError(std::size_t byte, std::size_t line, std::size_t column,
                               const std::string& reason)
    : std::runtime_error(Describe(byte, line, column, reason)),
      byte_(byte),
      line_(line),
      column_(column) {}

namespace {
JsonValue ParseText(std::string_view text, bool strict) {
    Builder builder(text);
    // The lexer takes a NUL for the end of the input; no JSON text holds one. A table file's
    // zero padding after its value is what ParseLeading ignores.
    if (auto nul = text.find('\0'); strict && nul != text.npos)
        builder.Fail(nul, "a NUL byte is not allowed in JSON text");
    bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                        nlohmann::json::input_format_t::json, strict);
    if (!ok) {
        // Only the depth check stops the parse without an error of its own: find where.
        std::size_t depth = 0, i = 0;
        bool inString = false;
        for (; i < text.size(); ++i) {
            char c = text[i];
            if (inString) {
                if (c == '\\')
                    ++i;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                if (++depth > Json::kMaxDepth) break;
            } else if (c == ']' || c == '}') {
                --depth;
            }
        }
        builder.Fail(i, "nesting deeper than " + std::to_string(Json::kMaxDepth) + " levels");
    }
    return std::move(builder.root);
}

// The fast path: simdjson validates (UTF-8 included) and parses; the values are copied into
// the engine's model. It gives no error positions, so any text it refuses is parsed again
// by the nlohmann path above, which either reports where and why or, for the few texts
// simdjson refuses and the rules accept (integers beyond 64 bits, a byte-order mark, what
// follows a leading value), reads it as always.
class FastParser {
public:
    FastParser() {
        // simdjson counts a scalar inside the deepest container as one more level, so it
        // refuses a few texts at our limit; the nlohmann path then accepts them.
        if (parser_.allocate(1 << 16, Json::kMaxDepth) != simdjson::SUCCESS) throw std::bad_alloc();
    }

    bool TryParse(std::string_view text, JsonValue& out) {
        simdjson::dom::element root;
        return TryParse(text, root) && Convert(root, out);
    }
    // The document stays valid until the next parse on this parser. A padded text is parsed
    // where it lies; any other is copied into the parser's padded buffer first.
    bool TryParse(std::string_view text, simdjson::dom::element& root, bool padded = false) {
        return parser_.parse(text.data(), text.size(), !padded).get(root) == simdjson::SUCCESS;
    }

    static bool Convert(const simdjson::dom::element& e, JsonValue& out) {
        using T = simdjson::dom::element_type;
        switch (e.type()) {
            case T::NULL_VALUE:
                out = JsonValue();
                return true;
            case T::BOOL:
                out = JsonValue(e.get_bool().value_unsafe());
                return true;
            case T::INT64:
                out = JsonValue(e.get_int64().value_unsafe());
                return true;
            case T::UINT64:  // beyond the signed range: the magnitude as a double
                out = JsonValue(static_cast<double>(e.get_uint64().value_unsafe()));
                return true;
            case T::DOUBLE:
                out = JsonValue(e.get_double().value_unsafe());
                return true;
            case T::STRING:
                out = JsonValue(std::string(e.get_string().value_unsafe()));
                return true;
            case T::ARRAY: {
                auto list = std::make_shared<JsonList>();
                simdjson::dom::array array = e.get_array().value_unsafe();
                list->reserve(array.size());
                for (auto item : array) {
                    list->emplace_back();
                    if (!Convert(item, list->back())) return false;
                }
                out = JsonValue(std::move(list));
                return true;
            }
            case T::OBJECT: {
                auto dict = std::make_shared<JsonDict>();
                simdjson::dom::object object = e.get_object().value_unsafe();
                dict->Reserve(object.size());
                for (auto field : object) {
                    JsonValue v;
                    if (!Convert(field.value, v)) return false;
                    dict->Set(std::string(field.key), std::move(v));
                }
                out = JsonValue(std::move(dict));
                return true;
            }
        }
        return false;
    }

private:
    simdjson::dom::parser parser_;
};

// One parser per thread keeps its buffers from one text to the next.
FastParser& ThreadParser() {
    thread_local FastParser fast;
    return fast;
}

JsonValue ParseFast(std::string_view text, bool strict) {
    if (text.find('\0') == std::string_view::npos) {
        JsonValue out;
        if (ThreadParser().TryParse(text, out)) return out;
    }
    return ParseText(text, strict);
}

// ---- rows straight from the document ----

JsonKind KindOf(const simdjson::dom::element& e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::NULL_VALUE:
            return JsonKind::Null;
        case T::BOOL:
            return JsonKind::Bool;
        case T::INT64:
            return JsonKind::Integer;
        case T::UINT64:
        case T::DOUBLE:
            return JsonKind::Double;
        case T::STRING:
            return JsonKind::String;
        case T::ARRAY:
            return JsonKind::List;
        case T::OBJECT:
            return JsonKind::Dict;
    }
    return JsonKind::Null;
}

JsonValue CopyElement(const void* element) {
    JsonValue out;
    if (!FastParser::Convert(*static_cast<const simdjson::dom::element*>(element), out))
        throw std::logic_error("a JSON document holds a value of no known kind");
    return out;
}

// The element as Convert would make it, without making it.
JsonView ViewOf(const simdjson::dom::element& e) {
    using T = simdjson::dom::element_type;
    switch (e.type()) {
        case T::NULL_VALUE:
            return JsonView::Null();
        case T::BOOL:
            return JsonView::Bool(e.get_bool().value_unsafe());
        case T::INT64:
            return JsonView::Integer(e.get_int64().value_unsafe());
        case T::UINT64:  // beyond the signed range: the magnitude as a double
            return JsonView::Double(static_cast<double>(e.get_uint64().value_unsafe()));
        case T::DOUBLE:
            return JsonView::Double(e.get_double().value_unsafe());
        case T::STRING:
            return JsonView::String(e.get_string().value_unsafe());
        case T::ARRAY:
            return JsonView::Container(JsonKind::List, &e, &CopyElement);
        case T::OBJECT:
            return JsonView::Container(JsonKind::Dict, &e, &CopyElement);
    }
    return JsonView::Null();
}

JsonRowsResult ReadDocumentRows(const simdjson::dom::element& root, std::string_view listKey,
                                JsonRowSink& sink) {
    if (!root.is_object()) return JsonRowsResult::NotAnObject;
    simdjson::dom::element data;
    bool found = false;
    // Named: a range-for over value_unsafe() would outlive the result object it points into.
    simdjson::dom::object top = root.get_object().value_unsafe();
    for (auto field : top) {
        if (field.key != listKey) continue;
        data = field.value;  // the last of a repeated key, as the model keeps it
        found = true;
    }
    if (!found || !data.is_array()) return JsonRowsResult::NoList;
    simdjson::dom::array rows = data.get_array().value_unsafe();
    sink.Reserve(rows.size());
    std::size_t index = 0;
    for (simdjson::dom::element row : rows) {
        auto kind = KindOf(row);
        sink.BeginRow(index++, kind);
        if (kind == JsonKind::Dict) {
            simdjson::dom::object members = row.get_object().value_unsafe();
            for (auto it = members.begin(); it != members.end(); ++it) {
                std::string_view key = it.key();
                simdjson::dom::element value = it.value();
                try {
                    sink.Member(key, ViewOf(value));
                } catch (...) {
                    // A later value of the key replaces this one: it alone counts.
                    bool repeated = false;
                    for (auto later = it; !repeated && ++later != members.end();)
                        repeated = later.key() == key;
                    if (!repeated) throw;
                }
            }
        }
        sink.EndRow();
    }
    return JsonRowsResult::Read;
}

JsonRowsResult ReadModelRows(const JsonValue& root, std::string_view listKey, JsonRowSink& sink) {
    auto& dict = root.AsDict();
    if (!dict) return JsonRowsResult::NotAnObject;
    auto* data = dict->Find(listKey);
    if (!data || !data->IsList()) return JsonRowsResult::NoList;
    auto& rows = *data->AsList();
    sink.Reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sink.BeginRow(i, rows[i].Kind());
        if (auto& members = rows[i].AsDict())
            for (auto& [key, value] : *members) sink.Member(key, JsonView(value));
        sink.EndRow();
    }
    return JsonRowsResult::Read;
}

JsonRowsResult ReadRows(std::string_view text, std::string_view listKey, JsonRowSink& sink,
                        FastParser& parser, bool padded) {
    if (text.find('\0') == std::string_view::npos) {
        simdjson::dom::element root;
        if (parser.TryParse(text, root, padded)) return ReadDocumentRows(root, listKey, sink);
    }
    // What the fast parser refuses: errors with their positions, and the texts the rules
    // accept beyond it, read through the model.
    return ReadModelRows(ParseText(text, false), listKey, sink);
}

// The parser lent to this thread's next JsonRows::Read, if any.
thread_local JsonRowsParser* lentParser = nullptr;
}  // namespace

static_assert(JsonRowsParser::kPadding >= simdjson::SIMDJSON_PADDING);

struct JsonRowsParser::Impl {
    FastParser fast;
    std::unique_ptr<char[]> text;
    std::size_t capacity = 0;

    // Whether the text lies in this parser's buffer with the padding after it.
    bool Holds(std::string_view t) const {
        auto begin = reinterpret_cast<std::uintptr_t>(text.get());
        auto at = reinterpret_cast<std::uintptr_t>(t.data());
        return text && at >= begin && at - begin + t.size() + kPadding <= capacity;
    }
};

JsonRowsParser::JsonRowsParser() : impl_(std::make_unique<Impl>()) {}
JsonRowsParser::~JsonRowsParser() = default;
JsonRowsParser::JsonRowsParser(JsonRowsParser&&) noexcept = default;
JsonRowsParser& JsonRowsParser::operator=(JsonRowsParser&&) noexcept = default;

char* JsonRowsParser::Room(std::size_t size, std::size_t keep) {
    auto& impl = *impl_;
    if (size + kPadding > impl.capacity) {
        auto bigger = std::make_unique_for_overwrite<char[]>(size + kPadding);
        if (keep > 0) std::memcpy(bigger.get(), impl.text.get(), std::min(keep, impl.capacity));
        impl.text = std::move(bigger);
        impl.capacity = size + kPadding;
    }
    // What the parser may read ahead is never left unwritten.
    std::memset(impl.text.get() + size, 0, kPadding);
    return impl.text.get();
}

JsonRowsParser::Lend::Lend(JsonRowsParser& parser) {
    lentParser = &parser;
}
JsonRowsParser::Lend::~Lend() {
    lentParser = nullptr;
}

JsonRowsResult JsonRows::Read(std::string_view text, std::string_view listKey, JsonRowSink& sink) {
    // Taken for this text alone: a reader that reads a text of its own mid-walk does not
    // parse over the document being walked.
    if (auto* lent = std::exchange(lentParser, nullptr)) {
        auto& impl = *lent->impl_;
        return ReadRows(text, listKey, sink, impl.fast, impl.Holds(text));
    }
    // A parser of its own: a member's reader may parse a text of its own mid-walk. A large
    // text gets one that is freed after the walk, so no worker keeps a table's document
    // buffers (a few times the text) for the rest of the run; a loader of many large texts
    // lends a JsonRowsParser of its own for the load.
    constexpr std::size_t kKeepBuffersBelow = 1 << 20;
    if (text.size() >= kKeepBuffersBelow) {
        auto once = std::make_unique<FastParser>();
        return ReadRows(text, listKey, sink, *once, false);
    }
    thread_local FastParser rowParser;
    return ReadRows(text, listKey, sink, rowParser, false);
}

JsonValue Json::Parse(std::string_view text) {
    return ParseFast(text, true);
}

JsonValue Json::ParseLeading(std::string_view text) {
    return ParseFast(text, false);
}

std::string Json::Write(const JsonValue& value, bool prettyPrint) {
    JsonWriter writer(prettyPrint);
    writer.Value(value);
    return writer.Take();
}

}  // namespace engine
