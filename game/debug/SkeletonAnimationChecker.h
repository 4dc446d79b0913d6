// The developers' checker scenes: every unit rig placed in the scene plays the battle motions
// with its marker bones drawn and its battle slots marked; the effect checker fires copies of a
// placed effect.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/debug/DebugToggle.h"
#include "game/shell/ui/presenter/TarvikPresenter.h"

namespace Tarvik {

class SkeletonAnimationEventChecker : public TarvikPresenter {
    ENGINE_COMPONENT(SkeletonAnimationEventChecker)
public:
    std::string characterName;
    int count = -1;

    void Initialize() { count = -1; }
    // Counts the rig's events until its motion completes: 0 when none fired, then -1 otherwise.
    void CheckEvent(const std::string& name);

protected:
    void Awake() override;

private:
    void Unsubscribe();
    engine::Ref<engine::SkeletonAnimation> rig;
    int eventId = 0, completeId = 0;
};

class SkeletonAnimationChecker : public TarvikPresenter {
    ENGINE_COMPONENT(SkeletonAnimationChecker)
public:
    enum class State { wait = 0, move = 1, attack = 2, skill = 3, damage = 4 };
    static constexpr std::array<const char*, 5> kStateNames{"wait", "move", "attack", "skill",
                                                            "damage"};
    static constexpr double kAutoSeconds = 5;

    std::string sprite = "Kit/circle";
    std::string shadowMaterial = "Maintenance/DebugMaterial";
    std::string damageMaterial = "Maintenance/DebugMaterial";
    engine::Ref<engine::Text> animationText;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Button> waitButton, moveButton, attackButton, skillButton, damageButton;
    engine::Ref<DebugToggle> debugToggle, markToggle, autoToggle;
    VORNEX_BIND_FIELDS(SkeletonAnimationChecker, animationText, frame, waitButton, moveButton,
                       attackButton, skillButton, damageButton, debugToggle, markToggle, autoToggle)
public:
    std::vector<engine::Ref<engine::Node>> objList;
    std::vector<engine::Ref<SkeletonAnimationEventChecker>> skeletonAnimationEventCheckerList;
    bool isAuto = false;
    State autoState = State::wait;

    void ChangeAnimation(const std::string& str, bool loop);
    // One step of the auto cycle (every five seconds while the switch is on).
    void AutoStep();

protected:
    void Start() override;
    void Update() override;

private:
    using Self = engine::Ref<SkeletonAnimationChecker>;
    static engine::Task ButtonLoop(Self self, State state);
    static engine::Task AutoCycle(Self self);
    static engine::Task CheckAfterFrame(Self self);
    engine::Button* ButtonOf(State state) const;
    void Aim(engine::Button* button);
    void Collect();
    void MarkSlots();

    engine::Vector2 targetPosition{};
};

class EffectChecker : public TarvikPresenter {
    ENGINE_COMPONENT(EffectChecker)
public:
    engine::Ref<engine::Button> onButton;
    VORNEX_BIND_FIELDS(EffectChecker, onButton)
public:
    std::vector<engine::Ref<engine::Node>> serchObjList;
    std::vector<engine::Ref<engine::Node>> objList;
    // Three copies of the last effect found, 3 apart, each gone after two seconds.
    void Fire();

protected:
    void Start() override;

private:
    static engine::Task Loop(engine::Ref<EffectChecker> self);
    static engine::Task DestroyLater(engine::Ref<engine::Node> node);
};

}  // namespace Tarvik
