// The framework's log wrapper: each line headed by the device's local time "<MM/dd HH:mm:ss>",
// warnings in yellow and errors in red mark-up, written through the engine log (which the boot
// switches off at the product access point). The list and dump helpers only build their text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "framework/ext/CompositeFormat.h"

namespace Vornex {

class ExDebug {
public:
    ExDebug() = delete;

    static void Log(std::string_view obj, std::string_view message = {});
    static void LogWarning(std::string_view obj, std::string_view message = {});
    static void LogError(std::string_view msg, std::string_view message = {});
    // Cyan when no colour is given.
    static void LogColor(std::string_view obj, const engine::Color* color = nullptr,
                         std::string_view message = {});
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        Write(0, Header() + " " + CompositeFormat::Format(format, args...));
    }
    template <class... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args) {
        Write(1, "<color=#FFFF00>" + Header() + " " + CompositeFormat::Format(format, args...) +
                     "</color>");
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        Write(2, "<color=#FF0000>" + Header() + " " + CompositeFormat::Format(format, args...) +
                     "</color>");
    }
    // Built and written nowhere, as the wrapper has always done.
    static std::string LogList(const std::vector<std::string>& list, std::string_view typeName);

    // "<MM/dd HH:mm:ss>" of the device's local time.
    static std::string Header();
    // "message : " for a message, empty without one.
    static std::string MessagePart(std::string_view message);
    // RRGGBB of a colour.
    static std::string Hex(const engine::Color& color);

private:
    static void Write(int level, const std::string& line);
};

}  // namespace Vornex
