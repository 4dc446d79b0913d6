/*
 * Keeps a fixed table of cultures and a current-culture setting that points into it. The table is
 * built on first use and not changed afterwards, so references to its entries stay good while the
 * program runs. CultureScope switches the setting by name and puts the earlier name back when it
 * ends.
 */
#include "framework/ext/CultureInfo.h"

#include <array>

#include "engine/runtime/RuntimeSetting.h"
#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

namespace {

CultureInfo Make(std::string name, std::string decimal, std::string group, bool percentSpace,
                 std::string dateSep = "/", std::string amDesignator = "AM",
                 std::string pmDesignator = "PM") {
    CultureInfo c;
    c.name = std::move(name);
    c.decimalSeparator = std::move(decimal);
    c.groupSeparator = std::move(group);
    c.percentWithSpace = percentSpace;
    c.dateSeparator = std::move(dateSep);
    c.amDesignator = std::move(amDesignator);
    c.pmDesignator = std::move(pmDesignator);
    return c;
}

const std::array<CultureInfo, 5>& Cultures() {
    // Entries are also picked by position: index 0 is the invariant culture and index 2, ja-JP,
    // the default, so reordering them would change both.
    static const std::array<CultureInfo, 5> cultures = {
        Make("", ".", ",", true),
        Make("en-US", ".", ",", false),
        Make("ja-JP", ".", ",", false, "/", "午前", "午後"),
        Make("de-DE", ",", ".", true, "."),
        Make("fr-FR", ",", "\u202F", true, "/"),
    };
    return cultures;
}

struct CurrentCultureTag {
    static constexpr const char* kName = "the current culture";
    static const CultureInfo* Default() { return &Cultures()[2]; }
};
using Current = engine::RuntimeSetting<CurrentCultureTag>;

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    return Cultures()[0];
}

// The match is exact, so "ja" or "JA-JP" throws, while an empty name gives the invariant culture.
const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    for (auto& c : Cultures())
        if (c.name == name) return c;
    throw ArgumentError("Culture is not supported: '" + std::string(name) + "'");
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return *Current::Get();
}

void CultureInfo::SetCurrentCulture(std::string_view name) {
    // The lookup throws before Set is reached, so an unknown name leaves the current culture as it
    // was.
    Current::Set(&GetCultureInfo(name));
}

CultureScope::CultureScope(std::string_view name) : previous_(CultureInfo::CurrentCulture().name) {
    CultureInfo::SetCurrentCulture(name);
}

CultureScope::~CultureScope() {
    // A runtime that went first took its culture with it.
    if (engine::Runtime::Current()) CultureInfo::SetCurrentCulture(previous_);
}

}  // namespace Vornex
