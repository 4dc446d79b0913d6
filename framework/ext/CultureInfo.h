// The device culture: the number and date separators that parsing and formatting follow.
#pragma once

#include <string>
#include <string_view>

namespace Vornex {

struct CultureInfo {
    std::string name;  // "" for the invariant culture
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string percentSymbol = "%";
    // Percent text: "n %" when true, "n%" when false.
    bool percentWithSpace = true;
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const CultureInfo& InvariantCulture();
    // A built-in culture by name ("", "en-US", "ja-JP", "de-DE", "fr-FR"); unknown names are an
    // error.
    static const CultureInfo& GetCultureInfo(std::string_view name);
    // The culture every parse and number text uses: the current runtime's, "ja-JP" unless a
    // setting changes it (and without a runtime). Setting it needs a live runtime.
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(std::string_view name);
};

// Sets the current culture for a scope and restores the previous one (tests pin the culture).
class CultureScope {
public:
    explicit CultureScope(std::string_view name);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    std::string previous_;
};

}  // namespace Vornex
