// A client over the fake game server with recording SDKs, and readers of what the offerwall
// SDK was told.
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/Sdk.h"
#include "tests/game/api/ApiFixture.h"
#include "tests/support/world/WorldRows.h"

namespace bridges_test {

inline engine::RecordingOfferwallSdk& Offerwall() {
    return dynamic_cast<engine::RecordingOfferwallSdk&>(engine::Sdk::Offerwall());
}

// The arguments of one TrackEvent call as the SDK records them: category and name labels,
// the two parameters, the value, then three named values (empty names and 0 when unused).
inline std::vector<std::string> EventArgs(const std::string& category, const std::string& name,
                                          const std::string& p1, const std::string& p2,
                                          long long value) {
    return {category, name, p1, p2, std::to_string(value), "", "0", "", "0", "", "0"};
}

class BridgeFixture : public api_test::ApiFixture {
protected:
    BridgeFixture() { engine::Sdk::ResetToRecording(); }

    // Runs the client through CallRetryAPI to its end; false when it did not end.
    bool RunClient(const std::shared_ptr<Tarvik::TarvikHttpClient>& c) {
        auto outcome = Run(c);
        if (!RunUntilDone()) return false;
        Settle();
        return outcome->successes == 1;
    }
    static std::vector<std::vector<std::string>> TrackedSince(std::size_t first) {
        std::vector<std::vector<std::string>> out;
        const auto calls = Offerwall().CallsOf("TrackEvent");
        for (std::size_t i = first; i < calls.size(); ++i) out.push_back(calls[i].args);
        return out;
    }
    static std::size_t TrackedCount() { return Offerwall().CallsOf("TrackEvent").size(); }
};

}  // namespace bridges_test
