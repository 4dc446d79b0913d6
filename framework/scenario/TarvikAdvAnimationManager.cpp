/*
 * Carries out story steps on characters given by name: each step goes through Animate, which finds
 * the character, records a line of text and calls the matching motion on its TarvikAdvAnimation.
 * The lookup has two stages, from the character's node name to the name of its parent layer, and
 * from that layer name to the entry in animationDic. A character must therefore be entered with
 * AddAnimationDictionary before a step can reach it; for an unknown name the step does nothing.
 * Wait stands apart: it has no target and runs a tween of the manager's own.
 */
#include "framework/scenario/TarvikAdvAnimationManager.h"

#include <cstdio>

#include "engine/anim/Tween.h"
#include "framework/scenario/TarvikAdvAnimation.h"
#include "framework/scenario/TarvikAdvEngine.h"

namespace Vornex::Scenario {

namespace {

// Begins with a space so that it can follow the target's name directly; an empty ease leaves out
// its own space as well.
std::string Timing(float duration, float delay, const std::string& ease) {
    return " over " + AdvNumberText(duration) + " s after " + AdvNumberText(delay) + " s" +
           (ease.empty() ? std::string() : " " + ease);
}

}  // namespace

void TarvikAdvAnimationManager::AddAnimationDictionary(const std::string& key,
                                                       TarvikAdvAnimation* advAnim) {
    // Keys stay unique, which lets Find stop at the first match. A new character on an occupied
    // layer takes over the entry, and the former one can no longer be found through it.
    for (auto& [name, anim] : animationDic)
        if (name == key) {
            anim = advAnim;
            return;
        }
    animationDic.emplace_back(key, advAnim);
}

std::string TarvikAdvAnimationManager::CharacterNameToLayerName(
    const std::string& characterName) const {
    for (const auto& [name, anim] : animationDic) {
        TarvikAdvAnimation* a = anim.Get();
        // Compares the node's name, not the entry's key. The null test must come first, and the
        // destroyed test is needed as well because a reference can still yield a component whose
        // node is already destroyed.
        if (!a || a->GetNode()->IsDestroyed() || a->GetNode()->Name() != characterName) continue;
        engine::Node* layer = a->GetNode()->Parent();
        // The first live match ends the search even when it has no parent; the empty result then
        // makes Find treat the character as absent.
        return layer ? layer->Name() : std::string();
    }
    return {};
}

TarvikAdvAnimation* TarvikAdvAnimationManager::Find(const std::string& target) const {
    if (animationDic.empty()) return nullptr;
    // For a node "A" under a layer "Left", this gives "Left", and the entry with the key "Left" is
    // returned. Keys must therefore equal the parent node's name: a character moved to another
    // layer without being entered again would lead to that layer's entry, or to none.
    const std::string layer = CharacterNameToLayerName(target);
    if (layer.empty()) return nullptr;
    for (const auto& [name, anim] : animationDic)
        if (name == layer) {
            // Checked again, since the entry under this key need not be the one whose name matched
            // above.
            TarvikAdvAnimation* a = anim.Get();
            return a && !a->GetNode()->IsDestroyed() ? a : nullptr;
        }
    return nullptr;
}

void TarvikAdvAnimationManager::Animate(const std::string& target, const std::string& what,
                                        const std::function<void(TarvikAdvAnimation&)>& run) {
    TarvikAdvAnimation* anim = Find(target);
    if (!anim) return;  // not on the stage: no tween and no completion
    // Recorded after the lookup, so the record holds no step for a character that wasn't found.
    Record(what);
    // Called before Animate returns, which is what allows the callers' lambdas to capture their
    // parameters by reference. Keeping run for later would leave those references dangling.
    run(*anim);
}

// Here ease is still plain text and is recorded as given; it becomes a curve in
// TarvikAdvAnimation.
void TarvikAdvAnimationManager::MoveTo(const std::string& target, engine::Vector3 to,
                                       float duration, float delay, const std::string& ease) {
    Animate(target,
            "MoveTo (" + AdvNumberText(to.x) + ", " + AdvNumberText(to.y) + ", " +
                AdvNumberText(to.z) + ") " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.MoveTo(to, duration, delay, ease); });
}

void TarvikAdvAnimationManager::MoveBy(const std::string& target, engine::Vector3 by,
                                       float duration, float delay, const std::string& ease) {
    Animate(target,
            "MoveBy (" + AdvNumberText(by.x) + ", " + AdvNumberText(by.y) + ", " +
                AdvNumberText(by.z) + ") " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.MoveBy(by, duration, delay, ease); });
}

void TarvikAdvAnimationManager::MoveAxisTo(const std::string& target, int axis, float value,
                                           float duration, float delay, const std::string& ease) {
    // Picks the axis letter, so axis 1 records "MoveYTo". The axis must be 0 to 2, as a larger
    // index leaves the three letters. The explicit std::string makes + join text instead of moving
    // a pointer.
    Animate(target,
            std::string("Move") + "XYZ"[axis] + "To " + AdvNumberText(value) + " " + target +
                Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.MoveAxisTo(axis, value, duration, delay, ease); });
}

void TarvikAdvAnimationManager::MoveAxisBy(const std::string& target, int axis, float value,
                                           float duration, float delay, const std::string& ease) {
    // The same range of axis holds here, because this text is built before the lookup.
    Animate(target,
            std::string("Move") + "XYZ"[axis] + "By " + AdvNumberText(value) + " " + target +
                Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.MoveAxisBy(axis, value, duration, delay, ease); });
}

void TarvikAdvAnimationManager::Jump(const std::string& target, float strength, float duration,
                                     float delay, const std::string& ease) {
    Animate(target,
            "Jump " + AdvNumberText(strength) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.Jump(strength, duration, delay, ease); });
}

void TarvikAdvAnimationManager::ScaleTo(const std::string& target, float scale, float duration,
                                        float delay, const std::string& ease) {
    Animate(target,
            "ScaleTo " + AdvNumberText(scale) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.ScaleTo(scale, duration, delay, ease); });
}

void TarvikAdvAnimationManager::ScaleBy(const std::string& target, float scale, float duration,
                                        float delay, const std::string& ease) {
    Animate(target,
            "ScaleBy " + AdvNumberText(scale) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.ScaleBy(scale, duration, delay, ease); });
}

void TarvikAdvAnimationManager::RotateZTo(const std::string& target, float angle, float duration,
                                          float delay, const std::string& ease) {
    Animate(target,
            "RotateTo " + AdvNumberText(angle) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.RotateZTo(angle, duration, delay, ease); });
}

void TarvikAdvAnimationManager::RotateZBy(const std::string& target, float angle, float duration,
                                          float delay, const std::string& ease) {
    Animate(target,
            "RotateBy " + AdvNumberText(angle) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.RotateZBy(angle, duration, delay, ease); });
}

void TarvikAdvAnimationManager::FadeTo(const std::string& target, float alpha, float duration,
                                       float delay, const std::string& ease) {
    Animate(target, "FadeTo " + AdvNumberText(alpha) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.FadeTo(alpha, duration, delay, ease); });
}

void TarvikAdvAnimationManager::FadeBy(const std::string& target, float alpha, float duration,
                                       float delay, const std::string& ease) {
    Animate(target, "FadeBy " + AdvNumberText(alpha) + " " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.FadeBy(alpha, duration, delay, ease); });
}

void TarvikAdvAnimationManager::FadeIn(const std::string& target, float duration, float delay,
                                       const std::string& ease) {
    // The action is empty, yet Start still registers the tween with an owner stage, so the end of
    // the fade counts there.
    Animate(target, "FadeIn " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.FadeIn(duration, delay, 0, ease, {}); });
}

void TarvikAdvAnimationManager::FadeOut(const std::string& target, float duration, float delay,
                                        const std::string& ease, std::function<void()> atEnd) {
    // The move takes atEnd out of this method's own parameter, which works because Animate calls
    // the lambda at most once. If the target isn't found, atEnd doesn't run.
    Animate(target, "FadeOut " + target + Timing(duration, delay, ease),
            [&](TarvikAdvAnimation& a) { a.FadeOut(duration, delay, 1, ease, std::move(atEnd)); });
}

// Find ignores whether a node is active, so a character put away by Hide can be found and shown
// again.
void TarvikAdvAnimationManager::Show(const std::string& target) {
    Animate(target, "Show " + target, [](TarvikAdvAnimation& a) { a.Show(); });
}

void TarvikAdvAnimationManager::Hide(const std::string& target) {
    Animate(target, "Hide " + target, [](TarvikAdvAnimation& a) { a.Hide(); });
}

void TarvikAdvAnimationManager::Wait(float seconds) {
    Record("Wait " + AdvNumberText(seconds) + " s");
    // Nothing to do at its end: one shared empty action for every wait.
    static const std::function<void()> kNothing = [] {};
    // Zero and negative times become 0 but still go through a tween, so the end is reported the
    // same way as for a longer wait. Replacing the reference doesn't kill an earlier wait.
    currentPlayAnimation = engine::Tweens::DelayedCall(seconds > 0 ? seconds : 0, kNothing, true);
    // No action of its own: the tween is registered just for the stage's completion rule.
    AddOnComplete(currentPlayAnimation, {});
}

}  // namespace Vornex::Scenario
