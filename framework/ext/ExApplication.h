// Opens a web address outside the client: the browser, or the store app for the store link.
#pragma once

#include <string>
#include <string_view>

namespace Vornex {

class ExApplication {
public:
    ExApplication() = delete;

    // Percent-encodes the address and asks the system to open it. Only http, https and the
    // store's market scheme are opened; any other scheme is refused with an error in the log.
    static bool OpenURL(std::string_view url);
    // Every character outside letters, digits and - _ . ~ ! # $ & ' ( ) * + , / : ; = ? @ as %XX
    // per UTF-8 byte; the percent sign itself included.
    static std::string EscapeURL(std::string_view url);
};

}  // namespace Vornex
