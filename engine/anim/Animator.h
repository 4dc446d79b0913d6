// The animator component: plays the states of a controller asset on layers and reports them.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator;

// The current state of a layer, as queries and state-machine behaviours see it.
struct AnimatorStateInfo {
    int fullPathHash = 0;
    int shortNameHash = 0;
    int pathHash = 0;  // hash of "Layer.Machine", the state's parent path
    int tagHash = 0;
    float normalizedTime = 0;  // 1 is one full play; keeps counting past 1
    float length = 0;
    float speed = 1;
    float speedMultiplier = 1;
    bool loop = false;

    bool IsName(std::string_view nameOrFullPath) const;
    bool IsTag(std::string_view tag) const { return tagHash == StringToHash(tag); }
};

struct AnimatorClipInfo {
    std::string clipName;
    float clipLength = 0;
    float weight = 1;
};

// Callbacks for states and sub-state machines; one instance per animator, made from the
// type names the controller asset lists.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateMachineEnter(Animator&, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator&, int /*stateMachinePathHash*/) {}

    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;
    // Makes behaviour types known by the names controller assets use.
    static void Register(std::string typeName, Factory factory);
    static bool IsRegistered(const std::string& typeName);
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& typeName);
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component, public AnimatedComponent {
    ENGINE_COMPONENT(Animator)
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;
    Animator(const Animator& other);

    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Binds a controller: every layer goes to its default state at time 0.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Back to the default states and poses, as if just bound.
    void Rebind();

    // Plays a state by short name or full path. layer -1: the first layer that has it.
    // normalizedTime kKeepTime: a state already playing goes on, another starts at 0.
    // Takes effect at the animator's next update, as the engine does.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    bool HasState(int layer, int stateHash) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    int LayerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    // Transitions are immediate in the stand-in.
    bool IsInTransition(int /*layer*/) const { return false; }
    bool IsPlaying(int layer) const;

    // Adds a behaviour in code to a state (short name or full path) or a machine path.
    StateMachineBehaviour* AddBehaviour(int layer, std::string_view stateOrMachine,
                                        std::unique_ptr<StateMachineBehaviour> behaviour);
    template <class T>
    T* GetBehaviour() const;

    // Advances by dt seconds now, as the frame's animation step does.
    void Update(float dt);
    void AnimationStep(float dt, float unscaledDt) override;

protected:
    void Awake() override;
    void OnEnable() override { SetStepping(true); }
    void OnDisable() override { SetStepping(false); }

private:
    struct LayerState {
        int state = -1;
        double time = 0;  // seconds into the state, scaled by speeds
        bool entered = false;
        struct Pending {
            int state;
            float normalizedTime;
        };
        std::vector<Pending> pending;
    };
    struct BoundBehaviour {
        int layer;
        std::string state;    // short name, or
        std::string machine;  // machine path when state is empty ("" machine is the layer)
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };

    AnimatorStateInfo MakeInfo(int layer) const;
    const AnimatorStateData* StateOf(int layer) const;
    void EnterState(int layer, int state, double time);
    void ExitState(int layer);
    template <class F>
    void ForBehaviours(int layer, const AnimatorStateData& state, F&& f);
    void ResetLayers();
    void Bind();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::vector<BoundBehaviour> behaviours_;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

template <class T>
T* Animator::GetBehaviour() const {
    for (auto& b : behaviours_)
        if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
    return nullptr;
}

}  // namespace engine
