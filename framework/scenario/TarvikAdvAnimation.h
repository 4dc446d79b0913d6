// The tweens of one story character: moves, jumps, scales, turns and fades of its body and face.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Vornex::Scenario {

class AdvCharacterStand;
class AdvStageComponent;

class TarvikAdvAnimation : public engine::Component {
    ENGINE_COMPONENT(TarvikAdvAnimation)
public:
    // Takes the body image (the first in the subtree, hidden ones too) and the stand.
    void Initialize();

    void Show();
    void Hide();
    void FadeTo(float endValue, float duration, float delay, const std::string& easeType);
    void FadeBy(float endValue, float duration, float delay, const std::string& easeType);
    void FadeIn(float duration, float delay, float initAlpha, const std::string& easeType,
                std::function<void()> action);
    void FadeOut(float duration, float delay, float initAlpha, const std::string& easeType,
                 std::function<void()> action);
    void MoveTo(engine::Vector3 end, float duration, float delay, const std::string& easeType);
    void MoveBy(engine::Vector3 by, float duration, float delay, const std::string& easeType);
    // axis 0 x, 1 y, 2 z.
    void MoveAxisTo(int axis, float end, float duration, float delay, const std::string& easeType);
    void MoveAxisBy(int axis, float by, float duration, float delay, const std::string& easeType);
    void Jump(float strength, float duration, float delay, const std::string& easeType);
    void ScaleTo(float end, float duration, float delay, const std::string& easeType);
    void ScaleBy(float by, float duration, float delay, const std::string& easeType);
    // The shortest way to (0, 0, angle).
    void RotateZTo(float angle, float duration, float delay, const std::string& easeType);
    // Exactly by the angle: 360 is one turn.
    void RotateZBy(float angle, float duration, float delay, const std::string& easeType);

    // The curve of a name or its number as text; an unknown name is logged and eases as Unset.
    static engine::Ease StringToEase(const std::string& easeType);

    engine::Image* BodyImage() const { return image.Get(); }
    const std::shared_ptr<engine::Tween>& CurrentPlayAnimation() const {
        return currentPlayAnimation;
    }
    // The manager whose completion rule the motions follow; set by the stage.
    engine::Ref<AdvStageComponent> owner;

private:
    // Delay, ease and the completion rule; the tween is kept as the latest.
    void Start(const std::shared_ptr<engine::Tween>& tween, float delay,
               const std::string& easeType, std::function<void()> action);
    enum class FadeKind { To, By, In, Out };
    void Fade(FadeKind kind, float value, float duration, float delay, const std::string& easeType,
              std::function<void()> action);

    engine::Ref<engine::Image> image;
    engine::Ref<AdvCharacterStand> characterStand;
    std::shared_ptr<engine::Tween> currentPlayAnimation;
};

}  // namespace Vornex::Scenario
