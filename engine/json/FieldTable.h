// Per-class table of a row's fields in declaration order: binds them by name from parsed JSON
// and writes the stored ones, in place of reflection.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/json/JsonConvert.h"
#include "engine/json/JsonValue.h"
#include "engine/json/JsonView.h"
#include "engine/json/JsonWriter.h"

namespace engine {

// How one field type is read from a JSON value and, when kStored, written. Specialise it for
// a type of your own (a date, say) to make fields of that type bindable. Read takes a JsonView
// (read in place, from the model or straight from a parse) or a JsonValue (a view's value is
// then made in the model first).
template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<std::int32_t> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, std::int32_t& out) { out = JsonConvert::ToInt32(v); }
    static void Write(JsonWriter& w, std::int32_t v) { w.Int(v); }
};
template <>
struct FieldCodec<std::int64_t> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, std::int64_t& out) { out = JsonConvert::ToInt64(v); }
    static void Write(JsonWriter& w, std::int64_t v) { w.Int(v); }
};
template <>
struct FieldCodec<float> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, float& out) { out = JsonConvert::ToFloat(v); }
    static void Write(JsonWriter& w, float v) { w.Float(v); }
};
template <>
struct FieldCodec<double> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, double& out) { out = JsonConvert::ToDouble(v); }
    static void Write(JsonWriter& w, double v) { w.Double(v); }
};
template <>
struct FieldCodec<bool> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, bool& out) { out = JsonConvert::ToBool(v); }
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
};
// A text that may be null, as the server sends it.
template <>
struct FieldCodec<std::optional<std::string>> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, std::optional<std::string>& out) {
        if (v.IsString())
            out.emplace(JsonConvert::ValidText(v.AsString()));
        else
            out = JsonConvert::ToText(v);
    }
    static void Write(JsonWriter& w, const std::optional<std::string>& v) {
        if (v)
            w.String(*v);
        else
            w.Null();
    }
};
// A text that is never null: a null value stores the empty text.
template <>
struct FieldCodec<std::string> {
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, std::string& out) {
        if (v.IsString())
            out.assign(JsonConvert::ValidText(v.AsString()));
        else
            out = JsonConvert::ToText(v).value_or("");
    }
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
};
// Enumerations travel as their integer value; a value's name is not accepted.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using U = std::underlying_type_t<E>;
    static constexpr bool kStored = true;
    static void Read(const JsonView& v, E& out) {
        auto n = JsonConvert::ToInt64(v);
        if constexpr (std::is_signed_v<U>) {
            if (n < static_cast<std::int64_t>(std::numeric_limits<U>::min()) ||
                n > static_cast<std::int64_t>(std::numeric_limits<U>::max()))
                throw JsonConvertError(
                    JsonConvertError::Reason::Overflow,
                    "the value " + std::to_string(n) + " is outside the enumeration's range");
        } else {
            if (n < 0 || static_cast<std::uint64_t>(n) > std::numeric_limits<U>::max())
                throw JsonConvertError(
                    JsonConvertError::Reason::Overflow,
                    "the value " + std::to_string(n) + " is outside the enumeration's range");
        }
        out = static_cast<E>(static_cast<U>(n));
    }
    static void Write(JsonWriter& w, E v) { w.Int(static_cast<std::int64_t>(static_cast<U>(v))); }
};
// Lists and dictionaries are taken as they are (the very container) and never stored.
template <>
struct FieldCodec<JsonListPtr> {
    static constexpr bool kStored = false;
    static void Read(const JsonValue& v, JsonListPtr& out) {
        if (!v.IsNull() && !v.IsList())
            throw JsonConvertError(JsonConvertError::Reason::InvalidCast,
                                   std::string("a ") + JsonKindName(v.Kind()) + " is not a list");
        out = v.AsList();
    }
    static void Write(JsonWriter&, const JsonListPtr&) {}
};
template <>
struct FieldCodec<JsonDictPtr> {
    static constexpr bool kStored = false;
    static void Read(const JsonValue& v, JsonDictPtr& out) {
        if (!v.IsNull() && !v.IsDict())
            throw JsonConvertError(
                JsonConvertError::Reason::InvalidCast,
                std::string("a ") + JsonKindName(v.Kind()) + " is not a dictionary");
        out = v.AsDict();
    }
    static void Write(JsonWriter&, const JsonDictPtr&) {}
};

template <class Owner>
struct FieldInfo {
    std::string_view name;
    bool stored;
    void (*read)(Owner&, const JsonView&);
    void (*write)(const Owner&, JsonWriter&);
};

namespace detail {
template <class M>
struct MemberTraits;
template <class C, class T>
struct MemberTraits<T C::*> {
    using Owner = C;
    using Type = T;
};

template <auto Member>
void ReadMember(typename MemberTraits<decltype(Member)>::Owner& owner, const JsonView& v) {
    using T = typename MemberTraits<decltype(Member)>::Type;
    if constexpr (requires(const JsonView& view, T& out) { FieldCodec<T>::Read(view, out); }) {
        FieldCodec<T>::Read(v, owner.*Member);
    } else if (auto* model = v.Model()) {
        FieldCodec<T>::Read(*model, owner.*Member);
    } else {
        FieldCodec<T>::Read(v.ToValue(), owner.*Member);
    }
}
template <auto Member>
void WriteMember(const typename MemberTraits<decltype(Member)>::Owner& owner, JsonWriter& w) {
    using T = typename MemberTraits<decltype(Member)>::Type;
    FieldCodec<T>::Write(w, owner.*Member);
}
}  // namespace detail

// A field of the table; stored follows the type (dates, lists, dictionaries are not) unless
// the row says otherwise, as a cache field does.
template <auto Member>
FieldInfo<typename detail::MemberTraits<decltype(Member)>::Owner> MakeField(
    std::string_view name, std::optional<bool> stored = std::nullopt) {
    using T = typename detail::MemberTraits<decltype(Member)>::Type;
    return {name, stored.value_or(FieldCodec<T>::kStored) && FieldCodec<T>::kStored,
            &detail::ReadMember<Member>, &detail::WriteMember<Member>};
}

// The field named like the member itself, so key and name cannot drift apart.
#define ENGINE_FIELD(Class, member) ::engine::MakeField<&Class::member>(#member)
#define ENGINE_UNSTORED_FIELD(Class, member) ::engine::MakeField<&Class::member>(#member, false)

template <class Owner>
class FieldTable {
public:
    FieldTable(std::initializer_list<FieldInfo<Owner>> fields) : fields_(fields) {
        for (std::size_t i = 0; i < fields_.size(); ++i) byName_.emplace(fields_[i].name, i);
    }

    const std::vector<FieldInfo<Owner>>& Fields() const { return fields_; }
    const FieldInfo<Owner>* Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &fields_[it->second];
    }

    // Every key that names a field (exactly, case-sensitive) sets it, in the dictionary's order;
    // other keys are skipped. A conversion error names the key and stops the fill there.
    void Bind(Owner& owner, const JsonDict& values, bool storedOnly = false) const {
        for (auto& [key, value] : values) BindMember(owner, Find(key), key, value, storedOnly);
    }

    // One member, its field already found (null: no field of that name).
    static void BindMember(Owner& owner, const FieldInfo<Owner>* field, std::string_view key,
                           const JsonView& value, bool storedOnly = false) {
        if (!field || (storedOnly && !field->stored)) return;
        try {
            field->read(owner, value);
        } catch (const JsonConvertError& e) {
            throw JsonConvertError(e.GetReason(),
                                   "field \"" + std::string(key) + "\": " + e.what());
        }
    }

    // Finds the fields of one row after another: rows of a table file list their keys in one
    // order, so the field at a key's place in the last row is tried before the name index.
    class Cursor {
    public:
        explicit Cursor(const FieldTable& table) : table_(table) {}
        void NextRow() { position_ = 0; }
        const FieldInfo<Owner>* Find(std::string_view key) {
            auto at = position_++;
            if (at < seen_.size() && SameKey(seen_[at].key, key)) [[likely]]
                return seen_[at].field;
            return Learn(at, key);
        }

    private:
        const FieldInfo<Owner>* Learn(std::size_t at, std::string_view key) {
            if (at >= seen_.size()) seen_.resize(at + 1);
            seen_[at] = {std::string(key), table_.Find(key)};
            return seen_[at].field;
        }
        // Keys are short: compared a word at a time in place, without a library call.
        static bool SameKey(std::string_view a, std::string_view b) {
            auto n = a.size();
            if (n != b.size()) return false;
            const char* p = a.data();
            const char* q = b.data();
            if (n >= 8) {
                std::uint64_t diff =
                    Load<std::uint64_t>(p + n - 8) ^ Load<std::uint64_t>(q + n - 8);
                for (std::size_t i = 0; i + 8 < n; i += 8)
                    diff |= Load<std::uint64_t>(p + i) ^ Load<std::uint64_t>(q + i);
                return diff == 0;
            }
            if (n >= 4)
                return ((Load<std::uint32_t>(p) ^ Load<std::uint32_t>(q)) |
                        (Load<std::uint32_t>(p + n - 4) ^ Load<std::uint32_t>(q + n - 4))) == 0;
            for (std::size_t i = 0; i < n; ++i)
                if (p[i] != q[i]) return false;
            return true;
        }
        template <class Word>
        static Word Load(const char* p) {
            Word w;
            std::memcpy(&w, p, sizeof w);
            return w;
        }
        struct Seen {
            std::string key;
            const FieldInfo<Owner>* field = nullptr;
        };
        const FieldTable& table_;
        std::vector<Seen> seen_;
        std::size_t position_ = 0;
    };

    // The stored fields as one object, in declaration order.
    void WriteStored(const Owner& owner, JsonWriter& writer) const {
        writer.BeginObject();
        for (auto& f : fields_) {
            if (!f.stored) continue;
            writer.Key(f.name);
            f.write(owner, writer);
        }
        writer.EndObject();
    }

private:
    std::vector<FieldInfo<Owner>> fields_;
    std::unordered_map<std::string_view, std::size_t> byName_;
};

}  // namespace engine
