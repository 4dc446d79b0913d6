// Fades a header title in whenever its text changes.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LabelBase.h"

namespace Vornex {

class HeaderTitleFadeTweenAnim : public engine::Component {
    ENGINE_COMPONENT(HeaderTitleFadeTweenAnim)
public:
    // The label on the same node, taken when the component is created.
    engine::Ref<engine::LabelBase> nameLabel;
    // Set by the layout, or added to the node on first use.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::shared_ptr<engine::Tween> currentPlayTween;

    HeaderTitleFadeTweenAnim() = default;
    // A copy plays nothing yet: the running tween belongs to the original.
    HeaderTitleFadeTweenAnim(const HeaderTitleFadeTweenAnim& other)
        : Component(other), nameLabel(other.nameLabel), canvasGroup(other.canvasGroup) {}

    // Shows the text at alpha 0 and fades it in; a fade still running is cut off where it is.
    void ChangeTextAndFadeInAnim(const std::string& text);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Vornex
