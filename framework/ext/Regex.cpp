#include "framework/ext/Regex.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "framework/ext/ArgumentErrors.h"

namespace Vornex {

namespace {
std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

struct MatchData {
    explicit MatchData(const pcre2_code* code)
        : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (!data) throw std::bad_alloc();
    }
    ~MatchData() { pcre2_match_data_free(data); }
    pcre2_match_data* data;
};
}  // namespace

struct Regex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::string_view pattern, unsigned options)
    : code_(std::make_unique<Code>()), pattern_(pattern) {
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    if (options & IgnoreCase) flags |= PCRE2_CASELESS;
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags,
                                &error, &offset, nullptr);
    if (!code_->code)
        throw ArgumentError("Invalid pattern '" + pattern_ + "' at offset " +
                            std::to_string(offset) + ": " + ErrorText(error));
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

namespace {
// PCRE2 wants a valid pointer even for an empty subject.
PCRE2_SPTR Subject(std::string_view s) {
    static const char empty = 0;
    return reinterpret_cast<PCRE2_SPTR>(s.empty() ? &empty : s.data());
}
}  // namespace

bool Regex::IsMatch(std::string_view subject) const {
    MatchData match(code_->code);
    int rc = pcre2_match(code_->code, Subject(subject), subject.size(), 0, 0, match.data, nullptr);
    if (rc >= 0) return true;
    if (rc == PCRE2_ERROR_NOMATCH) return false;
    throw std::runtime_error("Regular expression '" + pattern_ + "' failed: " + ErrorText(rc));
}

std::string Regex::Replace(std::string_view subject, std::string_view replacement) const {
    std::string out(subject.size() + 16, '\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        PCRE2_SIZE length = out.size();
        int rc = pcre2_substitute(code_->code, Subject(subject), subject.size(), 0,
                                  PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH,
                                  nullptr, nullptr, Subject(replacement), replacement.size(),
                                  reinterpret_cast<PCRE2_UCHAR*>(out.data()), &length);
        if (rc >= 0) {
            out.resize(length);
            return out;
        }
        if (rc != PCRE2_ERROR_NOMEMORY)
            throw std::runtime_error("Regular expression '" + pattern_ +
                                     "' replacement failed: " + ErrorText(rc));
        out.assign(length, '\0');  // the needed length, with room for the terminator
    }
    throw std::runtime_error("Regular expression replacement did not fit");
}

}  // namespace Vornex
