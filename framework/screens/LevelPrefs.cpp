/*
 * Keeps every value as text in keyValueDictionary and converts on the way in and out. The setters
 * write a text form, and the typed getters find the text and hand it to the matching parser. Since
 * no type is stored with the entry, a value set as one type can be read as another if its text
 * parses.
 */
#include "framework/screens/LevelPrefs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace Vornex {
namespace {

// Text made only of whitespace ends with b equal to e and comes back empty. The casts matter
// because isspace is undefined for negative char values.
std::string Trim(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return text.substr(b, e - b);
}

bool EqualsIgnoreCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both texts must end together, so "tru" and "trueish" both differ from "true".
    return i == a.size() && b[i] == '\0';
}

}  // namespace

// Accepts just the two words, so "1" fails; out is left untouched on failure.
bool LevelPrefs::ParseBool(const std::string& text, bool& out) {
    std::string t = Trim(text);
    if (EqualsIgnoreCase(t, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(t, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool LevelPrefs::ParseInt64(const std::string& text, std::int64_t& out) {
    std::string t = Trim(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // The whole text must be consumed and fit 64 bits. "12abc" returns false although out already
    // holds 12, so callers must test the result before using out.
    return ec == std::errc{} && ptr == t.data() + t.size();
}

bool LevelPrefs::ParseFloat(const std::string& text, float& out) {
    std::string t = Trim(text);
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    if (t.empty()) return false;
    // from_chars ignores the locale: the decimal mark is a point, and forms such as "1e3" are read
    // too.
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc{} && ptr == t.data() + t.size();
}

std::string LevelPrefs::FormatFloat(float value) {
    // Shortest text that reads back as the same float.
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return "0";
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buffer, ptr);
}

bool LevelPrefs::HasKey(const std::string& key) const {
    return keyValueDictionary.count(key) > 0;
}

bool LevelPrefs::GetBool(const std::string& key, bool defaultValue) const {
    auto it = keyValueDictionary.find(key);
    if (it == keyValueDictionary.end()) return defaultValue;
    bool value = false;
    // The default plays no part once the key exists: "yes" gives false even with a default of
    // true.
    return ParseBool(it->second, value) ? value : false;
}

int LevelPrefs::GetInt(const std::string& key, int defaultValue) const {
    auto it = keyValueDictionary.find(key);
    if (it == keyValueDictionary.end()) return defaultValue;
    std::int64_t value = 0;
    if (!ParseInt64(it->second, value)) return 0;
    // Parsed as 64 bits first, then narrowed: with a 32-bit int, "3000000000" parses but is out of
    // range and gives 0 instead of a wrapped number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

std::int64_t LevelPrefs::GetLong(const std::string& key, std::int64_t defaultValue) const {
    auto it = keyValueDictionary.find(key);
    if (it == keyValueDictionary.end()) return defaultValue;
    std::int64_t value = 0;
    return ParseInt64(it->second, value) ? value : 0;
}

float LevelPrefs::GetFloat(const std::string& key, float defaultValue) const {
    auto it = keyValueDictionary.find(key);
    if (it == keyValueDictionary.end()) return defaultValue;
    float value = 0;
    return ParseFloat(it->second, value) ? value : 0.0f;
}

std::string LevelPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = keyValueDictionary.find(key);
    return it == keyValueDictionary.end() ? defaultValue : it->second;
}

void LevelPrefs::SetBool(const std::string& key, bool value) {
    // ParseBool ignores case, so these capitalised words read back.
    keyValueDictionary[key] = value ? "True" : "False";
}
void LevelPrefs::SetInt(const std::string& key, int value) {
    keyValueDictionary[key] = std::to_string(value);
}
void LevelPrefs::SetLong(const std::string& key, std::int64_t value) {
    keyValueDictionary[key] = std::to_string(value);
}
void LevelPrefs::SetFloat(const std::string& key, float value) {
    keyValueDictionary[key] = FormatFloat(value);
}
void LevelPrefs::SetString(const std::string& key, const std::string& value) {
    keyValueDictionary[key] = value;
}

void LevelPrefs::DeleteKey(const std::string& key) {
    keyValueDictionary.erase(key);
}
void LevelPrefs::DeleteAll() {
    keyValueDictionary.clear();
}

std::string LevelPrefs::ToString() const {
    std::ostringstream out;
    out << "LevelPrefsには" << keyValueDictionary.size() << "個のキーが登録されています。\n";
    // The map is ordered, so the lines come out sorted by key.
    for (const auto& [key, value] : keyValueDictionary) out << "[" << key << "]" << value << "\n";
    return out.str();
}

}  // namespace Vornex
