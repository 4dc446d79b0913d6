/*
 * Turns each motion asked of one character into a tween and hands it to Start, which sets delay
 * and ease, keeps it as the latest and passes its completion to the owner stage. Motions to a
 * fixed end use the engine's own tweens, while relative moves, jumps and relative scales go
 * through Additive so that overlapping ones add up. Fades tween the body image and the stand's
 * other images side by side, with the body's tween standing for the whole fade. Initialize has to
 * come before any fade, since it finds those images.
 */
#include "framework/scenario/TarvikAdvAnimation.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/scenario/AdvCharacterStand.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

namespace {

// With relative set, end is a change in alpha and not the alpha to reach.
std::shared_ptr<engine::Tween> AlphaTween(engine::Image* image, float end, float duration,
                                          bool relative) {
    engine::Ref<engine::Image> keep(image);
    auto tween = engine::Tweens::FadeColor(
        image, [keep] { return keep ? keep->GetColor() : engine::Color::White(); },
        [keep](engine::Color c) {
            if (keep) keep->SetColor(c);
        },
        end, duration);
    if (relative) tween->SetRelative(true);
    return tween;
}

// Replaces alpha alone, so a tint on the image survives.
void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->GetColor();
    image->SetColor({c.r, c.g, c.b, alpha});
}

// A relative motion that adds its own change step by step, so that two at once add up.
std::shared_ptr<engine::Tween> Additive(engine::Node* node,
                                        std::function<engine::Vector3(float)> offsetAt,
                                        std::function<void(engine::Node&, engine::Vector3)> add,
                                        float duration) {
    engine::Ref<engine::Node> ref(node);
    // The offset applied so far. It lives behind a shared pointer so that copies of the callback
    // share one value and the lambda, whose captures are const, can still write it.
    auto last = std::make_shared<engine::Vector3>();
    // The tween runs a bare progress from 0 to 1. The ease set later in Start therefore bends p,
    // and offsetAt turns the eased progress into an offset.
    return engine::Tweens::To(
        [] { return 0.0f; },
        [ref, last, offsetAt = std::move(offsetAt), add = std::move(add)](float p) {
            if (!ref) return;
            const engine::Vector3 now = offsetAt(p);
            // Adds the difference, never an absolute value. For a move by 100 in x, p = 0.25 gives
            // 25 and p = 0.5 gives 50, so the second step adds 25 and keeps whatever another
            // motion added in between.
            add(*ref, now - *last);
            *last = now;
        },
        1.0f, duration, node);
}

void AddPosition(engine::Node& n, engine::Vector3 d) {
    n.SetLocalPosition(n.LocalPosition() + d);
}

}  // namespace

engine::Ease TarvikAdvAnimation::StringToEase(const std::string& easeType) {
    if (auto ease = engine::ParseEase(easeType)) return *ease;
    // Static, so an unknown name is logged once for all characters together; insert reports false
    // for a repeat.
    static std::set<std::string> reported;
    if (reported.insert(easeType).second)
        engine::Log::Warning("scenario: no ease \"" + easeType + "\"; eased as Unset");
    return engine::Ease::Unset;
}

void TarvikAdvAnimation::Initialize() {
    engine::Node* node = GetNode();
    image = node->GetComponent<engine::Image>();
    // An image on the node itself takes precedence; the subtree is a fallback.
    if (!image) image = node->GetComponentInChildren<engine::Image>(true);
    characterStand = GetComponent<AdvCharacterStand>();
}

// Show and Hide act at once and make no tween, so they give the stage no completion to follow.
void TarvikAdvAnimation::Show() {
    GetNode()->SetActive(true);
}

void TarvikAdvAnimation::Hide() {
    GetNode()->SetActive(false);
}

void TarvikAdvAnimation::Start(const std::shared_ptr<engine::Tween>& tween, float delay,
                               const std::string& easeType, std::function<void()> action) {
    tween->SetDelay(delay).SetEase(StringToEase(easeType));
    // Replaces the reference without killing the earlier tween, so a jump can run during a move.
    currentPlayAnimation = tween;
    // With an owner the tween is registered even when action is empty, because the stage's
    // completion rule has to see its end. Without one, a completion is set just when there is an
    // action.
    if (AdvStageComponent* stage = owner.Get())
        stage->AddOnComplete(tween, std::move(action));
    else if (action)
        tween->OnComplete(std::move(action));
}

// The meaning of value depends on kind: the alpha to reach for To, the change for By, and the
// starting alpha for In and Out, whose ends are fixed at 1 and 0.
void TarvikAdvAnimation::Fade(FadeKind kind, float value, float duration, float delay,
                              const std::string& easeType, std::function<void()> action) {
    engine::Image* body = image.Get();
    // With no body image no tween is made, and action isn't called.
    if (!body) return;
    // The face parts after the body: the stand's colourable list from its second entry.
    std::vector<engine::Image*> others;
    if (characterStand) {
        const auto& list = characterStand->ColorableImageList();
        // Entry 0 is skipped because the body gets its own tween below. The pointer test also
        // drops a body listed again, which would otherwise have two tweens writing its alpha.
        for (std::size_t i = 1; i < list.size(); ++i)
            if (engine::Image* other = list[i].Get(); other && other != body)
                others.push_back(other);
    }
    const engine::Ease ease = StringToEase(easeType);
    auto start = [&](engine::Image* target, float end, bool relative) {
        return AlphaTween(target, end, duration, relative);
    };
    std::shared_ptr<engine::Tween> main;
    switch (kind) {
        case FadeKind::To:
        case FadeKind::By:
            main = start(body, value, kind == FadeKind::By);
            for (engine::Image* other : others) {
                SetAlpha(other, 0);
                // The parts take delay and ease here because they bypass Start. One fade thus
                // reports one completion, that of the body, however many parts there are.
                start(other, value, kind == FadeKind::By)->SetDelay(delay).SetEase(ease);
            }
            break;
        case FadeKind::In:
        case FadeKind::Out: {
            const float end = kind == FadeKind::In ? 1.0f : 0.0f;
            // Written at once, before the delay runs: a fade-in from 0 with a delay of 1 s keeps
            // the character invisible for that second.
            SetAlpha(body, value);
            main = start(body, end, false);
            for (engine::Image* other : others) {
                SetAlpha(other, value);
                start(other, end, false)->SetDelay(delay).SetEase(ease);
            }
            break;
        }
    }
    Start(main, delay, easeType, std::move(action));
}

void TarvikAdvAnimation::FadeTo(float endValue, float duration, float delay,
                                const std::string& easeType) {
    Fade(FadeKind::To, endValue, duration, delay, easeType, {});
}

void TarvikAdvAnimation::FadeBy(float endValue, float duration, float delay,
                                const std::string& easeType) {
    Fade(FadeKind::By, endValue, duration, delay, easeType, {});
}

void TarvikAdvAnimation::FadeIn(float duration, float delay, float initAlpha,
                                const std::string& easeType, std::function<void()> action) {
    Fade(FadeKind::In, initAlpha, duration, delay, easeType, std::move(action));
}

void TarvikAdvAnimation::FadeOut(float duration, float delay, float initAlpha,
                                 const std::string& easeType, std::function<void()> action) {
    Fade(FadeKind::Out, initAlpha, duration, delay, easeType, std::move(action));
}

void TarvikAdvAnimation::MoveTo(engine::Vector3 end, float duration, float delay,
                                const std::string& easeType) {
    Start(engine::Tweens::LocalMove(GetNode(), end, duration), delay, easeType, {});
}

void TarvikAdvAnimation::MoveBy(engine::Vector3 by, float duration, float delay,
                                const std::string& easeType) {
    Start(Additive(
              GetNode(), [by](float p) { return by * p; }, AddPosition, duration),
          delay, easeType, {});
}

void TarvikAdvAnimation::MoveAxisTo(int axis, float end, float duration, float delay,
                                    const std::string& easeType) {
    Start(engine::Tweens::LocalMoveAxis(GetNode(), axis, end, duration), delay, easeType, {});
}

void TarvikAdvAnimation::MoveAxisBy(int axis, float by, float duration, float delay,
                                    const std::string& easeType) {
    // The other two components stay 0, so axis 1 with by = 30 gives (0, 30, 0). Any axis other
    // than 0 or 1 is taken as z.
    engine::Vector3 v{};
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = by;
    MoveBy(v, duration, delay, easeType);
}

void TarvikAdvAnimation::Jump(float strength, float duration, float delay,
                              const std::string& easeType) {
    // One arc up and back down in local y: it lands where it stood, and moves under way
    // still carry it sideways.
    Start(Additive(
              GetNode(),
              [strength](float p) {
                  // A parabola that is 0 at both ends and peaks at strength halfway: for strength
                  // 80 it gives 60 at p = 0.25, 80 at 0.5 and 0 at 1.
                  return engine::Vector3{0, strength * 4 * p * (1 - p), 0};
              },
              AddPosition, duration),
          delay, easeType, {});
}

void TarvikAdvAnimation::ScaleTo(float end, float duration, float delay,
                                 const std::string& easeType) {
    Start(engine::Tweens::Scale(GetNode(), end, duration), delay, easeType, {});
}

void TarvikAdvAnimation::ScaleBy(float by, float duration, float delay,
                                 const std::string& easeType) {
    Start(Additive(
              GetNode(),
              [by](float p) {
                  // The change is added to the scale, not multiplied: by = 0.5 takes a scale of 1
                  // to 1.5 and a scale of 2 to 2.5.
                  return engine::Vector3{by, by, by} * p;
              },
              [](engine::Node& n, engine::Vector3 d) { n.SetLocalScale(n.LocalScale() + d); },
              duration),
          delay, easeType, {});
}

void TarvikAdvAnimation::RotateZTo(float angle, float duration, float delay,
                                   const std::string& easeType) {
    // The target has 0 for x and y, so a tilt about those axes is turned back too.
    Start(engine::Tweens::LocalRotate(GetNode(), {0, 0, angle}, duration, engine::RotateMode::Fast),
          delay, easeType, {});
}

void TarvikAdvAnimation::RotateZBy(float angle, float duration, float delay,
                                   const std::string& easeType) {
    auto tween = engine::Tweens::LocalRotate(GetNode(), {0, 0, angle}, duration,
                                             engine::RotateMode::FastBeyond360);
    // Relative through the tween's own setting, as in FadeBy, and not through Additive.
    tween->SetRelative(true);
    Start(tween, delay, easeType, {});
}

}  // namespace Vornex::Scenario
