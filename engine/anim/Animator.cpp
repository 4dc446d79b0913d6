/*
 * Plays the states of a controller on its layers and tells state behaviours when they enter,
 * update and exit. The Play methods only record a request on a layer. Update applies that request,
 * or enters the default state, then advances the layer's time, reports the update and follows the
 * chain of next states. The shared controller data is read only, while the layer list, parallel to
 * the controller's layers, holds what this animator is doing. Setting a controller rebuilds both
 * that list and the bound behaviours, so it must come before playing or adding behaviours.
 */
#include "engine/anim/Animator.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// The map is built on first call, so registering from another file's static initialiser works
// whatever the initialisation order.
std::map<std::string, StateMachineBehaviour::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviour::Factory> factories;
    return factories;
}

// Tells whether a machine path is the given one or nested in it. The dot check stops plain
// prefixes from matching: "Move.Run" is in "Move", "Mover" is not. An empty machine stands for the
// whole layer.
bool InMachine(const std::string& stateMachine, const std::string& machine) {
    if (machine.empty()) return true;
    return stateMachine == machine || (stateMachine.size() > machine.size() &&
                                       stateMachine.compare(0, machine.size(), machine) == 0 &&
                                       stateMachine[machine.size()] == '.');
}
}  // namespace

// Only hashes are compared, so either the short name or the full path matches.
bool AnimatorStateInfo::IsName(std::string_view nameOrFullPath) const {
    int h = StringToHash(nameOrFullPath);
    return h == fullPathHash || h == shortNameHash;
}

// Registering a name again replaces its factory; behaviours already made stay as they are.
void StateMachineBehaviour::Register(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

bool StateMachineBehaviour::IsRegistered(const std::string& typeName) {
    return Factories().count(typeName) > 0;
}

// Bind calls this for the types a controller lists, so they must be registered before that
// controller is set, or setting it throws.
std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end())
        throw std::runtime_error("unknown state-machine behaviour type '" + typeName + "'");
    return it->second();
}

// The copy shares the controller but binds its own behaviours and starts in the default states.
// Play position, pending requests and behaviours added in code are not carried over.
Animator::Animator(const Animator& other)
    : Component(other), AnimatedComponent(), speed_(other.speed_), updateMode_(other.updateMode_) {
    if (other.controller_) SetController(other.controller_);
}

void Animator::Awake() {
    GetNode()->GetRuntime().Service<AnimationSystem>().Add(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

// Behaviours are stored layer by layer, those of states before those of machines, and callbacks
// run in this order. Behaviours added through AddBehaviour are dropped here.
void Animator::Bind() {
    behaviours_.clear();
    if (controller_) {
        for (std::size_t li = 0; li < controller_->layers.size(); ++li) {
            const auto& layer = controller_->layers[li];
            for (const auto& s : layer.states)
                for (const auto& type : s.behaviours)
                    behaviours_.push_back(
                        {static_cast<int>(li), s.name, "", StateMachineBehaviour::Create(type)});
            for (const auto& [machine, type] : layer.machineBehaviours)
                behaviours_.push_back(
                    {static_cast<int>(li), "", machine, StateMachineBehaviour::Create(type)});
        }
    }
    ResetLayers();
}

// Layers start as not entered, so the enter callbacks wait for the next Update. A state of -1
// means the layer has nothing to play.
void Animator::ResetLayers() {
    layers_.clear();
    if (!controller_) return;
    layers_.resize(controller_->layers.size());
    for (std::size_t li = 0; li < layers_.size(); ++li) {
        const auto& layer = controller_->layers[li];
        layers_[li].state = layer.defaultState.empty() ? -1 : layer.FindState(layer.defaultState);
    }
}

// Keeps the bound behaviours, including those added in code, and fires no exit callbacks for the
// states it abandons.
void Animator::Rebind() {
    ResetLayers();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator.Play: '" + std::string(stateName) +
                     "' on an animator without a controller");
        return;
    }
    for (int li = 0; li < LayerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        int s = controller_->layers[li].FindState(stateName);
        if (s < 0) continue;
        // Assigning a single element overwrites an earlier request, so the last Play before an
        // update wins.
        layers_[li].pending.assign(1, {s, normalizedTime});
        return;
    }
    Log::Warning("Animator.Play: state '" + std::string(stateName) + "' could not be found");
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return;
    for (int li = 0; li < LayerCount(); ++li) {
        if (layer >= 0 && li != layer) continue;
        int s = controller_->layers[li].FindStateByHash(stateHash);
        if (s < 0) continue;
        layers_[li].pending.assign(1, {s, normalizedTime});
        return;
    }
    Log::Warning("Animator.Play: state hash " + std::to_string(stateHash) + " could not be found");
}

bool Animator::HasState(int layer, int stateHash) const {
    if (!controller_ || layer < 0 || layer >= LayerCount()) return false;
    return controller_->layers[layer].FindStateByHash(stateHash) >= 0;
}

int Animator::LayerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

std::string Animator::GetLayerName(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    return controller_->layers[layer].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int li = 0; li < LayerCount(); ++li)
        if (controller_->layers[li].name == layerName) return li;
    return -1;
}

// The pointer leads into the controller's own data, so it is good only as long as that controller
// is held.
const AnimatorStateData* Animator::StateOf(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return nullptr;
    int s = layers_[layer].state;
    return s < 0 ? nullptr : &controller_->layers[layer].states[s];
}

// Without a state the result keeps its defaults. Normalized time is not wrapped: 3 seconds into a
// state of length 2 gives 1.5, also when it loops.
AnimatorStateInfo Animator::MakeInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorStateData* s = StateOf(layer);
    if (!s) return info;
    const std::string& layerName = controller_->layers[layer].name;
    info.fullPathHash = s->fullPathHash;
    info.shortNameHash = s->shortNameHash;
    // With layer "Base" and machine "Move" this hashes "Base.Move"; a state outside any machine
    // gets the hash of "Base".
    info.pathHash = StringToHash(s->machine.empty() ? layerName : layerName + "." + s->machine);
    info.tagHash = s->tagHash;
    info.length = s->length;
    info.speed = s->speed;
    info.loop = s->loop;
    // A state without length has nothing to play: it counts as played through at once.
    info.normalizedTime =
        s->length > 0 ? static_cast<float>(layers_[layer].time / s->length) : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        throw std::out_of_range("animator layer " + std::to_string(layer) + " does not exist");
    return MakeInfo(layer);
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        throw std::out_of_range("animator layer " + std::to_string(layer) + " does not exist");
    const AnimatorStateData* s = StateOf(layer);
    if (!s) return {};
    return {{s->clip, s->length, 1.0f}};
}

// A non-looping state of zero length never counts as playing, because its normalized time is
// reported as 1.
bool Animator::IsPlaying(int layer) const {
    const AnimatorStateData* s = StateOf(layer);
    return s && (s->loop || MakeInfo(layer).normalizedTime < 1.0f);
}

// A matching state takes precedence over a machine path. The animator owns the behaviour; the
// returned pointer lasts until a controller is bound again. No enter callback is made for a state
// already running.
StateMachineBehaviour* Animator::AddBehaviour(int layer, std::string_view stateOrMachine,
                                              std::unique_ptr<StateMachineBehaviour> behaviour) {
    if (!controller_ || layer < 0 || layer >= LayerCount())
        throw std::out_of_range("animator layer " + std::to_string(layer) + " does not exist");
    const auto& data = controller_->layers[layer];
    BoundBehaviour bound{layer, "", "", std::move(behaviour)};
    int s = data.FindState(stateOrMachine);
    if (s >= 0) {
        bound.state = data.states[s].name;
    } else {
        bound.machine = std::string(stateOrMachine);
        bool known = bound.machine.empty();
        // A machine is known if a state lies in it or deeper: "Move" is accepted when the only
        // state is in "Move.Run".
        for (const auto& st : data.states) known = known || InMachine(st.machine, bound.machine);
        if (!known)
            throw std::invalid_argument("no state or sub-state machine '" + bound.machine +
                                        "' in layer '" + data.name + "'");
    }
    behaviours_.push_back(std::move(bound));
    return behaviours_.back().behaviour.get();
}

template <class F>
void Animator::ForBehaviours(int layer, const AnimatorStateData& state, F&& f) {
    // Callbacks may add behaviours; index so the vector may grow underneath.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        auto& b = behaviours_[i];
        if (b.layer != layer) continue;
        bool match = b.state.empty() ? InMachine(state.machine, b.machine) : b.state == state.name;
        if (match) f(*b.behaviour);
    }
}

void Animator::EnterState(int layer, int state, double time) {
    const auto& data = controller_->layers[layer];
    // Read before the layer is overwritten below. It is null on first entry, so each machine
    // around the new state reports an enter.
    const AnimatorStateData* previous = layers_[layer].entered ? StateOf(layer) : nullptr;
    const AnimatorStateData& next = data.states[state];
    // The layer is updated before callbacks run, so a behaviour that queries the animator sees the
    // new state.
    layers_[layer].state = state;
    layers_[layer].time = time;
    layers_[layer].entered = true;
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        auto& b = behaviours_[i];
        if (b.layer != layer || !b.state.empty() || b.machine.empty()) continue;
        // Going from machine "A.B" to "A.C" exits "A.B" and enters "A.C", while "A" hears nothing.
        // At most one of the two calls runs, so b is not read again after a callback that may have
        // grown the vector.
        bool wasIn = previous && InMachine(previous->machine, b.machine);
        bool isIn = InMachine(next.machine, b.machine);
        int hash = StringToHash(data.name + "." + b.machine);
        if (wasIn && !isIn) b.behaviour->OnStateMachineExit(*this, hash);
        if (!wasIn && isIn) b.behaviour->OnStateMachineEnter(*this, hash);
    }
    AnimatorStateInfo info = MakeInfo(layer);
    ForBehaviours(layer, next,
                  [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::ExitState(int layer) {
    const AnimatorStateData* s = StateOf(layer);
    if (!s || !layers_[layer].entered) return;
    AnimatorStateInfo info = MakeInfo(layer);
    // Matching uses a copy, so the loop does not go back to the controller's data between
    // callbacks.
    const AnimatorStateData state = *s;
    ForBehaviours(layer, state,
                  [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

void Animator::AnimationStep(float dt, float unscaledDt) {
    Update(updateMode_ == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
}

void Animator::Update(float dt) {
    if (!controller_) return;
    for (int li = 0; li < LayerCount(); ++li) {
        auto& layer = layers_[li];
        const auto& data = controller_->layers[li];
        if (!layer.pending.empty()) {
            auto p = layer.pending.back();
            // Cleared before any callback runs, so a Play made from one is kept for the next
            // update.
            layer.pending.clear();
            const auto& target = data.states[p.state];
            // kKeepTime is minus infinity, a marker that must not reach the multiplication.
            // Otherwise 0.5 on a state of length 2 gives 1 second.
            bool keep = p.normalizedTime == kKeepTime;
            double time = keep ? 0.0 : static_cast<double>(p.normalizedTime) * target.length;
            // Replaying the current state only moves its time; it fires neither exit nor enter.
            if (layer.entered && layer.state == p.state) {
                if (!keep) layer.time = time;
            } else {
                ExitState(li);
                // Exit callbacks may have played another state; the latest request wins next time.
                EnterState(li, p.state, time);
            }
        } else if (!layer.entered && layer.state >= 0) {
            EnterState(li, layer.state, 0.0);
        }
        const AnimatorStateData* s = StateOf(li);
        if (!s) continue;
        // A state entered just above already advances by this step. With dt 0.02, animator speed 2
        // and state speed 0.5 it moves 0.02 seconds.
        layer.time += static_cast<double>(dt) * speed_ * s->speed;
        AnimatorStateInfo info = MakeInfo(li);
        const AnimatorStateData state = *s;
        ForBehaviours(li, state,
                      [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, li); });
        // A non-looping state that has played through moves on; bounded so a chain of
        // zero-length states cannot spin for ever.
        for (std::size_t hops = 0; hops < data.states.size(); ++hops) {
            const AnimatorStateData* cur = StateOf(li);
            // A Play requested by a callback stops the chain, so the request is not overtaken by
            // the automatic move.
            if (!cur || cur->loop || cur->next.empty() || !layer.pending.empty()) break;
            if (MakeInfo(li).normalizedTime < 1.0f) break;
            // Time past the end is turned back into unscaled-by-state seconds, then scaled by the
            // next state's speed, so no time is lost. Length 1, speed 2 and time 1.5 leave 0.25; a
            // next state of speed 0.5 starts at 0.125.
            double overflow = cur->speed != 0 ? (layer.time - cur->length) / cur->speed : 0.0;
            int next = data.FindState(cur->next);
            ExitState(li);
            // A state entered here gets its first update callback in the next Update.
            EnterState(li, next, overflow * data.states[next].speed);
        }
    }
}

}  // namespace engine
