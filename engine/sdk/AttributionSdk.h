// The attribution SDK: started once with the app token, then receives conversion events.
#pragma once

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
        Record("Start", {c.appToken, std::to_string(static_cast<int>(c.environment)),
                         std::to_string(static_cast<int>(c.logLevel)),
                         c.sendInBackground ? "true" : "false"});
    }
    void TrackEvent(const std::string& token, std::optional<double> revenue,
                    const std::string& currency) override {
        Record("TrackEvent", {token, revenue ? std::to_string(*revenue) : "", currency});
    }
    std::optional<AttributionConfig> started;
};

}  // namespace engine
