// Client of Login: describes the device and brings the core account tables; the caller copies
// result.userLoginBonus into the login-bonus list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/api/TarvikHttpClient.h"

namespace Tarvik {

class LoginHttpClient : public TarvikHttpClient {
public:
    LoginHttpClient() = default;  // for the replay: every field at its default
    // Reads the device record and the device description now: a retry sends these values.
    explicit LoginHttpClient(const std::string& advertisingId);
    std::string ApiName() const override { return "Login"; }
    static const std::vector<std::string>& Keys();
    // The advertising id the title sends when the platform gave none.
    static std::string FailedAdvertisingId(const std::string& platformError);

protected:
    engine::JsonDict RequestData() const override;
    std::vector<std::string> ReplyKeys() const override { return Keys(); }
    void OnReplyApplied(const HttpResponse& reply) override;

private:
    std::optional<std::string> uuid;
    std::optional<std::string> deviceModel;
    std::optional<std::string> deviceName;
    int platform = 0;
    std::optional<std::string> advertId;
    int deviceType = 0;
    std::optional<std::string> deviceUniqueIdentifier;
    int graphicsDeviceId = 0;
    std::optional<std::string> graphicsDeviceName;
    std::optional<std::string> graphicsDeviceVendor;
    int graphicsDeviceVendorId = 0;
    std::optional<std::string> graphicsDeviceVersion;
    int graphicsMemorySize = 0;
    int graphicsShaderLevel = 0;
    std::optional<std::string> operatingSystem;
    int processorCount = 0;
    std::optional<std::string> processorType;
    int supportedRenderTargetCount = 0;
    bool supports3dTextures = false;
    bool supportsAccelerometer = false;
    bool supportsComputeShaders = false;
    bool supportsGyroscope = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsRenderTextures = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    int supportsStencil = 0;
    bool supportsVibration = false;
    int systemMemorySize = 0;
    int clientType = 0;
};

}  // namespace Tarvik
