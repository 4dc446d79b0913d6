#include "framework/assets/AssetFileName.h"

namespace Vornex {

namespace {
// Percent-encodes all but the unreserved characters of a URL.
std::string EscapeSegment(std::string_view segment) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : segment) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

bool HasControl(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && !HasControl(name);
}

bool IsPlainFolder(std::string_view folder) {
    if (HasControl(folder) || folder.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string_view::npos) end = folder.size();
        std::string_view segment = folder.substr(start, end - start);
        if (segment == ".." || segment == ".") return false;
        start = end + 1;
    }
    return true;
}

// The text and every form it decodes to pass the check: a server (or a proxy) that decodes
// "%2e%2e%2f" once more must not meet a path outside the folder.
template <class Check>
bool PassesDecoded(std::string_view text, Check check) {
    std::string current(text);
    for (int round = 0; round < 4; ++round) {
        if (!check(current)) return false;
        std::string decoded = AssetFileName::Unescape(current);
        if (decoded == current) return true;
        current = std::move(decoded);
    }
    return false;  // still decoding: no name of ours nests escapes that deep
}
}  // namespace

bool AssetFileName::IsAcceptedName(std::string_view name) {
    return PassesDecoded(name, IsPlainName);
}

bool AssetFileName::IsAcceptedFolder(std::string_view folder) {
    return PassesDecoded(folder, IsPlainFolder);
}

std::string AssetFileName::EscapeFolder(std::string_view folder) {
    std::string out;
    std::size_t start = 0;
    while (start <= folder.size()) {
        std::size_t end = folder.find('/', start);
        if (end == std::string_view::npos) end = folder.size();
        out += EscapeSegment(folder.substr(start, end - start));
        if (end < folder.size()) out += '/';
        start = end + 1;
    }
    return out;
}

std::string AssetFileName::Unescape(std::string_view text) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 &&
            hex(text[i + 2]) >= 0) {
            out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string AssetFileName::WithoutExtension(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace Vornex
