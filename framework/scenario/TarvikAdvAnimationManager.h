// Character tweens (moves, jumps, scales, rotations, fades), show and hide, and the plain wait.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

class TarvikAdvAnimation;

class TarvikAdvAnimationManager : public AdvStageComponent {
    ENGINE_COMPONENT(TarvikAdvAnimationManager)
public:
    void MoveTo(const std::string& target, engine::Vector3 to, float duration, float delay,
                const std::string& ease);
    void MoveBy(const std::string& target, engine::Vector3 by, float duration, float delay,
                const std::string& ease);
    // axis 0 x, 1 y, 2 z.
    void MoveAxisTo(const std::string& target, int axis, float value, float duration, float delay,
                    const std::string& ease);
    void MoveAxisBy(const std::string& target, int axis, float value, float duration, float delay,
                    const std::string& ease);
    void Jump(const std::string& target, float strength, float duration, float delay,
              const std::string& ease);
    void ScaleTo(const std::string& target, float scale, float duration, float delay,
                 const std::string& ease);
    void ScaleBy(const std::string& target, float scale, float duration, float delay,
                 const std::string& ease);
    void RotateZTo(const std::string& target, float angle, float duration, float delay,
                   const std::string& ease);
    void RotateZBy(const std::string& target, float angle, float duration, float delay,
                   const std::string& ease);
    void FadeTo(const std::string& target, float alpha, float duration, float delay,
                const std::string& ease);
    void FadeBy(const std::string& target, float alpha, float duration, float delay,
                const std::string& ease);
    // From alpha 0 / 1; atEnd runs when the fade ends.
    void FadeIn(const std::string& target, float duration, float delay, const std::string& ease);
    void FadeOut(const std::string& target, float duration, float delay, const std::string& ease,
                 std::function<void()> atEnd);
    void Show(const std::string& target);
    void Hide(const std::string& target);
    // A pause of real seconds; moves on at its end when the row's own wait is "UntilTheEnd".
    void Wait(float seconds);

    // Inserts or replaces the character's animation under its layer's name.
    void AddAnimationDictionary(const std::string& key, TarvikAdvAnimation* advAnim);
    // The layer of the live character of that name; empty when there is none.
    std::string CharacterNameToLayerName(const std::string& characterName) const;
    const std::vector<std::pair<std::string, engine::Ref<TarvikAdvAnimation>>>& AnimationDic()
        const {
        return animationDic;
    }

private:
    // The live animation of the target, hidden or shown; null when it is not on the stage.
    TarvikAdvAnimation* Find(const std::string& target) const;
    // Records the step and runs it on the target's animation, if any.
    void Animate(const std::string& target, const std::string& what,
                 const std::function<void(TarvikAdvAnimation&)>& run);

    // Entries stay when a character goes; a destroyed one counts as absent.
    std::vector<std::pair<std::string, engine::Ref<TarvikAdvAnimation>>> animationDic;
    std::shared_ptr<engine::Tween> currentPlayAnimation;
};

}  // namespace Vornex::Scenario
