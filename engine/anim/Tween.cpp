/*
 * Runs tweens: timed changes of a value through a getter and a setter, alone or nested in a
 * sequence. TweenManager::Step advances each tween it holds by the scaled or unscaled frame time,
 * and all movement ends in Tween::Render, which takes an absolute position with the delay
 * included, applies the eased value and fires the callbacks. A Sequence is itself a tween whose
 * eased value is a time on its own line, from which it renders its children. Killing only marks a
 * tween; the manager drops it at the end of its next Step.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <stdexcept>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
// Full length of a tween that never ends; Kill, Complete and Sequence::Add test for it before
// using a length as a position.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

float Sanitize(float seconds) {
    return seconds > 0 ? seconds : 0.0f;
}  // NaN and negatives: 0
}  // namespace

Tween::Tween(float duration) : duration_(Sanitize(duration)) {}

Tween& Tween::SetDelay(float seconds) {
    delay_ = Sanitize(seconds);
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    // Render prefers a curve over a named ease, so a curve set earlier has to go for this ease to
    // count.
    curve_.reset();
    return *this;
}
Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // The first number means something different for each family: amplitude for elastic, a count
    // of flashes from Ease::Flash onwards, overshoot for the rest. The flash test compares enum
    // values and so depends on their order.
    SetEase(ease);
    if (ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) {
        easeParams_.amplitude = overshootOrAmplitude;
        // A period of zero or less keeps the present one.
        if (period > 0) easeParams_.period = period;
    } else if (ease >= Ease::Flash) {
        // Rounded and at least 1: 2.6 gives 3 flashes, 0.2 gives 1.
        easeParams_.flashes = std::max(1, static_cast<int>(std::lround(overshootOrAmplitude)));
    } else {
        easeParams_.overshoot = overshootOrAmplitude;
    }
    return *this;
}
Tween& Tween::SetEase(AnimationCurve curve) {
    curve_ = std::move(curve);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 is raised to 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    unscaled_ = ignoreTimeScale;
    return *this;
}
Tween& Tween::SetTarget(const Object* target) {
    target_ = Ref<Object>(const_cast<Object*>(target));
    // Remembers that a target was given, which the reference alone cannot tell once the object is
    // gone.
    targetSet_ = target != nullptr;
    return *this;
}
Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}
Tween& Tween::SetTimeScale(float scale) {
    timeScale_ = scale;
    return *this;
}
Tween& Tween::OnStart(std::function<void()> fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    onKill_ = std::move(fn);
    return *this;
}

double Tween::FullDuration() const {
    if (loops_ < 0 || HasEndlessChild()) return kInfinity;
    // The delay counts once, not per loop: a delay of 0.5 and 3 loops of 2 seconds make 6.5.
    return delay_ + static_cast<double>(duration_) * loops_;
}

// Unlike FullDuration this leaves the delay out, so the same tween gives 6 with loops and 2
// without.
float Tween::Duration(bool includeLoops) const {
    if (!includeLoops) return duration_;
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return duration_ * loops_;
}

void Tween::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    auto copy = fn;  // the callback may replace itself
    copy();
}

void Tween::Advance(double dt) {
    if (killed_ || !playing_ || completed_) return;
    // The time scale also applies to the delay, which is part of the position: at scale 2 a delay
    // of 1 second passes in half a second.
    Render(position_ + dt * timeScale_);
}

// Moves the tween to an absolute position, forwards or backwards. Callbacks fire in the order
// start, step complete, update, complete, kill. Any of them may kill this tween, hence the
// repeated checks of killed_ between them.
void Tween::Render(double position, bool fromKill) {
    auto keepAlive = shared_from_this();  // a callback may drop the last owner
    position_ = position;
    if (killed_) return;
    if (TargetLost()) {
        // This path does not fire onKill_.
        killed_ = true;  // the target is gone: stop without touching it
        return;
    }
    if (!started_) {
        if (position < delay_) return;
        started_ = true;
        // Runs once, at the first render past the delay; started_ stays set through Restart, so
        // the setup is not repeated.
        Startup();
        Fire(onStart_);
        if (killed_ || TargetLost()) return;
    }
    const double local = std::max(0.0, position - delay_);
    bool done;
    int loopIndex;
    float t;
    if (duration_ <= 0) {
        done = true;  // nothing to play, even when looping for ever
        loopIndex = std::max(loops_, 1) - 1;
        t = 1;
    } else if (loops_ >= 0 && local >= static_cast<double>(duration_) * loops_) {
        // The end belongs to the last loop at t = 1. With 3 loops of 1 second, local 3 gives loop
        // 2 at t = 1; the branch below would give loop 3 at t = 0, back at the start.
        done = true;
        loopIndex = loops_ - 1;
        t = 1;
    } else {
        done = false;
        // A duration of 2 and local 5 give loop 2 and t = 0.5.
        loopIndex = static_cast<int>(local / duration_);
        t = static_cast<float>((local - static_cast<double>(loopIndex) * duration_) / duration_);
    }
    // Number of loops finished so far. An endless tween of no length counts as one.
    const int reached = done ? std::max(loops_, 1) : loopIndex;
    if (completedLoops_ > reached) completedLoops_ = reached;  // rewound by a looping sequence
    // Odd loops run backwards: t = 0.25 in loop 1 is evaluated at 0.75. An even number of loops
    // therefore ends on the starting value.
    float tt = (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) ? 1 - t : t;
    float eased = curve_ ? curve_->Evaluate(tt) : EaseEvaluate(ease_, tt, easeParams_);
    // Only incremental loops pass their index on; the other types apply every loop as if it were
    // the first.
    ApplyEased(eased, loopType_ == LoopType::Incremental ? loopIndex : 0);
    // One long step may cross several loops, and each gets its own callback: going from loop 0 to
    // loop 3 fires three times.
    while (completedLoops_ < reached && !killed_) {
        ++completedLoops_;
        Fire(onStepComplete_);
    }
    if (killed_) return;
    Fire(onUpdate_);
    if (!done) {
        // Moved back from its end, as a looping sequence does, the tween may complete again.
        completed_ = false;
        return;
    }
    // Rendering at or past the end again does not repeat onComplete_.
    if (completed_ || killed_) return;
    completed_ = true;
    Fire(onComplete_);
    // Children of a sequence stay alive because the sequence may render them again. During Kill
    // the flag leaves onKill_ to Kill, so that it fires once.
    if (autoKill_ && !inSequence_ && !killed_ && !fromKill) {
        killed_ = true;
        Fire(onKill_);
    }
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    auto keepAlive = shared_from_this();
    // Jumps to the end first, which also fires the callbacks still due, onStart_ included. An
    // endless tween has no end and is simply stopped.
    if (complete && !completed_ && FullDuration() < kInfinity) Render(FullDuration(), true);
    // A callback in that render may have killed the tween already, and then onKill_ has had its
    // turn.
    if (killed_) return;
    killed_ = true;
    Fire(onKill_);
}

void Tween::Complete() {
    // The jump to the end works on a paused tween too, and auto-kill then applies as usual.
    if (killed_ || completed_ || FullDuration() == kInfinity) return;
    Render(FullDuration());
}

void Tween::Restart() {
    if (killed_) return;
    completed_ = false;
    completedLoops_ = 0;
    playing_ = true;
    // Puts the starting value back at once. A tween still waiting in its delay has changed
    // nothing, so only its position is reset. After a restart the delay runs again with the
    // starting value held.
    if (started_) Render(0);
    position_ = 0;
}

// ---- Sequence ----

Sequence::Sequence() : Tween(0) {
    // The eased value is turned into a time on the sequence's line, so a linear ease plays the
    // children at their own pace; another ease bends the whole line.
    SetEase(Ease::Linear);
}

// Places a tween at a time on the line. Every check comes before the first change, so a refused
// tween leaves the sequence as it was. The child must be unstarted, finite and not yet in a
// sequence.
void Sequence::Add(double start, std::shared_ptr<Tween> tween) {
    if (!tween) throw std::invalid_argument("a sequence cannot take a null tween");
    if (tween.get() == this || tween->inSequence_)
        throw std::invalid_argument("a tween can belong to one sequence only");
    if (tween->killed_ || tween->started_)
        throw std::invalid_argument("a sequence can only take a tween that has not started");
    if (started_) throw std::logic_error("a sequence cannot change once it has started");
    if (tween->FullDuration() == kInfinity)
        throw std::invalid_argument("a tween that loops for ever cannot be nested in a sequence");
    // From here on the manager skips the tween and drops it from its list; the sequence owns and
    // drives it.
    tween->inSequence_ = true;
    lastStart_ = start;
    // The child's delay and loops count. Appending 1 second and joining 3 seconds to it moves the
    // end to 3, where the next append begins.
    end_ = std::max(end_, start + tween->FullDuration());
    duration_ = static_cast<float>(end_);
    children_.push_back({start, std::move(tween)});
}

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    Add(end_, std::move(tween));
    return *this;
}
Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    // Starts with the tween added last, whether appended or inserted. Intervals and callbacks do
    // not move this point: a join after an interval still starts with the tween before it.
    Add(lastStart_, std::move(tween));
    return *this;
}
Sequence& Sequence::Insert(float atTime, std::shared_ptr<Tween> tween) {
    Add(std::max(0.0f, atTime), std::move(tween));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // A pause has no child; it only moves the end to which the next append goes.
    end_ += Sanitize(seconds);
    duration_ = static_cast<float>(end_);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(static_cast<float>(end_), std::move(fn));
}
Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    // The callback rides on a tween of no length with an empty setter: it is done at its first
    // render at or after its start, and that fires onComplete_.
    auto call = std::make_shared<Tweener<float>>([] { return 0.0f; }, [](float) {}, 0.0f, 0.0f);
    call->OnComplete(std::move(fn));
    double start = std::max(0.0f, atTime);
    // Callbacks do not move the sequence's end.
    call->inSequence_ = true;
    children_.push_back({start, std::move(call)});
    // A callback past the end stretches the sequence to reach it: one at 5 in a sequence of 3
    // seconds makes it 5 long.
    end_ = std::max(end_, start);
    duration_ = static_cast<float>(end_);
    return *this;
}

void Sequence::ApplyEased(float eased, int /*loopIndex*/) {
    // With an end of 4, an eased value of 0.5 is time 2, and a child starting at 1.5 is rendered
    // at its position 0.5.
    const double time = static_cast<double>(eased) * end_;
    for (std::size_t i = 0; i < children_.size() && !killed_; ++i) {
        // The copy keeps the child alive, and the index stays usable, if a callback adds to the
        // children meanwhile.
        auto child = children_[i];
        if (child.tween->killed_) continue;
        // A child already started is also rendered at times before its start. The negative
        // position counts as 0, which takes it back to its starting value when the sequence loops.
        if (time >= child.start || child.tween->started_) child.tween->Render(time - child.start);
    }
}

// ---- TweenManager ----

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    tweens_.push_back(std::move(tween));
}

void TweenManager::Step(float dt, float unscaledDt) {
    // Tweens made by a callback during the pass start on the next frame.
    const std::size_t count = tweens_.size();
    // Goes by index because a callback may add tweens and make the vector reallocate.
    for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
        auto t = tweens_[i];
        if (t->killed_ || t->inSequence_) continue;
        try {
            t->Advance(t->unscaled_ ? unscaledDt : dt);
        } catch (...) {
            // An exception stops only the tween it came from; the others still get their step.
            Log::Exception(std::current_exception(), "tween");
            t->killed_ = true;
        }
    }
    // Removal waits until the pass is over so that no index shifts during it. A completed tween
    // with auto-kill off stays in the list.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        return t->killed_ || t->inSequence_ || t->TargetLost();
    });
}

int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    // Works on a copy, since the callbacks fired by Kill may add tweens. Killed ones stay in
    // tweens_ until the next Step.
    auto snapshot = tweens_;
    for (auto& t : snapshot)
        if (!t->killed_ && !t->inSequence_ && t->Target() == target && target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    auto snapshot = tweens_;
    for (auto& t : snapshot)
        if (!t->killed_ && !t->inSequence_) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) {
        // Paused tweens count as well, and so do completed ones that have not been killed.
        return !t->killed_ && !t->inSequence_ && !t->TargetLost();
    }));
}

// ---- Tweens ----

TweenManager& Tweens::Manager() {
    return Runtime::Get().Service<AnimationSystem>().Tweens();
}

namespace {
template <class T>
std::shared_ptr<Tweener<T>> Make(std::function<T()> getter, std::function<void(T)> setter, T end,
                                 float duration, const Object* target) {
    if (!getter || !setter) throw std::invalid_argument("a tween needs a getter and a setter");
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    if (target) t->SetTarget(target);
    // Registered at once, yet nothing runs before the manager's next Step, so setters chained onto
    // the result still take effect.
    Tweens::Manager().Add(t);
    return t;
}

// Rotation that takes the shorter way round in Fast mode. The base class works out the change, and
// each axis is then brought into -180..180.
class RotateTweener : public Tweener<Vector3> {
public:
    RotateTweener(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 end, float d,
                  RotateMode mode)
        : Tweener(std::move(g), std::move(s), end, d), mode_(mode) {}

protected:
    void Startup() override {
        Tweener::Startup();
        if (mode_ != RotateMode::Fast || relative_) return;
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            // From 350 to 10 degrees the change is -340, which becomes 20; a change of 450 becomes
            // 90. Relative tweens and the other modes keep their full turns.
            if (a > 180) a -= 360;
            if (a < -180) a += 360;
            return a;
        };
        change_ = {wrap(change_.x), wrap(change_.y), wrap(change_.z)};
    }

private:
    RotateMode mode_;
};

Node* Require(Node* node) {
    if (!node) throw std::invalid_argument("a node tween needs a node");
    return node;
}
}  // namespace

std::shared_ptr<Tweener<float>> Tweens::To(std::function<float()> g, std::function<void(float)> s,
                                           float end, float d, const Object* target) {
    return Make<float>(std::move(g), std::move(s), end, d, target);
}
std::shared_ptr<Tweener<Vector2>> Tweens::To(std::function<Vector2()> g,
                                             std::function<void(Vector2)> s, Vector2 end, float d,
                                             const Object* target) {
    return Make<Vector2>(std::move(g), std::move(s), end, d, target);
}
std::shared_ptr<Tweener<Vector3>> Tweens::To(std::function<Vector3()> g,
                                             std::function<void(Vector3)> s, Vector3 end, float d,
                                             const Object* target) {
    return Make<Vector3>(std::move(g), std::move(s), end, d, target);
}
std::shared_ptr<Tweener<Color>> Tweens::To(std::function<Color()> g, std::function<void(Color)> s,
                                           Color end, float d, const Object* target) {
    return Make<Color>(std::move(g), std::move(s), end, d, target);
}

std::shared_ptr<Tweener<Vector3>> Tweens::Move(Node* node, Vector3 end, float d) {
    // The setter goes through a Ref and does nothing once the node is gone. The node is passed as
    // target too, so that Kill can find the tween by it.
    Ref<Node> ref(Require(node));
    return To([ref] { return ref ? ref->Position() : Vector3{}; },
              [ref](Vector3 v) {
                  if (ref) ref->SetPosition(v);
              },
              end, d, node);
}
std::shared_ptr<Tweener<Vector3>> Tweens::LocalMove(Node* node, Vector3 end, float d) {
    Ref<Node> ref(Require(node));
    return To([ref] { return ref ? ref->LocalPosition() : Vector3{}; },
              [ref](Vector3 v) {
                  if (ref) ref->SetLocalPosition(v);
              },
              end, d, node);
}
std::shared_ptr<Tweener<float>> Tweens::LocalMoveAxis(Node* node, int axis, float end, float d) {
    if (axis < 0 || axis > 2) throw std::invalid_argument("axis must be 0, 1 or 2");
    Ref<Node> ref(Require(node));
    auto get = [ref, axis] {
        if (!ref) return 0.0f;
        Vector3 p = ref->LocalPosition();
        return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
    };
    auto set = [ref, axis](float v) {
        if (!ref) return;
        // Reads the position afresh and changes one axis, so tweens on the other axes of the same
        // node can run alongside.
        Vector3 p = ref->LocalPosition();
        (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
        ref->SetLocalPosition(p);
    };
    return To(get, set, end, d, node);
}
std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node* node, Vector3 end, float d) {
    Ref<Node> ref(Require(node));
    return To([ref] { return ref ? ref->LocalScale() : Vector3::One(); },
              [ref](Vector3 v) {
                  if (ref) ref->SetLocalScale(v);
              },
              end, d, node);
}
std::shared_ptr<Tweener<Vector3>> Tweens::Scale(Node* node, float end, float d) {
    return Scale(node, Vector3{end, end, end}, d);
}
std::shared_ptr<Tweener<Vector3>> Tweens::LocalRotate(Node* node, Vector3 endEuler, float d,
                                                      RotateMode mode) {
    Ref<Node> ref(Require(node));
    // Make builds a plain Tweener, so this subclass is created, given its target and registered by
    // hand.
    auto t =
        std::make_shared<RotateTweener>([ref] { return ref ? ref->LocalEulerAngles() : Vector3{}; },
                                        [ref](Vector3 v) {
                                            if (ref) ref->SetLocalEulerAngles(v);
                                        },
                                        endEuler, d, mode);
    t->SetTarget(node);
    Manager().Add(t);
    return t;
}
std::shared_ptr<Tweener<float>> Tweens::LocalJump(Node* node, Vector3 end, float power,
                                                  int numJumps, float d) {
    Ref<Node> ref(Require(node));
    struct State {
        bool captured = false;
        Vector3 start;
    };
    // Shared, because std::function may copy the setter and all copies have to see the same
    // captured start.
    auto state = std::make_shared<State>();
    const int jumps = std::max(1, numJumps);
    auto set = [ref, state, end, power, jumps](float p) {
        if (!ref) return;
        // The start is taken at the first applied step, not on creation, so movement during a
        // delay is respected.
        if (!state->captured) {
            state->captured = true;
            state->start = ref->LocalPosition();
        }
        Vector3 pos = state->start + (end - state->start) * p;
        // The travel is divided into equal hops, each a parabola that peaks at power. With 2
        // jumps, p = 0.25 gives phase 0.5 and the full height; p = 0.5 gives phase 1 and touches
        // down.
        double phase = static_cast<double>(p) * jumps;
        float frac = p >= 1 ? 0.0f : static_cast<float>(phase - std::floor(phase));
        pos.y += power * 4 * frac * (1 - frac);
        ref->SetLocalPosition(pos);
    };
    auto t = To([] { return 0.0f; }, set, 1.0f, d, node);
    // Keeps the hops equally long; another ease set on the result changes travel and hops
    // together.
    t->SetEase(Ease::Linear);
    return t;
}
std::shared_ptr<Tweener<float>> Tweens::Fade(const Object* target, std::function<float()> getAlpha,
                                             std::function<void(float)> setAlpha, float end,
                                             float d) {
    return To(std::move(getAlpha), std::move(setAlpha), end, d, target);
}
std::shared_ptr<Tweener<float>> Tweens::FadeColor(const Object* target,
                                                  std::function<Color()> getColor,
                                                  std::function<void(Color)> setColor,
                                                  float endAlpha, float d) {
    // Checked here because the lambdas below are never empty, so the check in Make would not
    // notice a missing function.
    if (!getColor || !setColor) throw std::invalid_argument("a fade needs a getter and a setter");
    auto get = [getColor] { return getColor().a; };
    auto set = [getColor, setColor](float a) {
        // Reads the colour again on each step and replaces only alpha, so changes to the other
        // channels during the fade survive.
        Color c = getColor();
        c.a = a;
        setColor(c);
    };
    return To(get, set, endAlpha, d, target);
}
std::shared_ptr<Tweener<Color>> Tweens::ColorTo(const Object* target, std::function<Color()> g,
                                                std::function<void(Color)> s, Color end, float d) {
    return To(std::move(g), std::move(s), end, d, target);
}
std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(const Object* target,
                                                    std::function<Vector2()> g,
                                                    std::function<void(Vector2)> s, Vector2 end,
                                                    float d) {
    return To(std::move(g), std::move(s), end, d, target);
}
std::shared_ptr<Tween> Tweens::DelayedCall(float delay, std::function<void()> fn,
                                           bool ignoreTimeScale) {
    // The wait is the tween's duration, not its delay, and the setter does nothing. Killing it
    // with complete set therefore runs fn at once.
    auto t = To([] { return 0.0f; }, [](float) {}, 1.0f, delay);
    t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(fn));
    return t;
}
std::shared_ptr<Sequence> Tweens::MakeSequence() {
    auto s = std::make_shared<Sequence>();
    // Registered while still empty: tweens have to be added before it starts, as Add throws
    // afterwards.
    Manager().Add(s);
    return s;
}
int Tweens::Kill(const Object* target, bool complete) {
    return Manager().Kill(target, complete);
}
int Tweens::KillAll(bool complete) {
    return Manager().KillAll(complete);
}

}  // namespace engine
