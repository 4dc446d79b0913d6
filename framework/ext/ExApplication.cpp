/*
 * Escapes an address, reads the scheme from the escaped text and hands that same text to the
 * platform's opener only if the scheme is on a short list. Refusals are logged and reported as
 * false.
 */
#include "framework/ext/ExApplication.h"

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace Vornex {

namespace {
// ASCII only: the C library's classes follow the process locale and could keep a UTF-8 byte.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool KeptAsIs(unsigned char c) {
    if (IsAsciiAlnum(c)) return true;
    // The percent sign is absent, so an address that is already encoded is encoded again: "%20"
    // becomes "%2520".
    static constexpr std::string_view kKept = "-_.~!#$&'()*+,/:;=?@";
    return c < 0x80 && kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

// Returns the scheme in lower case, so "HTTPS:" matches "https". The result is empty when there is
// no colon, nothing before it, or a character a scheme may not contain, including a first
// character that is not a letter.
std::string Scheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        bool ok = letter || (i > 0 && (IsAsciiAlnum(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return scheme;
}
}  // namespace

std::string ExApplication::EscapeURL(std::string_view url) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool ExApplication::OpenURL(std::string_view url) {
    std::string escaped = EscapeURL(url);
    // A leading space has become "%20" by now, which is no valid scheme start, so such an address
    // is refused.
    std::string scheme = Scheme(escaped);
    // Other schemes (file, intent, javascript, app links) could reach local files or other apps.
    if (scheme != "http" && scheme != "https" && scheme != "market") {
        engine::Log::Error("OpenURL refused an address that is not a web or store link: " +
                           escaped);
        return false;
    }
    engine::UrlOpener::Current().Open(escaped);
    return true;
}

}  // namespace Vornex
