/*
 * Animates a banner with tweens that are all created in OnEnable and kept in tweens_ until Stop
 * kills them. Drive builds most of them, pairing a start and end value with a setter for scale or
 * opacity. The animator's state length times the light and the closing fade, while the other steps
 * have fixed durations. OnEnable stops leftovers before it starts, and OnDisable stops whatever
 * still runs. A child node that the layout lacks is skipped, and the rest plays without it.
 */
#include "game/battle_screen/BattleProductionView.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Tarvik {

namespace {

constexpr float kDefaultLength = 1.5f;

engine::Node* Child(engine::Node& root, std::string_view name) {
    for (engine::Node* n : root.Descendants(false))
        if (n->Name() == name) return n;
    return nullptr;
}

// A float of a node's look through a setter, from a start value to an end one.
std::shared_ptr<engine::Tween> Drive(engine::Ref<engine::Node> node, float from, float to,
                                     float seconds, engine::Ease ease,
                                     void (*apply)(engine::Node&, float)) {
    // The getter and setter share this value and keep it alive after Drive has returned.
    auto value = std::make_shared<float>(from);
    auto tween = engine::Tweens::To([value] { return *value; },
                                    [value, node, apply](float v) {
                                        *value = v;
                                        // The node can be destroyed while its tween still runs, so
                                        // it is checked on every write.
                                        if (node) apply(*node, v);
                                    },
                                    to, seconds, node.Get());
    tween->SetEase(ease);
    return tween;
}

void ScaleX(engine::Node& node, float s) {
    node.SetLocalScale({s, 1, 1});
}
void ScaleBoth(engine::Node& node, float s) {
    node.SetLocalScale({s, s, 1});
}
void GroupAlpha(engine::Node& node, float a) {
    if (auto* group = node.GetComponent<engine::CanvasGroup>()) group->SetAlpha(a);
}

}  // namespace

float BattleProductionView::Length() const {
    auto* animator = GetNode()->GetComponent<engine::Animator>();
    if (!animator) return kDefaultLength;
    const float length = animator->GetCurrentAnimatorStateInfo(0).length;
    // A length of zero or less would leave the light no time to grow and put the fade-out's delay
    // below zero, so the default stands in.
    return length > 0 ? length : kDefaultLength;
}

void BattleProductionView::OnEnable() {
    Stop();
    engine::Node& root = *GetNode();
    const float length = Length();
    engine::Ref<engine::Node> self(&root);
    // The look before the first step: nothing shown yet, the title large.
    GroupAlpha(root, 0);
    if (engine::Node* ribbon = Child(root, "production_ribbon")) ScaleX(*ribbon, 0.05f);
    // These scales equal the start values of the tweens below, so nothing jumps when a tween
    // begins. Change both places together.
    if (engine::Node* title = Child(root, "production_title")) ScaleBoth(*title, 2.4f);
    if (engine::Node* light = Child(root, "production_burst")) ScaleBoth(*light, 0.3f);
    tweens_.push_back(Drive(self, 0, 1, 0.15f, engine::Ease::Linear, &GroupAlpha));
    if (engine::Node* ribbon = Child(root, "production_ribbon"))
        tweens_.push_back(Drive(engine::Ref<engine::Node>(ribbon), 0.05f, 1, 0.3f,
                                engine::Ease::OutBack, &ScaleX));
    if (engine::Node* title = Child(root, "production_title")) {
        // The title lands 0.1 + 0.35 = 0.45 seconds in. OutBack overshoots, so it shrinks slightly
        // below full size before settling at 1.
        auto land = Drive(engine::Ref<engine::Node>(title), 2.4f, 1, 0.35f, engine::Ease::OutBack,
                          &ScaleBoth);
        land->SetDelay(0.1f);
        tweens_.push_back(land);
    }
    if (engine::Node* light = Child(root, "production_burst")) {
        tweens_.push_back(Drive(engine::Ref<engine::Node>(light), 0.3f, 1.15f, length,
                                engine::Ease::OutQuad, &ScaleBoth));
        auto turn = engine::Tweens::LocalRotate(light, {0, 0, -90}, length,
                                                engine::RotateMode::FastBeyond360);
        turn->SetEase(engine::Ease::Linear);
        tweens_.push_back(turn);
    }
    // Gone by the end, so the field is clear when the battle goes on.
    auto out = Drive(self, 1, 0, 0.3f, engine::Ease::InQuad, &GroupAlpha);
    // With the default length of 1.5 the fade runs from 1.2 to 1.5 seconds. Both alpha tweens
    // write to the same group and stay apart as long as the length is at least 0.15 + 0.3 = 0.45
    // seconds.
    out->SetDelay(length - 0.3f);
    tweens_.push_back(out);
}

void BattleProductionView::OnDisable() {
    Stop();
}

void BattleProductionView::Stop() {
    for (auto& tween : tweens_) tween->Kill(false);
    tweens_.clear();
}

}  // namespace Tarvik
