/*
 * Draws the screen fades and the shake as tweens. Each play method records its parameters, calls
 * Reset to drop the previous tween, starts a new one in currentPlayAnimation and attaches the
 * step's end to it with AddOnComplete. When there is no cover or no part to move, WaitInstead puts
 * a plain timed call in the same place, so the row still ends after its delay and duration.
 */
#include "framework/scenario/TarvikAdvScreenEffectManager.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "framework/scenario/TarvikAdvAnimation.h"

namespace Vornex::Scenario {

namespace {

// A small generator of its own: the same shake every time the same row plays.
struct ShakeRandom {
    std::uint32_t state;
    float Next() {  // 0 to 1
        // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on every
        // platform.
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result stays
        // below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

// Moves the node through a tween whose value is the progress from 0 to 1; the position is computed
// from that progress in the setter, and the getter only supplies the starting 0.
std::shared_ptr<engine::Tween> Shake(engine::Node* node, float duration, float strength,
                                     int vibrato, float randomness, std::uint32_t seed) {
    engine::Ref<engine::Node> ref(node);
    struct State {
        bool captured = false;
        engine::Vector3 home;
        int step = -1;
        engine::Vector2 direction{1, 0};
        float angle = 0;
        ShakeRandom random{1};
    };
    // Shared because the setter captures by value and still has to change this state from one call
    // to the next.
    auto state = std::make_shared<State>();
    state->random.state = seed;
    const int shakes = vibrato < 1 ? 1 : vibrato;
    auto tween = engine::Tweens::To(
        [] { return 0.0f; },
        [ref, state, strength, shakes, randomness](float p) {
            if (!ref) return;
            // The resting place is read at the first step that runs, not when the tween is made,
            // so a move made in between is respected.
            if (!state->captured) {
                state->captured = true;
                state->home = ref->LocalPosition();
            }
            // Puts the node back exactly, with no rounding left over from the offsets.
            if (p >= 1) {
                ref->SetLocalPosition(state->home);
                return;
            }
            // Splits the progress into equal steps that each keep one direction: with 10 shakes,
            // progress 0.25 falls in step 2.
            const int step = static_cast<int>(p * shakes);
            if (step != state->step) {
                // With randomness 90 and a draw of 0.75 the angle grows by 180 + 0.5 * 90 = 225
                // degrees.
                state->step = step;
                // Each shake turns back and aside by up to `randomness` degrees.
                state->angle += 180 + (state->random.Next() * 2 - 1) * randomness;
                const float rad = state->angle * 3.14159265f / 180;
                state->direction = {std::cos(rad), std::sin(rad)};
            }
            // Fades out towards the end; not snapped to whole units.
            const float reach = strength * (1 - p);
            // The offset is always taken from home and never added to the last position, so it
            // cannot drift; strength 20 at progress 0.25 reaches 15 units.
            ref->SetLocalPosition({state->home.x + state->direction.x * reach,
                                   state->home.y + state->direction.y * reach, state->home.z});
        },
        1.0f, duration, node);
    return tween;
}

}  // namespace

engine::Ease TarvikAdvScreenEffectManager::StringToEase(const std::string& easeType) {
    return TarvikAdvAnimation::StringToEase(easeType);
}

void TarvikAdvScreenEffectManager::WaitInstead(float duration, float delay) {
    // Nothing to draw on: the row still takes its time and ends, rather than waiting for ever.
    const float seconds = delay + duration;
    // A delay of 0.5 and a duration of 1 give one call after 1.5 s; a negative sum is raised to 0.
    currentPlayAnimation = engine::Tweens::DelayedCall(seconds > 0 ? seconds : 0, [] {});
    AddOnComplete(currentPlayAnimation, {});
}

void TarvikAdvScreenEffectManager::Reset() {
    if (currentPlayAnimation) currentPlayAnimation->Kill(false);
    // PlayShakeAnimation relies on this being null after a reset to tell that no part started a
    // shake.
    currentPlayAnimation.reset();
}

void TarvikAdvScreenEffectManager::FadeIn(const char* what, engine::Color from, float duration,
                                          float delay, const std::string& ease) {
    Record(std::string(what) + " over " + AdvNumberText(duration) + " s after " +
           AdvNumberText(delay) + " s " + ease);
    Reset();
    engine::Image* cover = screenEffectImage.Get();
    if (!cover) return WaitInstead(duration, delay);
    // The clear starting colour is set at once, before the delay runs, so the cover is active but
    // invisible until the fade begins.
    cover->SetColor(from);
    cover->GetNode()->SetActive(true);
    // The tween's callbacks run in later frames, so they hold a Ref and test it each time instead
    // of keeping the raw pointer.
    engine::Ref<engine::Image> keep(cover);
    currentPlayAnimation = engine::Tweens::FadeColor(
        cover, [keep] { return keep ? keep->GetColor() : engine::Color{}; },
        [keep](engine::Color c) {
            if (keep) keep->SetColor(c);
        },
        1.0f, duration);
    currentPlayAnimation->SetDelay(delay).SetEase(StringToEase(ease));
    AddOnComplete(currentPlayAnimation, {});
}

void TarvikAdvScreenEffectManager::PlayBlackFadeInAnimation(float duration, float delay,
                                                            const std::string& ease) {
    // Alpha 0 at the start and 1 at the end: the cover goes from clear to solid black.
    FadeIn("ScreenBlackFadeIn", {0, 0, 0, 0}, duration, delay, ease);
}

void TarvikAdvScreenEffectManager::PlayWhiteFadeInAnimation(float duration, float delay,
                                                            const std::string& ease) {
    FadeIn("ScreenWhiteFadeIn", {1, 1, 1, 0}, duration, delay, ease);
}

void TarvikAdvScreenEffectManager::PlayFadeOutAnimation(float duration, float delay,
                                                        const std::string& ease) {
    Record("ScreenFadeOut over " + AdvNumberText(duration) + " s after " + AdvNumberText(delay) +
           " s " + ease);
    Reset();
    engine::Image* cover = screenEffectImage.Get();
    // Without a cover the row is timed by a plain delayed call instead.
    if (!cover) return WaitInstead(duration, delay);
    engine::Ref<engine::Image> keep(cover);
    // Starts from whatever colour the cover has now, so it clears a black or a white fade alike;
    // the cover's node stays active afterwards.
    currentPlayAnimation = engine::Tweens::FadeColor(
        cover, [keep] { return keep ? keep->GetColor() : engine::Color{}; },
        [keep](engine::Color c) {
            if (keep) keep->SetColor(c);
        },
        0.0f, duration);
    currentPlayAnimation->SetDelay(delay).SetEase(StringToEase(ease));
    AddOnComplete(currentPlayAnimation, {});
}

void TarvikAdvScreenEffectManager::PlayShakeAnimation(float duration, float strength, int vibrato,
                                                      float randomness, float delay,
                                                      const std::string& ease) {
    Record("ScreenShake over " + AdvNumberText(duration) + " s strength " +
           AdvNumberText(strength) + " vibrato " + std::to_string(vibrato) + " randomness " +
           AdvNumberText(randomness) + " after " + AdvNumberText(delay) + " s " + ease);
    Reset();
    // Restarts at the same value on every call and goes up by one per live part, so parts move
    // differently from each other but a replay looks the same.
    std::uint32_t seed = 7;
    for (auto& ref : shakeObjectList) {
        engine::Node* node = ref.Get();
        if (!node) continue;
        // Overwritten on each turn, so after the loop it holds the tween of the last live part, or
        // null if there was none.
        currentPlayAnimation = Shake(node, duration, strength, vibrato, randomness, seed++);
        currentPlayAnimation->SetDelay(delay).SetEase(StringToEase(ease));
    }
    // The last part's shake carries the step's end.
    if (currentPlayAnimation)
        AddOnComplete(currentPlayAnimation, {});
    else
        WaitInstead(duration, delay);
}

}  // namespace Vornex::Scenario
