// The errors the stream library raises itself: timeouts and empty sequences.
#pragma once

#include <stdexcept>
#include <string>

namespace engine::rx {

// Raised by Timeout when a stream produced nothing in time.
class TimeoutException : public std::runtime_error {
public:
    TimeoutException() : std::runtime_error("The operation has timed out.") {}
};

// Raised by First (and by awaiting a stream) when the stream completed without a value.
class EmptySequenceException : public std::runtime_error {
public:
    EmptySequenceException() : std::runtime_error("Sequence contains no elements.") {}
};

}  // namespace engine::rx
