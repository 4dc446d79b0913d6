// Client of Launch: opens a session for the device's account; the caller reads result.isExam.
#pragma once

#include <optional>
#include <string>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class LaunchHttpClient : public TarvikHttpClient {
public:
    LaunchHttpClient() = default;  // for the replay; sends 0 and null
    LaunchHttpClient(int platform, std::string uuid) : platform(platform), uuid(std::move(uuid)) {}
    std::string ApiName() const override { return "Launch"; }

protected:
    engine::JsonDict RequestData() const override;

private:
    int platform = 0;
    std::optional<std::string> uuid;
};

}  // namespace Tarvik
