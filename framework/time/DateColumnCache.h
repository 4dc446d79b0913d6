// The parsed value of a row's date text, re-parsed only when the text has changed.
#pragma once

#include <optional>
#include <string>

#include "framework/time/DateTimeField.h"

namespace Vornex {

// Kept beside a date column's text field (never stored); a text that is missing or no date
// leaves the last parsed value, which starts as the minimum date.
class DateColumnCache {
public:
    const DateTime& Get(const std::optional<std::string>& text) const {
        if (text && *text != LastText()) {
            if (auto parsed = DateTime::TryParse(*text)) {
                value_ = *parsed;
                lastText_ = *text;
            }
        }
        return value_;
    }
    // Whether the text reads as a date, so that Get answers its value.
    bool IsDate(const std::optional<std::string>& text) const {
        Get(text);
        return text && *text == LastText();
    }

private:
    // Empty until a text is parsed (no date is the empty text): the minimum date's text, kept
    // once rather than formatted into every row a table file makes.
    const std::string& LastText() const {
        static const std::string minText = DateTime::MinValue().ToString();
        return lastText_.empty() ? minText : lastText_;
    }

    mutable std::string lastText_;
    mutable DateTime value_;
};

}  // namespace Vornex
