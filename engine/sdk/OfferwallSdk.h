// The offerwall-and-analytics SDK: user, cohorts, purchases and custom events.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Carries user, purchase and event data to an analytics service through an interface, with a
// recording version for tests. The recording version keeps no state besides the inherited log:
// each call becomes one entry whose arguments are turned into text in parameter order. Tests
// therefore compare strings, not numbers. This small pair type is how an event takes its extra
// named numbers.
struct NamedValue {
    std::string name;
    std::int64_t value = 0;
};

class OfferwallSdk {
public:
    virtual ~OfferwallSdk() = default;
    virtual void SetDebugMode(bool enabled) = 0;
    virtual void SetAppDataVersion(const std::string& version) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserLevel(std::int64_t level) = 0;
    virtual void SetCohort(int index, const std::string& value) = 0;
    virtual void TrackPurchase(const std::string& productId, const std::string& currency,
                               double price) = 0;
    // A pair left out arrives as an empty name with 0. The override declares no defaults, and C++
    // takes defaults from the static type of the object expression, so a call made directly on a
    // RecordingOfferwallSdk must pass all three.
    virtual void TrackEvent(const std::string& category, const std::string& name,
                            const std::string& parameter1, const std::string& parameter2,
                            std::int64_t value, const NamedValue& v1 = {},
                            const NamedValue& v2 = {}, const NamedValue& v3 = {}) = 0;
};

class RecordingOfferwallSdk : public OfferwallSdk, public SdkCallLog {
public:
    void SetDebugMode(bool e) override { Record("SetDebugMode", {e ? "true" : "false"}); }
    void SetAppDataVersion(const std::string& v) override { Record("SetAppDataVersion", {v}); }
    void SetUserId(const std::string& id) override { Record("SetUserId", {id}); }
    void SetUserLevel(std::int64_t l) override { Record("SetUserLevel", {std::to_string(l)}); }
    void SetCohort(int i, const std::string& v) override {
        Record("SetCohort", {std::to_string(i), v});
    }
    void TrackPurchase(const std::string& id, const std::string& cur, double price) override {
        // std::to_string writes a double with six decimals, so 4.99 is logged as 4.990000.
        Record("TrackPurchase", {id, cur, std::to_string(price)});
    }
    void TrackEvent(const std::string& c, const std::string& n, const std::string& p1,
                    const std::string& p2, std::int64_t v, const NamedValue& v1,
                    const NamedValue& v2, const NamedValue& v3) override {
        // Pairs left at their default are logged too, so an entry has eleven arguments whatever
        // the caller passed.
        Record("TrackEvent",
               {c, n, p1, p2, std::to_string(v), v1.name, std::to_string(v1.value), v2.name,
                std::to_string(v2.value), v3.name, std::to_string(v3.value)});
    }
};

}  // namespace engine
