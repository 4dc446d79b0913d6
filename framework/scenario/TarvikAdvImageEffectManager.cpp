/*
 * Turns slit and hole requests into one effect component on the camera node and runs its tween.
 * The public methods differ in effect type, play mode and label, and meet in Create, which records
 * the request, clears the camera, fills in the new component's fields and starts it.
 * currentPlayAnimation keeps the latest tween, so the next request can stop it before its
 * component goes.
 */
#include "framework/scenario/TarvikAdvImageEffectManager.h"

#include <cstdio>

#include "framework/scenario/CustomImageEffect.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

namespace {

std::string At(engine::Vector2 c) {
    return " at (" + AdvNumberText(c.x) + ", " + AdvNumberText(c.y) + ")";
}

}  // namespace

engine::Node* TarvikAdvImageEffectManager::Camera() const {
    return targetCamera ? targetCamera.Get() : GetNode();
}

CustomImageEffect* TarvikAdvImageEffectManager::CurrentEffect() const {
    return Camera()->GetComponent<CustomImageEffect>();
}

// The tween came from one of these components, so it is killed before they are destroyed. Calling
// this with nothing running does no harm: the pointer is tested and the loop finds no component.
void TarvikAdvImageEffectManager::RemoveAllImageEffect() {
    if (currentPlayAnimation) currentPlayAnimation->Kill(false);
    currentPlayAnimation.reset();
    // Immediate destruction matters because Create adds the new component right after this, and
    // CurrentEffect must not find an old one in its place.
    for (CustomImageEffect* effect : Camera()->GetComponents<CustomImageEffect>())
        engine::DestroyImmediate(effect);
}

template <class Effect>
void TarvikAdvImageEffectManager::Create(const std::string& what, Play play, float duration,
                                         float delay, float size, float time,
                                         const std::string& background, engine::Vector2 centre) {
    // The delay and background are written for PingPong alone, since the On and Off callers pass 0
    // and an empty name for them.
    Record(what + " over " + AdvNumberText(duration) + " s" +
           (play == Play::PingPong ? " after " + AdvNumberText(delay) + " s" : std::string()) +
           " size " + AdvNumberText(size) + " time " + AdvNumberText(time) +
           (play == Play::PingPong ? " to " + background : std::string()));
    RemoveAllImageEffect();
    auto* effect = Camera()->AddComponent<Effect>();
    // The play methods take no size, time or centre, so these fields must be set before the switch
    // below starts the tween.
    effect->size = size;
    effect->time = time;
    effect->engine = Engine();
    // Decided at compile time: the branch is dropped for the slit effects, which therefore need no
    // center member.
    if constexpr (std::is_same_v<Effect, HoleImageEffect>) effect->center = centre;
    switch (play) {
        case Play::On:
            currentPlayAnimation = effect->PlayEffectOn(duration);
            break;
        case Play::Off:
            currentPlayAnimation = effect->PlayEffectOff(duration);
            break;
        case Play::PingPong:
            currentPlayAnimation = effect->PlayEffectPingPong(duration, delay, background);
            break;
    }
    // Placed after the switch so that the three modes share one completion hook; the empty second
    // argument adds no step of this manager's own.
    AddOnComplete(currentPlayAnimation, {});
}

void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectOn(float d, float s, float t) {
    Create<SlitHorizontalImageEffect>("SlitHorizontalOn", Play::On, d, 0, s, t, {});
}
void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectOff(float d, float s, float t) {
    Create<SlitHorizontalImageEffect>("SlitHorizontalOff", Play::Off, d, 0, s, t, {});
}
void TarvikAdvImageEffectManager::CreateSlitHorizontalEffectPingPong(float d, float delay, float s,
                                                                     float t,
                                                                     const std::string& bg) {
    Create<SlitHorizontalImageEffect>("SlitHorizontalPingPong", Play::PingPong, d, delay, s, t, bg);
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectOn(float d, float s, float t) {
    Create<SlitVerticalImageEffect>("SlitVerticalOn", Play::On, d, 0, s, t, {});
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectOff(float d, float s, float t) {
    Create<SlitVerticalImageEffect>("SlitVerticalOff", Play::Off, d, 0, s, t, {});
}
void TarvikAdvImageEffectManager::CreateSlitVerticalEffectPingPong(float d, float delay, float s,
                                                                   float t, const std::string& bg) {
    Create<SlitVerticalImageEffect>("SlitVerticalPingPong", Play::PingPong, d, delay, s, t, bg);
}
// The centre is passed twice: through At into the recorded label, and as the last argument into
// the effect itself.
void TarvikAdvImageEffectManager::CreateHoleEffectOn(engine::Vector2 c, float d, float s, float t) {
    Create<HoleImageEffect>("HoleOn" + At(c), Play::On, d, 0, s, t, {}, c);
}
void TarvikAdvImageEffectManager::CreateHoleEffectOff(engine::Vector2 c, float d, float s,
                                                      float t) {
    Create<HoleImageEffect>("HoleOff" + At(c), Play::Off, d, 0, s, t, {}, c);
}
void TarvikAdvImageEffectManager::CreateHoleEffectPingPong(engine::Vector2 c, float d, float delay,
                                                           float s, float t,
                                                           const std::string& bg) {
    Create<HoleImageEffect>("HolePingPong" + At(c), Play::PingPong, d, delay, s, t, bg, c);
}

}  // namespace Vornex::Scenario
