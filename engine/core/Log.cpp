/*
 * Sends messages to one replaceable sink, by default standard error. Exception turns a caught
 * error into text through Describe and hands it to Write.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace engine {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = [](LogLevel level, std::string_view message) {
        static const char* names[] = {"info", "warning", "error"};
        std::cerr << "[" << names[static_cast<int>(level)] << "] " << message << '\n';
    };
    return sink;
}

std::atomic<bool> enabled{true};

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Switching the log off silences infos and warnings; errors still pass.
    if (level != LogLevel::Error && !enabled.load(std::memory_order_relaxed)) return;
    Sink sink;
    {
        std::lock_guard lock(SinkMutex());
        // Calling a copy outside the lock lets a sink log or replace the sink without deadlock.
        // Threads may therefore be inside the sink at once.
        sink = CurrentSink();
    }
    if (sink) sink(level, message);
}

std::string Log::Describe(std::exception_ptr error) {
    // Rethrowing a null exception_ptr is undefined, so it is caught here.
    if (!error) return "unknown error";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

void Log::Exception(std::exception_ptr error, std::string_view where) {
    std::string text = where.empty() ? std::string{} : std::string(where) + ": ";
    text += Describe(error);
    Write(LogLevel::Error, text);
}

void Log::SetEnabled(bool on) {
    enabled.store(on);
}
bool Log::Enabled() {
    return enabled.load();
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    // Handed back so a caller can restore it later. An empty sink discards everything, errors
    // included.
    return previous;
}

}  // namespace engine
