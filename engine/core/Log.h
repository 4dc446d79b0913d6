// The engine's logger: levelled messages to a replaceable sink, switchable off.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Reports an exception caught at the top of a callback, task or stream.
    static void Exception(std::exception_ptr error, std::string_view where = {});
    static std::string Describe(std::exception_ptr error);

    static void Write(LogLevel level, std::string_view message);
    // Errors are always delivered to the sink; Info and Warning only while enabled.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Replaces the sink (default: standard error); returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
