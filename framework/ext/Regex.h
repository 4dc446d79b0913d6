// A compiled regular expression over UTF-8 texts (PCRE2 with Unicode categories).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Vornex {

class Regex {
public:
    enum Options : unsigned { None = 0, IgnoreCase = 1 };

    // A bad pattern is an ArgumentError naming the pattern and the position.
    explicit Regex(std::string_view pattern, unsigned options = None);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    // Invalid UTF-8 in the subject never matches across the bad bytes; it is no error.
    bool IsMatch(std::string_view subject) const;
    // Every match replaced; "$1" and "${name}" insert groups.
    std::string Replace(std::string_view subject, std::string_view replacement) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
    std::string pattern_;
};

}  // namespace Vornex
