#include "framework/scenario/TarvikAdvAnimation.h"

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/scenario/AdvCharacterStand.h"
#include "framework/scenario/AdvStageComponent.h"

namespace Vornex::Scenario {

namespace {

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

void SetAlpha(engine::Image* image, float alpha) {
    engine::Color c = image->GetColor();
    image->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

engine::Ease TarvikAdvAnimation::StringToEase(const std::string& easeType) {
    if (auto ease = engine::ParseEase(easeType)) return *ease;
    static std::set<std::string> reported;
    if (reported.insert(easeType).second)
        engine::Log::Warning("scenario: no ease \"" + easeType + "\"; eased as Unset");
    return engine::Ease::Unset;
}

void TarvikAdvAnimation::Initialize() {
    engine::Node* node = GetNode();
    image = node->GetComponent<engine::Image>();
    if (!image) image = node->GetComponentInChildren<engine::Image>(true);
    characterStand = GetComponent<AdvCharacterStand>();
}

void TarvikAdvAnimation::Show() {
    GetNode()->SetActive(true);
}

void TarvikAdvAnimation::Hide() {
    GetNode()->SetActive(false);
}

void TarvikAdvAnimation::Start(const std::shared_ptr<engine::Tween>& tween, float delay,
                               const std::string& easeType, std::function<void()> action) {
    tween->SetDelay(delay).SetEase(StringToEase(easeType));
    currentPlayAnimation = tween;
    if (AdvStageComponent* stage = owner.Get())
        stage->AddOnComplete(tween, std::move(action));
    else if (action)
        tween->OnComplete(std::move(action));
}

void TarvikAdvAnimation::Fade(FadeKind kind, float value, float duration, float delay,
                              const std::string& easeType, std::function<void()> action) {
    engine::Image* body = image.Get();
    if (!body) return;
    // The face parts after the body: the stand's colourable list from its second entry.
    std::vector<engine::Image*> others;
    if (characterStand) {
        const auto& list = characterStand->ColorableImageList();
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
                start(other, value, kind == FadeKind::By)->SetDelay(delay).SetEase(ease);
            }
            break;
        case FadeKind::In:
        case FadeKind::Out: {
            const float end = kind == FadeKind::In ? 1.0f : 0.0f;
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
    auto tween = engine::Tweens::LocalMove(GetNode(), by, duration);
    tween->SetRelative(true);
    Start(tween, delay, easeType, {});
}

void TarvikAdvAnimation::MoveAxisTo(int axis, float end, float duration, float delay,
                                    const std::string& easeType) {
    Start(engine::Tweens::LocalMoveAxis(GetNode(), axis, end, duration), delay, easeType, {});
}

void TarvikAdvAnimation::MoveAxisBy(int axis, float by, float duration, float delay,
                                    const std::string& easeType) {
    auto tween = engine::Tweens::LocalMoveAxis(GetNode(), axis, by, duration);
    tween->SetRelative(true);
    Start(tween, delay, easeType, {});
}

void TarvikAdvAnimation::Jump(float strength, float duration, float delay,
                              const std::string& easeType) {
    Start(engine::Tweens::LocalJump(GetNode(), GetNode()->LocalPosition(), strength, 1, duration),
          delay, easeType, {});
}

void TarvikAdvAnimation::ScaleTo(float end, float duration, float delay,
                                 const std::string& easeType) {
    Start(engine::Tweens::Scale(GetNode(), end, duration), delay, easeType, {});
}

void TarvikAdvAnimation::ScaleBy(float by, float duration, float delay,
                                 const std::string& easeType) {
    auto tween = engine::Tweens::Scale(GetNode(), engine::Vector3{by, by, by}, duration);
    tween->SetRelative(true);
    Start(tween, delay, easeType, {});
}

void TarvikAdvAnimation::RotateZTo(float angle, float duration, float delay,
                                   const std::string& easeType) {
    Start(engine::Tweens::LocalRotate(GetNode(), {0, 0, angle}, duration, engine::RotateMode::Fast),
          delay, easeType, {});
}

void TarvikAdvAnimation::RotateZBy(float angle, float duration, float delay,
                                   const std::string& easeType) {
    auto tween = engine::Tweens::LocalRotate(GetNode(), {0, 0, angle}, duration,
                                             engine::RotateMode::FastBeyond360);
    tween->SetRelative(true);
    Start(tween, delay, easeType, {});
}

}  // namespace Vornex::Scenario
