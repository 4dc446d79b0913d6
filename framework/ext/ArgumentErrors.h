// Typed errors of the helpers: a missing or out-of-range argument, a bad format, an empty sequence.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Vornex {

// A required argument was missing (null).
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string_view paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + std::string(paramName) +
                                "')"),
          paramName_(paramName) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An argument outside the range the operation accepts.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string_view paramName, std::string_view message)
        : std::out_of_range(std::string(message) + " (Parameter '" + std::string(paramName) + "')"),
          paramName_(paramName) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

// An argument that is present and in range but not acceptable.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A text that does not have the expected form.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An operation that is not valid in the object's current state (an empty sequence).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A key that a map does not hold.
class KeyNotFoundError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace Vornex
