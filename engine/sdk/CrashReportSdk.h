// The crash-report SDK: switched on or off, told the user and extra data.
#pragma once

#include <map>
#include <string>

#include "engine/sdk/SdkCallLog.h"

namespace engine {

// Pairs a crash-reporting interface with a recording implementation that keeps the latest state in
// public fields and also appends every call to the inherited call log, so a test can check either
// the end result or the sequence of calls.
class CrashReportSdk {
public:
    virtual ~CrashReportSdk() = default;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void AddExtraData(const std::string& key, const std::string& value) = 0;
};

class RecordingCrashReportSdk : public CrashReportSdk, public SdkCallLog {
public:
    void SetEnabled(bool e) override {
        enabled = e;
        Record("SetEnabled", {e ? "true" : "false"});
    }
    void SetUserId(const std::string& id) override {
        userId = id;
        Record("SetUserId", {id});
    }
    void AddExtraData(const std::string& k, const std::string& v) override {
        // A repeated key overwrites the earlier value here, while the log keeps both calls.
        extraData[k] = v;
        Record("AddExtraData", {k, v});
    }
    bool enabled = false;
    std::string userId;
    std::map<std::string, std::string> extraData;
};

}  // namespace engine
