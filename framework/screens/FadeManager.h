// Covers and uncovers the whole screen over time through the fade driver on its node.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/screens/IFade.h"

namespace Vornex {

class FadeManager : public engine::Component {
    ENGINE_COMPONENT(FadeManager)
public:
    // Duration of a full fade in seconds, and the starting range; both set by the scene.
    float fadeTime = 1;
    float cutoutRange = 0;

    FadeManager() = default;
    FadeManager(const FadeManager& other)
        : Component(other), fadeTime(other.fadeTime), cutoutRange(other.cutoutRange) {}

    // The single instance: a live one found in the loaded scenes, else a new one (which has
    // no driver, so its fades do nothing).
    static FadeManager& Instance();

    static bool IsFading();
    // Run as part of the caller's task; each finishes at once without a driver.
    static engine::Task FadeOut();
    static engine::Task FadeIn();
    // Set or read the driver's range directly; both need a driver.
    static void SetCutoutRange(float range);
    static float GetCutoutRange();

    // Called when a fade-out has covered the screen: the point to give back memory.
    using ReleaseHook = void (*)();
    static void SetReleaseHook(ReleaseHook hook);

    IFade* Driver() const { return driverOwner_ ? driver_ : nullptr; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task FadeInRoutine(engine::Ref<FadeManager> self);
    static engine::Task FadeOutRoutine(engine::Ref<FadeManager> self);
    IFade& RequireDriver() const;
    void Apply(float range);

    bool isFading_ = false;
    IFade* driver_ = nullptr;
    engine::Ref<engine::Component> driverOwner_;
};

}  // namespace Vornex
