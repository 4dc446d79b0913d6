// The attribution SDK: started once with the app token, then receives conversion events.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    AttributionLogLevel logLevel = AttributionLogLevel::Suppress;
    bool sendInBackground = false;
    // Receives the SDK's own log lines; none set means the SDK logs as it likes.
    std::function<void(const std::string& message)> logCallback;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    // A revenue in the currency when given.
    virtual void TrackEvent(const std::string& token, std::optional<double> revenue = {},
                            const std::string& currency = {}) = 0;
};

class RecordingAttributionSdk : public AttributionSdk, public SdkCallLog {
public:
    void Start(const AttributionConfig& c) override {
        started = c;
        Record("Start",
               {c.appToken, std::to_string(static_cast<int>(c.environment)),
                std::to_string(static_cast<int>(c.logLevel)), c.sendInBackground ? "true" : "false",
                c.logCallback ? "log callback" : ""});
    }
    void TrackEvent(const std::string& token, std::optional<double> revenue,
                    const std::string& currency) override {
        Record("TrackEvent", {token, revenue ? std::to_string(*revenue) : "", currency});
    }
    // Plays the SDK writing a log line through the callback given at start.
    void EmitLog(const std::string& message) {
        if (started && started->logCallback) started->logCallback(message);
    }
    std::optional<AttributionConfig> started;
};

}  // namespace engine
