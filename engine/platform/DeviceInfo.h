// What the device reports about itself: model, graphics, processor, memory and capabilities.
#pragma once

#include <string>

namespace engine {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

struct DeviceInfo {
    std::string deviceModel = "Headless";
    std::string deviceName = "headless";
    DeviceType deviceType = DeviceType::Desktop;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor = "";
    int graphicsDeviceVendorId = 0;
    std::string graphicsDeviceVersion = "NULL 1.0 [1.0]";
    int graphicsMemorySize = 0;
    int graphicsShaderLevel = 0;
    std::string operatingSystem = "Linux";
    int processorCount = 1;
    std::string processorType = "";
    int supportedRenderTargetCount = 1;
    bool supports3dTextures = false;
    bool supportsAccelerometer = false;
    bool supportsComputeShaders = false;
    bool supportsGyroscope = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsLocationService = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    bool supportsVibration = false;
    int systemMemorySize = 0;

    // The current device; a setting, so tests and the platform layer can describe one.
    static const DeviceInfo& Current();
    static void SetCurrent(DeviceInfo info);
};

}  // namespace engine
