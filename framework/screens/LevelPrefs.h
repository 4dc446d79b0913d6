// String table that carries small values from one screen to the next for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vornex {

class LevelPrefs {
public:
    bool HasKey(const std::string& key) const;

    // A typed read gives the default only for an absent key; a present text that does
    // not parse as the type gives that type's zero.
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetLong(const std::string& key, std::int64_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::size_t Count() const { return keyValueDictionary.size(); }

    std::string ToString() const;

    // Parsers shared by the typed reads; exposed for tests of the text forms.
    static bool ParseBool(const std::string& text, bool& out);
    static bool ParseInt64(const std::string& text, std::int64_t& out);
    static bool ParseFloat(const std::string& text, float& out);
    static std::string FormatFloat(float value);

private:
    std::map<std::string, std::string> keyValueDictionary;
};

}  // namespace Vornex
