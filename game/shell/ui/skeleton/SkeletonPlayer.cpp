/*
 * Picks a control for the skeleton component found on its node and forwards data, animation and
 * speed to it. The control is chosen in Awake, so before that, or on a node without a skeleton
 * component, data is ignored while other requests to the control throw. The overloads taking a
 * path or nothing obtain the data and end in the one taking data, which also applies the starting
 * speed and animation.
 */
#include "game/shell/ui/skeleton/SkeletonPlayer.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Node.h"
#include "game/shell/ui/skeleton/SkeletonControl.h"

namespace Tarvik {

void SkeletonPlayer::Awake() {
    engine::Node* node = GetNode();
    renderer_ = node->GetComponent<engine::Renderer>();
    // The animated kinds are also plain renderers, so the most specific are looked for first.
    if (auto* animator = node->GetComponent<engine::SkeletonAnimator>())
        control_ = std::make_unique<SkeletonAnimatorControl>(
            animator, node->GetComponent<engine::Animator>());
    else if (auto* animation = node->GetComponent<engine::SkeletonAnimation>())
        control_ = std::make_unique<SkeletonAnimationControl>(animation);
    else if (auto* graphic = node->GetComponent<engine::SkeletonGraphic>())
        control_ = std::make_unique<SkeletonGraphicControl>(graphic);
    else if (auto* renderer = node->GetComponent<engine::SkeletonRenderer>())
        control_ = std::make_unique<SkeletonRendererControl>(renderer);
}

// Turns a missing control into an exception that names the operation and the node, so a wrongly
// built layout can be found from the message.
ISkeletonControl& SkeletonPlayer::RequireControl(const char* operation) const {
    if (!control_)
        throw std::logic_error(std::string("SkeletonPlayer.") + operation + " on node '" +
                               (GetNode() ? GetNode()->Name() : std::string()) +
                               "' without a skeleton component");
    return *control_;
}

void SkeletonPlayer::Initialize(SkeletonDataAsset data) {
    // This overload tolerates a missing control; it is the one that does not go through
    // RequireControl.
    if (!data || !control_) return;
    control_->Initialize(std::move(data));
    // Speed and animation follow the rebuild, because an animation requested while the component
    // has no data is dropped by the controls.
    control_->SetTimeScale(startingTimeScale);
    if (!startAnimationName.empty()) control_->SetAnimation(startAnimationName, startingLoop);
}

void SkeletonPlayer::Initialize() {
    // Throws without a control, but a component that holds no data gives null, which the other
    // overload ignores.
    Initialize(RequireControl("Initialize").GetData());
}

void SkeletonPlayer::Initialize(const std::string& path) {
    auto text = engine::Resources::Load<engine::TextAsset>(path);
    // A missing resource throws before the control is touched, so the skeleton shown so far stays
    // as it is. The path is also passed to the loader along with the text.
    if (!text) throw std::runtime_error("no skeleton data at resource path '" + path + "'");
    Initialize(engine::SkeletonData::LoadFromJson(text->Text(), path));
}

void SkeletonPlayer::SetAnimation(const std::string& animationName, bool loop) {
    RequireControl("SetAnimation").SetAnimation(animationName, loop);
}

void SkeletonPlayer::SetTimeScale(float timeScale) {
    RequireControl("SetTimeScale").SetTimeScale(timeScale);
}

void SkeletonPlayer::SetSortingLayer(int sortingLayerId, int orderInLayer) {
    engine::Renderer* renderer = renderer_.Get();
    // Sorting is independent of the control: it needs just the renderer found in Awake, and does
    // nothing without one.
    if (!renderer) return;
    renderer->sortingLayerID = sortingLayerId;
    renderer->sortingOrder = orderInLayer;
}

}  // namespace Tarvik
