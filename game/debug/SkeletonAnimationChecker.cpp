/*
 * Drives two checking scenes. The skeleton checker collects the figures by node name, takes the
 * battle component off them, plays the chosen animation on all of them at once and lets a frame
 * glide to the chosen button. A per-figure event checker counts the animation events of an attack
 * or skill run. Its list runs in step with objList, so an index means the same figure in both. The
 * effect checker copies one effect three times on each click and removes the copies after two
 * seconds.
 */
#include "game/debug/SkeletonAnimationChecker.h"

#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleSoldier.h"
#include "game/debug/BattleSoldierDebugDisplay.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundNameEnum.h"

namespace Tarvik {

namespace {

void PlayOk() {
    SoundManager::Play(SoundNameEnumExtensions::ClipName(SoundNameEnum::SeOk001));
}

// Active nodes of the scene whose name contains the text, in the scene's order.
std::vector<engine::Node*> NodesNamedLike(engine::Runtime& runtime, const std::string& part) {
    // Every matching node counts, also one that lies below another match, so a figure's inner
    // nodes should not carry the searched text. Without an active scene the list is empty.
    std::vector<engine::Node*> out;
    engine::Scene* scene = runtime.ActiveScene();
    if (!scene) return out;
    for (engine::Node* root : scene->Roots())
        for (engine::Node* n : root->Descendants(true))
            if (n->ActiveInHierarchy() && n->Name().find(part) != std::string::npos)
                out.push_back(n);
    return out;
}

engine::Skeleton* SkeletonOf(engine::Node& node) {
    auto* rig = node.GetComponentInChildren<engine::SkeletonRenderer>(true);
    return rig ? rig->GetSkeleton() : nullptr;
}

}  // namespace

// ---- event checker ----

void SkeletonAnimationEventChecker::Awake() {
    rig = GetNode()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    // -1 means that nothing is being counted; 0 and above is the number of events in the current
    // run.
    count = -1;
}

// Counts the events of one run of the current animation. With two events count goes 0, 1, 2 and
// then -1 on completion. With none it stays 0 after completion, which marks an animation that
// fired no event.
void SkeletonAnimationEventChecker::CheckEvent(const std::string& name) {
    characterName = name;
    engine::SkeletonAnimation* r = rig.Get();
    engine::AnimationState* state = r ? r->State() : nullptr;
    if (!state) return;
    // A second check before the first has completed would otherwise leave two listeners, and each
    // event would count twice.
    Unsubscribe();
    engine::Ref<SkeletonAnimationEventChecker> self(this);
    eventId = state->Event.Add([self](engine::TrackEntry&, const engine::EventData&) {
        if (auto* c = self.Get()) ++c->count;
    });
    completeId = state->Complete.Add([self](engine::TrackEntry&) {
        if (auto* c = self.Get()) {
            if (c->count != 0) c->count = -1;
            // Comes last because it removes the very listener that is running.
            c->Unsubscribe();
        }
    });
    count = 0;
}

// An id of 0 stands for no subscription. The ids are cleared even when the animation state is
// gone, so calling this repeatedly does no harm.
void SkeletonAnimationEventChecker::Unsubscribe() {
    engine::SkeletonAnimation* r = rig.Get();
    engine::AnimationState* state = r ? r->State() : nullptr;
    if (state) {
        if (eventId) state->Event.Remove(eventId);
        if (completeId) state->Complete.Remove(completeId);
    }
    eventId = completeId = 0;
}

// ---- skeleton animation checker ----

void SkeletonAnimationChecker::Start() {
    SetFieldsFromSceneNodes();
    Self self(this);
    // Each state has its own loop waiting on its own button, so the buttons can be pressed in any
    // order.
    for (State s : {State::wait, State::move, State::attack, State::skill, State::damage})
        StartCoroutine(ButtonLoop(self, s));
    if (DebugToggle* t = debugToggle.Get())
        t->onValueChanged = [self](bool on) {
            if (!self) return;
            // The list is read when the switch is flipped, so it does not matter that Collect runs
            // after this handler is set.
            for (auto& node : self->objList) {
                if (!node) continue;
                // Switches the direct children whose name begins with "Debug": "DebugBody"
                // matches, "MyDebug" does not.
                for (std::size_t i = 0; i < node->ChildCount(); ++i)
                    if (node->GetChild(i)->Name().rfind("Debug", 0) == 0)
                        node->GetChild(i)->SetActive(on);
                if (auto* line = node->GetComponent<engine::LineRenderer>()) line->SetEnabled(on);
            }
        };
    if (DebugToggle* t = markToggle.Get())
        t->onValueChanged = [self](bool on) {
            if (!self) return;
            for (auto& node : self->objList)
                if (engine::Skeleton* skeleton = node ? SkeletonOf(*node) : nullptr)
                    for (const char* name : {"damage_01", "damage_02", "damage_03"})
                        if (engine::Slot* slot = skeleton->FindSlot(name))
                            slot->color = {1, 1, 1, on ? 1.0f : 0.0f};
        };
    if (DebugToggle* t = autoToggle.Get())
        t->onValueChanged = [self](bool on) {
            if (self) self->isAuto = on;
        };
    // Must run before MarkSlots and the loop below, which both go through objList.
    Collect();
    MarkSlots();
    for (auto& node : objList) {
        if (!node) continue;
        node->AddComponent<BattleSoldierDebugDisplay>();
        // Nothing of the battle drives a checked figure.
        if (auto* soldier = node->GetComponent<BattleSoldier>()) engine::DestroyImmediate(soldier);
        // Appended in the order of objList, because CheckAfterFrame pairs the two lists by index.
        skeletonAnimationEventCheckerList.emplace_back(
            node->AddComponent<SkeletonAnimationEventChecker>());
    }
    ChangeAnimation("wait", true);
    Aim(waitButton.Get());
    // Puts the frame straight onto the wait button; otherwise Update would let it glide there from
    // its place in the layout.
    if (engine::Node* f = frame.Get())
        if (auto* rect = f->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(targetPosition);
    StartCoroutine(AutoCycle(self));
}

void SkeletonAnimationChecker::Collect() {
    objList.clear();
    for (engine::Node* n : NodesNamedLike(GetNode()->GetRuntime(), "chr_unit_"))
        objList.emplace_back(n);
}

void SkeletonAnimationChecker::MarkSlots() {
    // One attachment of each kind is shared by all figures, so a change to it would show on every
    // one of them.
    auto shadow = std::make_shared<engine::Attachment>(
        engine::Attachment{"debug_shadow", sprite, shadowMaterial});
    auto damage = std::make_shared<engine::Attachment>(
        engine::Attachment{"debug_damage", sprite, damageMaterial});
    for (auto& node : objList) {
        engine::Skeleton* skeleton = node ? SkeletonOf(*node) : nullptr;
        if (!skeleton) continue;
        if (engine::Slot* slot = skeleton->FindSlot("shadow_01")) slot->SetAttachment(shadow);
        // The damage marks stay hidden until the mark switch shows them.
        for (const char* name : {"damage_01", "damage_02", "damage_03"})
            if (engine::Slot* slot = skeleton->FindSlot(name)) {
                slot->SetAttachment(damage);
                slot->color = {1, 1, 1, 0};
            }
    }
}

void SkeletonAnimationChecker::ChangeAnimation(const std::string& str, bool loop) {
    if (animationText) animationText->SetText(str);
    for (auto& node : objList) {
        auto* rig = node ? node->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
        engine::AnimationState* state = rig ? rig->State() : nullptr;
        engine::Skeleton* skeleton = rig ? rig->GetSkeleton() : nullptr;
        if (!state || !skeleton) continue;
        // The track is cleared before the lookup, so a figure that lacks the animation plays
        // nothing on it instead of carrying on with the former one.
        state->ClearTrack(0);
        if (skeleton->Data().FindAnimation(str)) state->SetAnimation(0, str, loop);
    }
}

// Null for a button the layout does not have; ButtonLoop then ends and Aim ignores the call.
engine::Button* SkeletonAnimationChecker::ButtonOf(State state) const {
    switch (state) {
        case State::wait:
            return waitButton.Get();
        case State::move:
            return moveButton.Get();
        case State::attack:
            return attackButton.Get();
        case State::skill:
            return skillButton.Get();
        case State::damage:
            return damageButton.Get();
    }
    return nullptr;
}

// Sets only the goal; Update moves the frame there.
void SkeletonAnimationChecker::Aim(engine::Button* button) {
    if (!button) return;
    if (auto* rect = button->GetNode()->GetComponent<engine::RectTransform>())
        targetPosition = rect->AnchoredPosition();
}

void SkeletonAnimationChecker::Update() {
    engine::Node* f = frame.Get();
    auto* rect = f ? f->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    const engine::Vector2 p = rect->AnchoredPosition();
    // Goes a fifth of the remaining way on each call: over a distance of 100 the frame stands at
    // 20, 36, then 48.8.
    rect->SetAnchoredPosition(p + (targetPosition - p) * 0.2f);
}

engine::Task SkeletonAnimationChecker::ButtonLoop(Self self, State state) {
    while (self) {
        engine::Button* button = self->ButtonOf(state);
        if (!button) co_return;
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self || !IsTapTarget(button)) co_return;
        PlayOk();
        // Attack, skill and damage play once; wait and move repeat.
        const bool once = state == State::attack || state == State::skill || state == State::damage;
        // The enum value is the index into kStateNames, so the order of the names must follow that
        // of the states.
        self->ChangeAnimation(kStateNames[static_cast<std::size_t>(state)], !once);
        self->Aim(button);
        // Only attack and skill have their events counted. The other states set the counters back
        // to -1.
        if (state == State::attack || state == State::skill) {
            co_await CheckAfterFrame(self);
        } else {
            for (auto& checker : self->skeletonAnimationEventCheckerList)
                if (checker) checker->count = -1;
        }
    }
}

engine::Task SkeletonAnimationChecker::CheckAfterFrame(Self self) {
    // Listening starts at the end of the frame in which the animation was set, so events raised
    // earlier in that frame are not counted.
    co_await engine::WaitForEndOfFrame();
    if (!self) co_return;
    for (std::size_t i = 0; i < self->skeletonAnimationEventCheckerList.size(); ++i)
        if (auto* checker = self->skeletonAnimationEventCheckerList[i].Get())
            checker->CheckEvent(self->objList[i] ? self->objList[i]->Name() : std::string());
}

// Plays the next state without sound or event check. After the last name the index wraps to 0.
// autoState moves only here, so a pressed button does not change where the cycle goes on.
void SkeletonAnimationChecker::AutoStep() {
    const auto index = static_cast<std::size_t>(autoState);
    const bool loop = autoState == State::wait || autoState == State::move;
    ChangeAnimation(kStateNames[index], loop);
    Aim(ButtonOf(autoState));
    autoState = static_cast<State>((index + 1) % kStateNames.size());
}

engine::Task SkeletonAnimationChecker::AutoCycle(Self self) {
    while (self) {
        co_await engine::WaitForSeconds(kAutoSeconds);
        if (!self) co_return;
        // The timer keeps running while the switch is off, so the first step after turning it on
        // comes within kAutoSeconds.
        if (self->isAuto) self->AutoStep();
    }
}

// ---- effect checker ----

void EffectChecker::Start() {
    SetFieldsFromSceneNodes();
    serchObjList.clear();
    // Searched once, before any copy exists, so the copies that Fire makes never become the
    // source.
    for (engine::Node* n : NodesNamedLike(GetNode()->GetRuntime(), "ba_"))
        serchObjList.emplace_back(n);
    StartCoroutine(Loop(engine::Ref<EffectChecker>(this)));
}

void EffectChecker::Fire() {
    // Drops only the references. Copies from an earlier click remain until their own DestroyLater
    // removes them.
    objList.clear();
    // The checker fires the last effect found, whichever others the scene holds.
    if (serchObjList.empty() || !serchObjList.back()) return;
    const engine::Node* effect = serchObjList.back().Get();
    for (int i = 0; i < 3; ++i) {
        engine::Node* copy = engine::Instantiate(effect, GetNode());
        // The copies stand side by side at x = -3, 0 and 3.
        copy->SetLocalPosition({static_cast<float>(i - 1) * 3, 0, 0});
        copy->SetActive(true);
        objList.emplace_back(copy);
        StartCoroutine(DestroyLater(engine::Ref<engine::Node>(copy)));
    }
}

engine::Task EffectChecker::Loop(engine::Ref<EffectChecker> self) {
    while (self) {
        engine::Button* button = self->onButton.Get();
        if (!button) co_return;
        co_await self->OnAnimationClickAsCoroutine(button);
        if (!self || !IsTapTarget(button)) co_return;
        PlayOk();
        self->Fire();
    }
}

// Each copy has its own timer, so quick clicks can overlap. The reference is tested after the wait
// because the copy may already be gone with its parent.
engine::Task EffectChecker::DestroyLater(engine::Ref<engine::Node> node) {
    co_await engine::WaitForSeconds(2);
    if (node) engine::Destroy(node.Get());
}

}  // namespace Tarvik
