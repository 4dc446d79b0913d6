// Base of full-screen image effects: checks device support, builds materials from shaders.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Vornex::ImageEffects {

class PostEffectsBase : public engine::Component {
public:
    // Whether the device can run image effects at all; a setting headless (on by default).
    static bool DeviceSupportsImageEffects();
    static void SetDeviceSupportsImageEffects(bool supported);

    bool IsSupported() const { return isSupported_; }

    // Builds what the effect needs; false when it cannot run here.
    virtual bool CheckResources();

protected:
    void OnEnable() override;
    void Start() override;

    // False (and the effect switched off) when the device lacks image effects.
    bool CheckSupport(bool needDepth);
    // The existing material when it already uses the shader, else a new one; null (and the
    // effect switched off) when there is no shader or it cannot run.
    std::shared_ptr<engine::Material> CheckShaderAndCreateMaterial(
        const std::string& shader, std::shared_ptr<engine::Material> existing);
    void ReportAutoDisable();
    void NotSupported();

    bool isSupported_ = true;
};

}  // namespace Vornex::ImageEffects
