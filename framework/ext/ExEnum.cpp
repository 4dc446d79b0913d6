/*
 * Parses the source text of an enumerator list into pairs of name and value, and compares names
 * without regard to letter case. ParseEnumerators cuts the list at commas and leaves explicit
 * values to ParseLiteral.
 */
#include "framework/ext/ExEnum.h"

#include <cctype>
#include <charconv>

namespace Vornex {

namespace {
std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

long long ParseLiteral(std::string_view text) {
    std::string_view s = TrimSpaces(text);
    // The sign comes off first so that the prefix test sees the digits: "-0x10" loses its sign,
    // then its prefix, and yields -16.
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // from_chars knows no literal suffixes and the check below demands that it consume everything,
    // so 10UL must shrink to 10. None of these letters is a hexadecimal digit.
    while (!s.empty() && (s.back() == 'u' || s.back() == 'U' || s.back() == 'l' || s.back() == 'L'))
        s.remove_suffix(1);
    long long value = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value, base);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        throw ArgumentError("Enumerator value is not an integer literal: '" + std::string(text) +
                            "'");
    return negative ? -value : value;
}
}  // namespace

std::vector<std::pair<std::string, long long>> detail::ParseEnumerators(std::string_view list) {
    std::vector<std::pair<std::string, long long>> out;
    // The value of an enumerator without its own, one above the previous: "A, B = 5, C" gives 0, 5
    // and 6.
    long long next = 0;
    while (!list.empty()) {
        auto comma = list.find(',');
        std::string_view item = TrimSpaces(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // A trailing comma leaves an empty item, which is no enumerator.
        if (item.empty()) continue;
        auto eq = item.find('=');
        std::string name(TrimSpaces(item.substr(0, eq)));
        long long value = eq == std::string_view::npos ? next : ParseLiteral(item.substr(eq + 1));
        out.emplace_back(std::move(name), value);
        next = value + 1;
    }
    return out;
}

bool ExEnum::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace Vornex
