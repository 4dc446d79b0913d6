/*
 * Decides whether an image effect may run, from one support flag kept per runtime, and switches
 * the component off when it may not. Start calls the virtual CheckResources, where derived classes
 * use CheckSupport and CheckShaderAndCreateMaterial.
 */
#include "framework/ui/blur/PostEffectsBase.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace Vornex::ImageEffects {

namespace {
// What the device of one runtime can draw; every runtime starts with full support.
struct ImageEffectSupport {
    explicit ImageEffectSupport(engine::Runtime&) {}
    bool supported = true;
};
// Returns a reference so that the setter below writes into the runtime's own flag.
bool& DeviceSupport() {
    return engine::Runtime::Get().Service<ImageEffectSupport>().supported;
}
}  // namespace

bool PostEffectsBase::DeviceSupportsImageEffects() {
    return DeviceSupport();
}
void PostEffectsBase::SetDeviceSupportsImageEffects(bool supported) {
    DeviceSupport() = supported;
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
    // Clears an earlier failure, so the answer depends on the device flag as it is now.
    isSupported_ = true;
    if (!DeviceSupport()) {
        NotSupported();
        return false;
    }
    return true;
}

std::shared_ptr<engine::Material> PostEffectsBase::CheckShaderAndCreateMaterial(
    const std::string& shader, std::shared_ptr<engine::Material> existing) {
    // This path disables the component but leaves isSupported_ alone, so callers must also test
    // the returned material for null.
    if (shader.empty()) {
        engine::Log::Warning("Missing shader in " + std::string(TypeName()));
        SetEnabled(false);
        return nullptr;
    }
    if (!DeviceSupport()) {
        NotSupported();
        return nullptr;
    }
    // Reusing a matching material lets callers ask on every frame without building a new one each
    // time.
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
