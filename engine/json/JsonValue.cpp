/*
 * Implements the value model: a tagged value over null, flag, integer, double, text, list and
 * dictionary, and a dictionary that keeps insertion order. Scalars sit in the value itself, while
 * lists and dictionaries are held through shared pointers. The dictionary stores its entries in
 * sequence and adds a hash or tree lookup, index_, once it holds kIndexFrom of them. Each change
 * to the entries must keep that index in step, as IndexOf relies on it for every lookup.
 */
#include "engine/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {

const char* JsonKindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::Bool:
            return "boolean";
        case JsonKind::Integer:
            return "integer";
        case JsonKind::Double:
            return "double";
        case JsonKind::String:
            return "text";
        case JsonKind::List:
            return "list";
        case JsonKind::Dict:
            return "dictionary";
    }
    // Reached only by a value outside the enumeration, for instance one made by a cast.
    return "unknown";
}

// Goes through the shortest decimal text of the float, so 0.1f is stored as 0.1 and not as
// 0.10000000149011612, the digits plain widening would show when written. Infinities and NaN keep
// the widened value.
JsonValue::JsonValue(float value) : v_(static_cast<double>(value)) {
    if (!std::isfinite(value)) return;
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double d;
    if (std::from_chars(buf, res.ptr, d).ec == std::errc()) v_ = d;
}

JsonValue::JsonValue(JsonList list) : v_(std::make_shared<JsonList>(std::move(list))) {}
JsonValue::JsonValue(JsonDict dict) : v_(std::make_shared<JsonDict>(std::move(dict))) {}
// A null pointer is not stored: the value stays at its default, so that code may dereference the
// pointer of a list value.
JsonValue::JsonValue(JsonListPtr list) {
    if (list) v_ = std::move(list);
}
JsonValue::JsonValue(JsonDictPtr dict) {
    if (dict) v_ = std::move(dict);
}

namespace {
// A logic_error, since asking for the wrong kind is a mistake of the calling code; callers test
// the kind first.
[[noreturn]] void WrongKind(JsonKind want, JsonKind have) {
    throw std::logic_error(std::string("JSON value is a ") + JsonKindName(have) + ", not a " +
                           JsonKindName(want));
}

// Shortest round-trip digits, laid out as the platform's default number text: plain notation
// for exponents from -5 to 14, otherwise "1.5E+20" / "1E-07".
std::string DoubleText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    bool negative = sci[0] == '-';
    if (negative) sci.erase(0, 1);
    auto ePos = sci.find('e');
    std::string mantissa = sci.substr(0, ePos);
    // The exponent follows the e with its sign, as in 1.2345e+03, and stoi reads both.
    int exponent = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    std::string out = negative ? "-" : "";
    // Here 1.5e+20 becomes 1.5E+20 and 1e-07 becomes 1E-07, with the exponent padded to at least
    // two digits.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exponent));
        if (e.size() < 2) e = "0" + e;
        return out + e;
    }
    if (exponent < 0) {
        // For 0.00012 the digits are 12 and the exponent is -4, so three zeros go between the
        // point and the digits.
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // For 1234.5 the digits are 12345 and the exponent is 3, so four digits stand before the
        // point. For 100 the single digit 1 is filled up with two zeros and no point is written.
        auto intDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
        }
    }
    return out;
}
}  // namespace

bool JsonValue::AsBool() const {
    if (!IsBool()) WrongKind(JsonKind::Bool, Kind());
    return std::get<bool>(v_);
}
std::int64_t JsonValue::AsInteger() const {
    if (!IsInteger()) WrongKind(JsonKind::Integer, Kind());
    return std::get<std::int64_t>(v_);
}
double JsonValue::AsDouble() const {
    if (!IsDouble()) WrongKind(JsonKind::Double, Kind());
    return std::get<double>(v_);
}
const std::string& JsonValue::AsString() const {
    if (!IsString()) WrongKind(JsonKind::String, Kind());
    return std::get<std::string>(v_);
}
// Unlike the scalar readers, this returns an empty pointer for another kind instead of throwing.
// The static gives the returned reference something lasting to refer to.
const JsonListPtr& JsonValue::AsList() const {
    static const JsonListPtr none;
    return IsList() ? std::get<JsonListPtr>(v_) : none;
}
const JsonDictPtr& JsonValue::AsDict() const {
    static const JsonDictPtr none;
    return IsDict() ? std::get<JsonDictPtr>(v_) : none;
}

// Only null has no text. Flags are capitalised, which JsonConvert::ParseBool reads back in any
// case.
std::optional<std::string> JsonValue::TextForm() const {
    switch (Kind()) {
        case JsonKind::Null:
            return std::nullopt;
        case JsonKind::Bool:
            return std::get<bool>(v_) ? "True" : "False";
        case JsonKind::Integer:
            return std::to_string(std::get<std::int64_t>(v_));
        case JsonKind::Double:
            return DoubleText(std::get<double>(v_));
        case JsonKind::String:
            return std::get<std::string>(v_);
        case JsonKind::List:
            return "(list)";
        case JsonKind::Dict:
            return "(dictionary)";
    }
    return std::nullopt;
}

// Kinds must match, so the integer 1 and the double 1.0 differ. Lists and dictionaries are
// compared by content, since comparing the variants would compare their pointers.
bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.Kind() != b.Kind()) return false;
    switch (a.Kind()) {
        case JsonKind::List:
            return *a.AsList() == *b.AsList();
        case JsonKind::Dict:
            return *a.AsDict() == *b.AsDict();
        default:
            return a.v_ == b.v_;
    }
}

// Entries go through Set, so a repeated key keeps its first position and takes the last value.
JsonDict::JsonDict(std::initializer_list<Entry> entries) {
    for (auto& e : entries) Set(e.first, e.second);
}

// An empty index_ means the dictionary is still small and is scanned; otherwise index_ must hold
// every key with its current position.
std::size_t JsonDict::IndexOf(std::string_view key) const {
    if (!index_.empty()) {
        auto it = index_.find(std::string(key));
        return it == index_.end() ? kNone : it->second;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key) return i;
    return kNone;
}

// The pointer leads into entries_, so adding or erasing a key may invalidate it.
const JsonValue* JsonDict::Find(std::string_view key) const {
    auto i = IndexOf(key);
    return i == kNone ? nullptr : &entries_[i].second;
}
JsonValue* JsonDict::Find(std::string_view key) {
    auto i = IndexOf(key);
    return i == kNone ? nullptr : &entries_[i].second;
}

const JsonValue& JsonDict::At(std::string_view key) const {
    if (auto* v = Find(key)) return *v;
    throw std::out_of_range("the key \"" + std::string(key) + "\" is not in the dictionary");
}

// Replacing a value leaves the key where it was, so the index needs no change; only a new key goes
// to the end.
void JsonDict::Set(std::string key, JsonValue value) {
    auto i = IndexOf(key);
    if (i != kNone) {
        entries_[i].second = std::move(value);
        return;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (!index_.empty()) {
        // The key has been moved into the entry by now, so it is read back from there.
        index_.emplace(entries_.back().first, entries_.size() - 1);
    } else if (entries_.size() >= kIndexFrom) {
        RebuildIndex();
    }
}

bool JsonDict::Erase(std::string_view key) {
    auto i = IndexOf(key);
    if (i == kNone) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    // Every entry after the erased one moves down by one, so the stored positions are stale and
    // the index is built anew, or left empty when the dictionary has become small.
    index_.clear();
    if (entries_.size() >= kIndexFrom) RebuildIndex();
    return true;
}

void JsonDict::Clear() {
    entries_.clear();
    index_.clear();
}

void JsonDict::RebuildIndex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

}  // namespace engine
