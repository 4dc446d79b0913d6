#include "framework/ext/ExSystem.h"

#include "engine/platform/DeviceInfo.h"
#include "framework/ext/ExString.h"

namespace Vornex {

std::string ExSystem::DeviceName() {
    const auto& d = engine::DeviceInfo::Current();
    return ExString::IsEmpty(d.deviceName) ? d.deviceModel : d.deviceName;
}

std::string ExSystem::SystemInfoToString() {
    const auto& d = engine::DeviceInfo::Current();
    std::string out;
    auto line = [&out](const char* label, const std::string& value) {
        out += label;
        out += value;
        out += '\n';
    };
    auto flag = [](bool b) { return std::string(b ? "True" : "False"); };
    line("[deviceModel]", d.deviceModel);
    line("[deviceName]", d.deviceName);
    line("[deviceType]", std::to_string(static_cast<int>(d.deviceType)));
    line("[graphicsDeviceId]", std::to_string(d.graphicsDeviceId));
    line("[graphicsDeviceName]", d.graphicsDeviceName);
    line("[graphicsDeviceVendor]", d.graphicsDeviceVendor);
    line("[graphicsDeviceVendorId]", std::to_string(d.graphicsDeviceVendorId));
    line("[graphicsDeviceVersion]", d.graphicsDeviceVersion);
    line("[graphicsMemorySize]", std::to_string(d.graphicsMemorySize));
    line("[graphicsShaderLevel]", std::to_string(d.graphicsShaderLevel));
    line("[operatingSystem]", d.operatingSystem);
    line("[processorCount]", std::to_string(d.processorCount));
    line("[processorType]", d.processorType);
    line("[supportedRenderTargetCount]", std::to_string(d.supportedRenderTargetCount));
    line("[supports3dTextures]", flag(d.supports3dTextures));
    line("[supportsAccelerometer]", flag(d.supportsAccelerometer));
    line("[supportsComputeShaders]", flag(d.supportsComputeShaders));
    line("[supportsGyroscope]", flag(d.supportsGyroscope));
    line("[supportsImageEffects]", flag(d.supportsImageEffects));
    line("[supportsInstancing]", flag(d.supportsInstancing));
    line("[supportsLocationService]", flag(d.supportsLocationService));
    line("[supportsRenderToCubemap]", flag(d.supportsRenderToCubemap));
    line("[supportsShadows]", flag(d.supportsShadows));
    line("[supportsVibration]", flag(d.supportsVibration));
    line("[systemMemorySize]", std::to_string(d.systemMemorySize));
    return out;
}

}  // namespace Vornex
