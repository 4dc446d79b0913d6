/*
 * Expands a format in one pass from left to right, copying plain characters and halving doubled
 * braces. Each item is parsed as index, optional alignment and optional item format, then its
 * argument's ToText supplies the text, which is padded to the width. Errors throw, so a partly
 * built result is never returned.
 */
#include "framework/ext/CompositeFormat.h"

#include "framework/ext/ArgumentErrors.h"
#include "framework/ext/Unicode.h"

namespace Vornex {

namespace {
[[noreturn]] void Malformed(std::string_view format) {
    throw FormatError("Input string was not in a correct format: \"" + std::string(format) + "\"");
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string CompositeFormat::Format(std::string_view format, std::span<const FormatArg> args,
                                    const CultureInfo& culture) {
    std::string out;
    std::size_t i = 0, n = format.size();
    while (i < n) {
        char c = format[i];
        // Items consume their own closing brace further down, so one met here is either the first
        // of a pair or an error.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Malformed(format);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        auto skipSpaces = [&] {
            while (i < n && format[i] == ' ') ++i;
        };
        // The index must follow the brace directly: {0} and {0 ,5} pass, while { 0} and {} are
        // malformed.
        if (i >= n || !IsDigit(format[i])) Malformed(format);
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i++] - '0');
            // Checked after each digit, so the value never gets past 10000009 and can't overflow;
            // the alignment below is bounded the same way.
            if (index > 1000000) Malformed(format);
        }
        skipSpaces();
        int alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            bool left = i < n && format[i] == '-';
            if (left) ++i;
            if (i >= n || !IsDigit(format[i])) Malformed(format);
            while (i < n && IsDigit(format[i])) {
                alignment = alignment * 10 + (format[i++] - '0');
                if (alignment > 1000000) Malformed(format);
            }
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view itemFormat;
        if (i < n && format[i] == ':') {
            std::size_t start = ++i;
            while (i < n && format[i] != '}') {
                // Braces can't be escaped inside an item format, which ends at the first closing
                // brace: {0:D2} gives "D2", and {0:} gives an empty format just as {0} does.
                if (format[i] == '{') Malformed(format);
                ++i;
            }
            itemFormat = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Malformed(format);
        ++i;
        if (index >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size "
                "of the argument list: {" +
                std::to_string(index) + "} with " + std::to_string(args.size()) + " argument(s)");
        std::string text = args[index].ToText(itemFormat, culture);
        std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
        // Width counts UTF-16 units, not bytes: {0,5} with the text 午前 has length 2 and gets three
        // spaces in front, and {0,-5} gets them behind. Longer text is never cut, and the length <
        // width test keeps the unsigned subtraction from wrapping.
        std::size_t length = Unicode::Utf16Length(text);
        if (length < width && alignment > 0) out.append(width - length, ' ');
        out += text;
        if (length < width && alignment < 0) out.append(width - length, ' ');
    }
    return out;
}

}  // namespace Vornex
