/*
 * Builds log lines as text and hands them to the engine log. The log calls join a time header, an
 * optional message prefix and the object text, wrap the result in colour mark-up where it applies,
 * and pass it to Write, which maps a number to the engine's level. LogList just returns its text.
 */
#include "framework/ext/ExDebug.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "framework/ext/DateTime.h"

namespace Vornex {

std::string ExDebug::Header() {
    // Taken once, so that all five fields belong to the same instant.
    const DateTime now = DateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "<%02d/%02d %02d:%02d:%02d>", now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

std::string ExDebug::MessagePart(std::string_view message) {
    return message.empty() ? std::string() : std::string(message) + " : ";
}

std::string ExDebug::Hex(const engine::Color& color) {
    // Clamping keeps a channel at two digits: 1.2 would otherwise give 306, printed as 132. A
    // value of 0.5 gives 127.5, which rounds to 128 and prints as 80.
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
}

void ExDebug::Write(int level, const std::string& line) {
    // 0 is information, 1 a warning, and any other number an error.
    engine::Log::Write(level == 0   ? engine::LogLevel::Info
                       : level == 1 ? engine::LogLevel::Warning
                                    : engine::LogLevel::Error,
                       line);
}

void ExDebug::Log(std::string_view obj, std::string_view message) {
    Write(0, Header() + " " + MessagePart(message) + std::string(obj));
}

void ExDebug::LogWarning(std::string_view obj, std::string_view message) {
    Write(1, "<color=#FFFF00>" + Header() + " " + MessagePart(message) + std::string(obj) +
                 "</color>");
}

void ExDebug::LogError(std::string_view msg, std::string_view message) {
    Write(2, "<color=#FF0000>" + Header() + " " + MessagePart(message) + std::string(msg) +
                 "</color>");
}

void ExDebug::LogColor(std::string_view obj, const engine::Color* color, std::string_view message) {
    const engine::Color cyan{0, 1, 1, 1};
    Write(0, "<color=#" + Hex(color ? *color : cyan) + ">" + Header() + " " + MessagePart(message) +
                 std::string(obj) + "</color>");
}

// Entries a and b with the type name T give "List <T> [2]", then "[0] a" and "[1] b" on lines of
// their own.
std::string ExDebug::LogList(const std::vector<std::string>& list, std::string_view typeName) {
    std::string text = "List <" + std::string(typeName) + "> [" + std::to_string(list.size()) + "]";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += "\n[" + std::to_string(i) + "] " + list[i];
    return text;
}

}  // namespace Vornex
