// Covers and uncovers the whole screen over time through the fade driver on its node.
#pragma once

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/component/Singleton.h"
#include "framework/screens/IFade.h"

namespace Vornex {

class FadeManager : public Singleton<FadeManager> {
    ENGINE_COMPONENT(FadeManager)
public:
    // Duration of a full fade in seconds, and the starting range; both set by the scene.
    float fadeTime = 1;
    float cutoutRange = 0;

    FadeManager() = default;
    FadeManager(const FadeManager& other)
        : Singleton(other), fadeTime(other.fadeTime), cutoutRange(other.cutoutRange) {}

    static bool IsFading();
    // Run as part of the caller's task; each finishes at once without a driver.
    static engine::Task FadeOut();
    static engine::Task FadeIn();
    // Set or read the driver's range directly; both need a driver.
    static void SetCutoutRange(float range);
    static float GetCutoutRange();

    IFade* Driver() const { return driverOwner_ ? driver_ : nullptr; }

protected:
    // Takes the place of the base's duplicate check: finds the driver on its node.
    void Awake() override;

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
