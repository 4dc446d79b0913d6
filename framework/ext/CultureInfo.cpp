#include "framework/ext/CultureInfo.h"

#include <array>
#include <atomic>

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
    static const std::array<CultureInfo, 5> cultures = {
        Make("", ".", ",", true),
        Make("en-US", ".", ",", false),
        Make("ja-JP", ".", ",", false, "/", "午前", "午後"),
        Make("de-DE", ",", ".", true, "."),
        Make("fr-FR", ",", "\u202F", true, "/"),
    };
    return cultures;
}

std::atomic<const CultureInfo*>& Current() {
    static std::atomic<const CultureInfo*> current{&Cultures()[2]};
    return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    return Cultures()[0];
}

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    for (auto& c : Cultures())
        if (c.name == name) return c;
    throw ArgumentError("Culture is not supported: '" + std::string(name) + "'");
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return *Current().load(std::memory_order_acquire);
}

void CultureInfo::SetCurrentCulture(std::string_view name) {
    Current().store(&GetCultureInfo(name), std::memory_order_release);
}

CultureScope::CultureScope(std::string_view name) : previous_(CultureInfo::CurrentCulture().name) {
    CultureInfo::SetCurrentCulture(name);
}

CultureScope::~CultureScope() {
    CultureInfo::SetCurrentCulture(previous_);
}

}  // namespace Vornex
