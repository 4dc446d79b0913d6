// A server failure: the reply's result code with the server's message and diagnostic text.
#pragma once

#include <stdexcept>
#include <string>

#include "game/api/ResultCodeType.h"

namespace Tarvik {

class TarvikException : public std::runtime_error {
public:
    // what() names only the code: the server's texts stay out of logs.
    TarvikException(ResultCodeType resultCode, std::string message, std::string stackTrace)
        : std::runtime_error("server result code " + std::to_string(static_cast<int>(resultCode))),
          message_(std::move(message)),
          stackTrace_(std::move(stackTrace)),
          resultCode_(resultCode) {}

    const std::string& Message() const { return message_; }
    const std::string& StackTrace() const { return stackTrace_; }
    ResultCodeType ResultCode() const { return resultCode_; }
    std::string ToString() const {
        return "Message : " + message_ + "\nStackTrace : " + stackTrace_;
    }

private:
    std::string message_;
    std::string stackTrace_;
    ResultCodeType resultCode_;
};

}  // namespace Tarvik
