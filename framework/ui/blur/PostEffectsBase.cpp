#include "framework/ui/blur/PostEffectsBase.h"

#include "engine/core/Log.h"

namespace Vornex::ImageEffects {

namespace {
bool deviceSupport = true;
}

bool PostEffectsBase::DeviceSupportsImageEffects() {
    return deviceSupport;
}
void PostEffectsBase::SetDeviceSupportsImageEffects(bool supported) {
    deviceSupport = supported;
}

bool PostEffectsBase::CheckResources() {
    engine::Log::Warning("CheckResources () for " + std::string(TypeName()) +
                         " should be overwritten.");
    return isSupported_;
}

void PostEffectsBase::OnEnable() {
    isSupported_ = true;
}

void PostEffectsBase::Start() {
    CheckResources();
}

bool PostEffectsBase::CheckSupport(bool /*needDepth*/) {
    isSupported_ = true;
    if (!deviceSupport) {
        NotSupported();
        return false;
    }
    return true;
}

std::shared_ptr<engine::Material> PostEffectsBase::CheckShaderAndCreateMaterial(
    const std::string& shader, std::shared_ptr<engine::Material> existing) {
    if (shader.empty()) {
        engine::Log::Warning("Missing shader in " + std::string(TypeName()));
        SetEnabled(false);
        return nullptr;
    }
    if (!deviceSupport) {
        NotSupported();
        return nullptr;
    }
    if (existing && existing->ShaderName() == shader) return existing;
    return std::make_shared<engine::Material>(shader);
}

void PostEffectsBase::ReportAutoDisable() {
    engine::Log::Warning("The image effect " + std::string(TypeName()) +
                         " has been disabled as it's not supported on the current platform.");
}

void PostEffectsBase::NotSupported() {
    SetEnabled(false);
    isSupported_ = false;
}

}  // namespace Vornex::ImageEffects
