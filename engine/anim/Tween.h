// Tweens: values driven over time by getter/setter pairs, with delay, easing, loops and sequences.
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;
class Runtime;
class Sequence;

enum class LoopType { Restart, Yoyo, Incremental };
// Fast turns the shortest way (each angle change within -180..180); the other turns exactly.
enum class RotateMode { Fast, FastBeyond360 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0);
    Tween& SetEase(AnimationCurve curve);
    // loops -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: the tween runs on real time, unaffected by the game's time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The tween dies silently when this object is destroyed.
    Tween& SetTarget(const Object* target);
    // The end value is an offset from the value at the moment the tween starts.
    Tween& SetRelative(bool relative = true);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTimeScale(float scale);
    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);

    // Stops the tween; with complete it first jumps to its end and runs the completion.
    void Kill(bool complete = false);
    // Jumps to the end (not for endless loops) and completes.
    void Complete();
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    // Back to the start and playing again; the start value is kept.
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool HasStarted() const { return started_; }
    bool IgnoresTimeScale() const { return unscaled_; }
    float Delay() const { return delay_; }
    // One loop, or with includeLoops all of them (infinity for endless loops); no delay.
    float Duration(bool includeLoops = true) const;
    float Elapsed() const {
        return static_cast<float>(position_ > delay_ ? position_ - delay_ : 0);
    }
    int CompletedLoops() const { return completedLoops_; }
    const Object* Target() const { return targetSet_ ? target_.Get() : nullptr; }
    bool TargetLost() const { return targetSet_ && !target_; }

    // Advances by a frame's step; used by the manager and by sequences.
    void Advance(double dt);

protected:
    explicit Tween(float duration);
    // Reads the start value; called once, when the delay has passed.
    virtual void Startup() {}
    // Applies the eased fraction of the current loop.
    virtual void ApplyEased(float eased, int loopIndex) = 0;
    virtual bool HasEndlessChild() const { return false; }
    void Render(double position, bool fromKill = false);
    bool relative_ = false;
    float duration_;

private:
    friend class Sequence;
    friend class TweenManager;
    double FullDuration() const;
    void Fire(const std::function<void()>& fn);

    float delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    EaseParams easeParams_;
    std::optional<AnimationCurve> curve_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    float timeScale_ = 1;
    Ref<Object> target_;
    bool targetSet_ = false;
    bool autoKill_ = true;
    bool inSequence_ = false;

    double position_ = 0;  // seconds since the tween began, delay included
    bool playing_ = true;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    int completedLoops_ = 0;
    std::function<void()> onStart_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

namespace tween_detail {
inline float Add(float a, float b) {
    return a + b;
}
inline float Sub(float a, float b) {
    return a - b;
}
inline float Mul(float a, float k) {
    return a * k;
}
inline Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector2 Mul(Vector2 a, float k) {
    return a * k;
}
inline Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
inline Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
inline Vector3 Mul(Vector3 a, float k) {
    return a * k;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color Mul(Color a, float k) {
    return {a.r * k, a.g * k, a.b * k, a.a * k};
}
}  // namespace tween_detail

// A tween of one value of type T (float, Vector2, Vector3, Color) through a getter and setter.
template <class T>
class Tweener : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Starts from this value instead of the current one.
    Tweener& From(T from) {
        from_ = from;
        return *this;
    }
    T StartValue() const { return start_; }
    T EndValue() const { return tween_detail::Add(start_, change_); }

protected:
    void Startup() override {
        start_ = from_ ? *from_ : getter_();
        change_ = relative_ ? end_ : tween_detail::Sub(end_, start_);
    }
    void ApplyEased(float eased, int loopIndex) override {
        setter_(tween_detail::Add(start_, tween_detail::Mul(change_, eased + loopIndex)));
    }
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    std::optional<T> from_;
    T start_{};
    T change_{};
};

// A timeline of tweens and callbacks, itself a tween (linear by default).
class Sequence : public Tween {
public:
    Sequence();
    // After everything so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start of the last appended tween.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float atTime, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

protected:
    void ApplyEased(float eased, int loopIndex) override;

private:
    struct Child {
        double start;
        std::shared_ptr<Tween> tween;
    };
    void Add(double start, std::shared_ptr<Tween> tween);
    std::vector<Child> children_;
    double end_ = 0;
    double lastStart_ = 0;
};

// Advances every running tween of a runtime once per frame, in the order they were made.
class TweenManager {
public:
    explicit TweenManager(Runtime& runtime) : runtime_(runtime) {}
    void Add(std::shared_ptr<Tween> tween);
    void Step(float dt, float unscaledDt);
    // Kills every tween whose target is the object; returns how many.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    std::size_t ActiveCount() const;
    Runtime& GetRuntime() { return runtime_; }

private:
    Runtime& runtime_;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

// Makers of tweens on the current runtime; each starts playing at the next animation step.
class Tweens {
public:
    static std::shared_ptr<Tweener<float>> To(std::function<float()> getter,
                                              std::function<void(float)> setter, float end,
                                              float duration, const Object* target = nullptr);
    static std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> getter,
                                                std::function<void(Vector2)> setter, Vector2 end,
                                                float duration, const Object* target = nullptr);
    static std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> getter,
                                                std::function<void(Vector3)> setter, Vector3 end,
                                                float duration, const Object* target = nullptr);
    static std::shared_ptr<Tweener<Color>> To(std::function<Color()> getter,
                                              std::function<void(Color)> setter, Color end,
                                              float duration, const Object* target = nullptr);

    static std::shared_ptr<Tweener<Vector3>> Move(Node* node, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalMove(Node* node, Vector3 end, float duration);
    // One axis of the local position (0 x, 1 y, 2 z).
    static std::shared_ptr<Tweener<float>> LocalMoveAxis(Node* node, int axis, float end,
                                                         float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Node* node, Vector3 end, float duration);
    static std::shared_ptr<Tweener<Vector3>> Scale(Node* node, float end, float duration);
    static std::shared_ptr<Tweener<Vector3>> LocalRotate(Node* node, Vector3 endEuler,
                                                         float duration,
                                                         RotateMode mode = RotateMode::Fast);
    // Jumps numJumps times of height power while moving to end; lands exactly on end.
    static std::shared_ptr<Tweener<float>> LocalJump(Node* node, Vector3 end, float power,
                                                     int numJumps, float duration);
    // The alpha of anything with one: a canvas group's alpha, or a graphic's colour alpha.
    static std::shared_ptr<Tweener<float>> Fade(const Object* target,
                                                std::function<float()> getAlpha,
                                                std::function<void(float)> setAlpha, float end,
                                                float duration);
    static std::shared_ptr<Tweener<float>> FadeColor(const Object* target,
                                                     std::function<Color()> getColor,
                                                     std::function<void(Color)> setColor,
                                                     float endAlpha, float duration);
    static std::shared_ptr<Tweener<Color>> ColorTo(const Object* target,
                                                   std::function<Color()> getColor,
                                                   std::function<void(Color)> setColor, Color end,
                                                   float duration);
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(const Object* target,
                                                       std::function<Vector2()> getPosition,
                                                       std::function<void(Vector2)> setPosition,
                                                       Vector2 end, float duration);
    // Calls fn after delay seconds (real seconds with ignoreTimeScale).
    static std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> fn,
                                              bool ignoreTimeScale = false);
    static std::shared_ptr<Sequence> MakeSequence();

    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static TweenManager& Manager();
};

}  // namespace engine
