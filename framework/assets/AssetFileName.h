// The rules for the names and folders that the content server's list hands the device.
#pragma once

#include <string>
#include <string_view>

namespace Vornex {

class AssetFileName {
public:
    AssetFileName() = delete;

    // A name the device may save a file under: not empty, no "/", "\", "..", no control
    // character. Names come from the server, so anything else could leave the asset folder.
    static bool IsAcceptedName(std::string_view name);
    // A server folder: a URL path of segments split by "/"; no ".." segment, no "\" and no
    // control character.
    static bool IsAcceptedFolder(std::string_view folder);
    // The folder with each segment escaped for a URL, the slashes kept.
    static std::string EscapeFolder(std::string_view folder);
    // Percent-escapes decoded (a broken escape stays as it is).
    static std::string Unescape(std::string_view text);
    // The last path segment without everything from its last ".".
    static std::string WithoutExtension(std::string_view path);
};

}  // namespace Vornex
