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
        if (text != lastText_) {
            if (text) {
                if (auto parsed = DateTime::TryParse(*text)) {
                    value_ = *parsed;
                    lastText_ = text;
                }
            }
        }
        return value_;
    }
    // Whether the text reads as a date, so that Get answers its value.
    bool IsDate(const std::optional<std::string>& text) const {
        Get(text);
        return text && lastText_ == text;
    }

private:
    mutable std::optional<std::string> lastText_ = DateTime::MinValue().ToString();
    mutable DateTime value_;
};

}  // namespace Vornex
